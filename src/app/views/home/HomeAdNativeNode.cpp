/*
 * Builds a button from a background node that carries the video icon and a count point. The
 * constructor asks for the texture sheet first and then lays the nodes out; afterwards the owner
 * just passes new counts in.
 */
#include "app/views/home/HomeAdNativeNode.h"

#include "app/controllers/ControllerBase.h"
#include "app/utils/AppBase.h"
#include "app/utils/Log.h"
#include "app/views/public/RedPointNode.h"
#include "engine/scene/Sprite.h"

namespace sg {
namespace {

constexpr float kPressedScale = 1.06F;
constexpr int kBackgroundZ = 1;
/// Where the point's left middle stands on the icon.
constexpr Vec2 kRedPointAt{85, 105};
constexpr int kRedPointZ = 100;

}  // namespace

HomeAdNativeNode::HomeAdNativeNode(bool isSwallowTouches)
    : XKButton(ButtonNodes{.isSwallowTouches = isSwallowTouches}) {
  printInfo("HomeAdNativeNode ctor");
  // Comes before initLayout, which creates the icon sprite. With no controller the step is
  // skipped.
  if (ControllerBase* controller = app->getController()) controller->addPlist("texture/menu_icon.plist");
  initLayout();
}

void HomeAdNativeNode::initLayout() {
  setContentSize(kSize);
  auto background = create<Node>();
  background->setContentSize(kSize);
  background->setAnchorPoint({0.5F, 0.5F});
  background->setPosition(kSize.center());
  background->add<Sprite>("#menu_icon_advertisement.png", kSize.center());
  setNormalBackground(addChild(background, kBackgroundZ));
  setOnScale(kPressedScale);

  auto point = newRedPoint({.content = 0, .align = {0, 0.5F}});
  point->setPosition(kRedPointAt);
  // A child of the background and not of the button, so the point follows whatever happens to the
  // background.
  redPointNode_ = background->addChild(point, kRedPointZ);
}

std::shared_ptr<RedPointNode> HomeAdNativeNode::newRedPoint(const RedPointOptions& params) {
  return create<RedPointNode>(params);
}

// A count of 3 is written and then shown; 0 or a negative count hides the point and leaves its
// last number in place.
void HomeAdNativeNode::updateRedPoint(int count) {
  if (count > 0) {
    redPointNode_->setContent(count);
    redPointNode_->show();
  } else {
    redPointNode_->hide();
  }
}

}  // namespace sg
