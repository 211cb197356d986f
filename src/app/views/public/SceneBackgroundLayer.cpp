/*
 * Places a scene's background picture in the middle of the layer, falling back to a built-in file
 * when no name is given. The home variant keeps its picture so that it can be faded out and in.
 */
#include "app/views/public/SceneBackgroundLayer.h"

#include "engine/anim/Actions.h"
#include "engine/scene/Sprite.h"

namespace sg {
namespace {

constexpr double kFadeTime = 0.3;
constexpr int kFadeTag = 1;

}  // namespace

void SceneBackgroundLayer::initLayout() {
  auto* picture = add<Sprite>(bgImage_.empty() ? "image/scene_bg/scene_bg_03.jpg" : bgImage_);
  picture->setPosition(getContentSize().center());
  const float width = picture->getContentSize().width;
  // Scales by width alone: a picture 1000 wide on a layer 750 wide gets 0.75. The test avoids
  // dividing by a width of 0.
  if (width > 0) picture->setScale(getContentSize().width / width);
}

void HomeBackgroundLayer::initLayout() {
  guoduBg_ = add<Sprite>(bgImage_.empty() ? "image/scene_bg/scene_bg_04.jpg" : bgImage_);
  guoduBg_->setPosition(getContentSize().center());
}

void HomeBackgroundLayer::hideGuoduBg() {
  // Both fades share one tag, so the newer replaces the older instead of both changing the
  // opacity.
  guoduBg_->stopActionByTag(kFadeTag);
  guoduBg_->runAction(fadeOut(kFadeTime), kFadeTag);
}

void HomeBackgroundLayer::showGuoduBg() {
  guoduBg_->stopActionByTag(kFadeTag);
  guoduBg_->runAction(fadeIn(kFadeTime), kFadeTag);
}

}  // namespace sg
