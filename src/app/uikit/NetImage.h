#pragma once

#include <optional>
#include <string>

#include "app/uikit/ViewBase.h"
#include "engine/base/Scheduler.h"
#include "engine/render/SpriteFrame.h"

namespace sg {

class Sprite;

inline constexpr char kLoadingPicture[] = "image/icon_default/icon_default_load.png";

/// A picture given by its address, fitted into this node's size. A default picture stands in until it has
/// been downloaded, and for good if that fails.
class NetImage : public NodeBase {
 public:
  /// The default picture is "#frame.png" or a file; without one nothing shows meanwhile.
  explicit NetImage(std::string url = {}, std::string defaultSpriteName = {});

  const std::string& getUrl() const { return url_; }
  /// Whatever was still on its way for the earlier address is no longer awaited.
  void setUrl(std::string url);

  const std::string& getDefaultSpriteName() const { return defaultSpriteName_; }
  void setDefaultSpriteName(std::string name) { defaultSpriteName_ = std::move(name); }
  std::optional<SpriteFrame> getDefaultSpriteFrame() const;

  Sprite* getSprite() const { return sprite_; }
  /// No frame hides the picture.
  void setSpriteFrame(const std::optional<SpriteFrame>& frame);

 private:
  void init() override;
  void onSizeChanged() override { updateLayout(); }
  void onCleanup() override { stopWaiting(); }

  void loadImage();
  void asyncShowImage(const std::string& path);
  void stopWaiting();
  void updateLayout();

  std::string url_;
  std::string defaultSpriteName_;
  Sprite* sprite_ = nullptr;
  Timer loading_;
};

/// Puts a network image in the place of a layout's node, under its name.
NetImage* convertCcsNodeToNetImage(Node& node, std::string url, std::optional<Size> size = {},
                                   std::string defaultImage = kLoadingPicture);

}  // namespace sg
