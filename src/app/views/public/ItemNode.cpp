/*
 * Builds an item's icon from a clipped picture, a tinted frame above it and an optional count, and
 * fills them from one record. The static helpers turn a count into its short Chinese text and
 * colour; they use no node, and resetData formats its label without them.
 */
#include "app/views/public/ItemNode.h"

#include <cmath>

#include <fmt/format.h>

#include "app/configs/ColorConfig.h"
#include "app/uikit/NetImage.h"
#include "app/utils/text/NumberText.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace sg {
namespace {

constexpr Size kNodeSize{120, 120};
constexpr float kClipSide = 116;
constexpr float kCornerCut = 10;
constexpr Color kFrameTint{252, 134, 4};
constexpr float kFrameScale = 1.01f;
constexpr Color kCountOutline{36, 24, 10};
constexpr double kTenThousand = 10000;
constexpr double kHundredMillion = 100000000;

}  // namespace

ItemNode::ItemNode(bool needCount) {
  setContentSize(kNodeSize);
  const Vec2 centre = kNodeSize.center();

  const float half = kClipSide / 2;
  Bevels corners;
  corners.fill(kCornerCut);
  // The stencil is centred on the clip's origin, from -58 to 58, so the children of the clip are
  // placed relative to the middle of the node.
  auto* clip =
      addChild(create<ClippingNode>(newRectNode({-half, -half, kClipSide, kClipSide}, {}, corners)), 1);
  clip->setPosition(centre);
  iconImage_ = clip->add<NetImage>();
  iconImage_->setContentSize(kNodeSize);
  iconImage_->setAnchorPoint({0.5f, 0.5f});
  iconImage_->setPosition(0, 1);
  iconImage_->setLocalZOrder(1);

  frameSprite_ = addChild(create<Scale9Sprite>("#alert_bg_gradual_25.png", kNodeSize), 5);
  frameSprite_->setPosition(60, 62);
  frameSprite_->setVisible(false);

  if (!needCount) return;
  countLabel_ = clip->addChild(create<Label>(LabelOptions{.size = 26,
                                                          .color = kWhiteColor,
                                                          .valign = VerticalAlign::kBottom,
                                                          .outline = TextOutline{kCountOutline, 2}}),
                               4);
  countLabel_->setAnchorPoint({1, 0});
  // Anchored by its lower right corner, at 109, 9 in the node's coordinates, so a longer count
  // grows to the left.
  countLabel_->setPosition(49, -51);
}

void ItemNode::resetData(std::optional<ItemNodeData> data) {
  data_ = std::move(data);
  iconImage_->setUrl(data_ ? data_->getIconUrl() : std::string());
  frameSprite_->setVisible(data_.has_value());
  if (data_) {
    frameSprite_->setColor(kFrameTint);
    frameSprite_->setScale(kFrameScale);
  }
  // A node made without a count has no label, and ignores the count in its data.
  if (!countLabel_) return;
  const std::optional<double> count = data_ ? data_->getCount() : std::nullopt;
  countLabel_->setVisible(count.has_value());
  if (count) countLabel_->setString(getNumberStr(*count));
}

ItemNode& ItemNode::setDefaultImage(std::string name) {
  iconImage_->setDefaultSpriteName(std::move(name));
  return *this;
}

std::string ItemNode::getCountStr(std::optional<double> count, bool days, bool money, bool expiry) {
  // Takes precedence over the other flags: an absent or zero count reads as expired, and any other
  // gives no text.
  if (expiry) return count.value_or(0) == 0 ? "过期" : "";
  double value = count.value_or(0);
  // Converted before the size is judged, so the limits below apply to yuan.
  if (money) value /= 100;

  std::string text;
  // Up to 9999999 the number is written by getShortestStr. Beyond that it is cut to whole 万, and
  // from 100000000 to whole 亿, with "+" when something was cut off: 12345678 gives "1234万+",
  // 250000000 gives "2亿+" and 20000000 exactly "2000万".
  if (value > 9999999) {
    const double tenThousands = std::floor(value / kTenThousand);
    if (tenThousands > 9999) {
      const double hundredMillions = std::floor(value / kHundredMillion);
      const auto whole = static_cast<int64_t>(hundredMillions);
      text = hundredMillions * kHundredMillion == value ? fmt::format("{}亿", whole)
                                                        : fmt::format("{}亿+", whole);
    } else {
      const auto whole = static_cast<int64_t>(tenThousands);
      text = tenThousands * kTenThousand == value ? fmt::format("{}万", whole) : fmt::format("{}万+", whole);
    }
  } else {
    text = getShortestStr(value);
  }

  // No days left, whether absent, zero or negative, replaces the number altogether; getCountColor
  // turns red on the same condition.
  if (days) return value > 0 ? text + "天" : "过期";
  return money ? text + "元" : text;
}

Color ItemNode::getCountColor(std::optional<double> count, bool days) {
  return days && count.value_or(0) <= 0 ? Color{255, 0, 0, 255} : Color{255, 255, 255, 255};
}

}  // namespace sg
