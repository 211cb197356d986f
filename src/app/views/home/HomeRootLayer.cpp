/*
 * Builds the main screen and lays the announcement strip over it, placing the strip again when the
 * size changes.
 */
#include "app/views/home/HomeRootLayer.h"

#include "app/controllers/ControllerBase.h"
#include "app/views/home/HomeMainLayer.h"
#include "app/views/public/MarqueeBox.h"

namespace sg {
namespace {

constexpr int kMainZ = 1;
constexpr int kMarqueeZ = 5;
constexpr Vec2 kMarqueeFromTopLeft{120, -200};

}  // namespace

void HomeRootLayer::init() {
  SceneRootLayer::init();
  getController().addPlist("texture/guns.plist");
  mainLayer_ = addChild(create<HomeMainLayer>(getController()), kMainZ);
  marquee_ = addMarqueeBox(marqueePosition(), kMarqueeZ, {});
}

void HomeRootLayer::onSizeChanged() {
  // The strip is null until the end of init, so an earlier size change is skipped.
  if (marquee_) marquee_->setPosition(marqueePosition());
}

Vec2 HomeRootLayer::marqueePosition() const {
  // Measured down from the top: a height of 1280 with a notch of 40 gives y = 1280 - 40 - 200 =
  // 1040.
  return Vec2{0, getContentSize().height - HomeMainLayer::notchHeight()} + kMarqueeFromTopLeft;
}

}  // namespace sg
