/*
 * Builds a toast's bubble around its label in the constructor: the text is measured and shrunk
 * first, and the background and the node then take their size from the result. moveOut runs the
 * timed exit on the same node.
 */
#include "app/views/public/ToastNode.h"

#include <algorithm>

#include "app/utils/Log.h"
#include "engine/anim/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace sg {
namespace {

constexpr Vec2 kPadding{118, 22};
constexpr float kFontSize = 24;
constexpr double kFadeTime = 0.3;

}  // namespace

ToastNode::ToastNode(std::string_view text) {
  printInfo("showed toast context：{}", text);
  const auto label =
      create<Label>(LabelOptions{.text = std::string(text), .size = kFontSize, .align = TextAlign::kCenter});
  const float room = gDirector->getVisibleSize().width - 2 * kPadding.x;
  // The scale is 1 for a text that fits; with room for 400, a label 800 wide gets 0.5.
  label->setScale(room / std::max(room, label->getContentSize().width));

  // The box is taken after scaling, so the bubble wraps the text as shown.
  const Rect box = label->getBoundingBox();
  const Size size{box.width + 2 * kPadding.x, box.height + 2 * kPadding.y};
  setContentSize(size);
  setAnchorPoint({0.5f, 0});
  add<Scale9Sprite>("#public_toast_bg.png", size)->setPosition(size.center());
  addChild(label)->setPosition(size.center());
}

void ToastNode::moveOut(double seconds, std::function<void()> onGone) {
  runAction(sequence(delay(seconds), fadeOut(kFadeTime), call(std::move(onGone))));
}

}  // namespace sg
