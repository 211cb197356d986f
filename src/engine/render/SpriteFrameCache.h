#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Scheduler.h"
#include "engine/render/SpriteFrame.h"

namespace sg {

/// Frames shown one after another, each for `frameTime` seconds.
struct FrameAnimation {
  std::vector<SpriteFrame> frames;
  double frameTime = 0;
};

/// The frames named `name` + `suffix` + ".png", where the suffix ("%d", "_%02d") stands for the index.
struct FrameSeries {
  std::string name;
  std::string suffix = "%d";
  int begin = 1;
  int length = 0;
  double time = 0.1;
  bool isReversed = false;
};

/// The frames of the loaded sprite sheets. A sheet "texture/home.plist" draws from the packed texture
/// "texture/home.xk" when there is one, else from "texture/home.png".
class SpriteFrameCache {
 public:
  /// False, and reported, when the sheet or its texture is missing.
  bool addSpriteFrames(std::string_view sheet);
  /// The texture of the sheet, whose frames are loaded when needed; null when either is missing.
  TexturePtr getSheetTexture(std::string_view sheet);
  /// Drops the sheet's frames and its texture. Sprites that show them keep showing them.
  void removeSpriteFrames(std::string_view sheet);
  bool isSheetLoaded(std::string_view sheet) const;
  /// Forgets everything, so that sheets that have been replaced on disk are read anew.
  void clear() { *this = {}; }

  /// By the name without "#". Loads the frame's sheet when needed; null when no sheet has the frame.
  const SpriteFrame* getSpriteFrame(std::string_view name);

  /// The animation cached under the series' name, made at the first call.
  std::shared_ptr<const FrameAnimation> addAnimationCache(const FrameSeries& series);

 private:
  using SheetsByFrame = std::map<std::string, std::string, std::less<>>;

  static SheetsByFrame readIndex(const std::string& path);
  std::optional<std::string> findSheetOf(std::string_view frame);

  std::map<std::string, SpriteFrame, std::less<>> frames_;
  std::map<std::filesystem::path, std::vector<std::string>> frameNamesBySheet_;
  std::map<std::string, SheetsByFrame> indexesByFolder_;
  std::map<std::string, std::shared_ptr<const FrameAnimation>> animations_;
};

inline SpriteFrameCache* gSpriteFrames = nullptr;

}  // namespace sg
