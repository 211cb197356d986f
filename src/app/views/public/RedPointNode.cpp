#include "app/views/public/RedPointNode.h"

#include <algorithm>

#include "engine/render/text/FontCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace sg {
namespace {

constexpr int kHighestCount = 99;
constexpr float kPillHeight = 31;
constexpr float kPillPadding = 11;
/// The count is set this much below the pill's middle when the game's own face draws it, a face that sets its
/// figures this much above the middle of its box.
constexpr float kTrueTypeDrop = 6;

}  // namespace

RedPointNode::RedPointNode(const RedPointOptions& options) {
  setAnchorPoint(options.align);
  hide();
  if (options.content) {
    background_ = add<Scale9Sprite>("#public_redpoint_2.png");
    label_ = add<Label>(LabelOptions{.size = 24});
    label_->enableBold();
    setContent(*options.content);
  } else {
    background_ = add<Sprite>("#public_redpoint_1.png");
    resize(background_->getContentSize());
  }
}

void RedPointNode::setContent(int count) {
  if (!label_) return;
  label_->setString(getTextByContent(count));
  resize({std::max(label_->getContentSize().width + 2 * kPillPadding, kPillHeight), kPillHeight});
}

std::string RedPointNode::getTextByContent(int count) {
  return count > kHighestCount ? "99+" : std::to_string(count);
}

void RedPointNode::resize(Size size) {
  setContentSize(size);
  background_->setContentSize(size);
  background_->setPosition(size.center());
  if (!label_) return;
  const float drop = gFonts->usesTrueType() ? kTrueTypeDrop : 0;
  // Our face centres its figures in its box, so its box stands as high above the count's place as that face's
  // figures do, and the count sits in the pill's middle.
  label_->setAnchorPoint({0.5F, 0.5F - drop / label_->getContentSize().height});
  label_->setPosition(size.center() - Vec2{0, drop});
}

}  // namespace sg
