#pragma once

#include <optional>
#include <string>

#include "app/uikit/ViewBase.h"

namespace sg {

class Label;
class NetImage;
class Scale9Sprite;

/// What an item node shows: a picture by its address, and a count when there is one.
struct ItemNodeData {
  std::optional<double> count;
  std::string iconUrl;

  std::optional<double> getCount() const { return count; }
  const std::string& getIconUrl() const { return iconUrl; }
};

/// An item's picture in a frame with cut corners, 120 square, with its count in the lower right corner.
class ItemNode : public NodeBase {
 public:
  explicit ItemNode(bool needCount = false);

  /// None shows the default picture, without frame or count.
  void resetData(std::optional<ItemNodeData> data);
  ItemNode& setDefaultImage(std::string name);

  /// A count as an item's corner reads it: "1000万+", "1.5元", "3天", or "过期" for an expired one. Absent
  /// is 0; `money` counts in fen.
  static std::string getCountStr(std::optional<double> count, bool days = false, bool money = false,
                                 bool expiry = false);
  /// Red for a lapsed number of days.
  static Color getCountColor(std::optional<double> count, bool days = false);

  const std::optional<ItemNodeData>& getData() const { return data_; }
  void setData(std::optional<ItemNodeData> data) { data_ = std::move(data); }
  NetImage* getIconImage() const { return iconImage_; }
  void setIconImage(NetImage* image) { iconImage_ = image; }
  Scale9Sprite* getFrameSprite() const { return frameSprite_; }
  void setFrameSprite(Scale9Sprite* sprite) { frameSprite_ = sprite; }
  /// Null unless the node was made to show a count.
  Label* getCountLabel() const { return countLabel_; }
  void setCountLabel(Label* label) { countLabel_ = label; }

 private:
  std::optional<ItemNodeData> data_;
  NetImage* iconImage_ = nullptr;
  Scale9Sprite* frameSprite_ = nullptr;
  Label* countLabel_ = nullptr;
};

}  // namespace sg
