/*
 * Runs one board seat as a small state machine around its gun record. Drawing a box sets the
 * record to kBoxed, receiptGun moves it to kLanding and starts the burst, and the end of that
 * skeleton animation makes it kActive. Touches run beside this: one starts as a possible tap, may
 * turn into a drag, and is passed to the delegate, which decides what it means. The delegate's
 * touching flag is taken when a touch is accepted and given back when it ends or is cancelled.
 */
#include "app/views/public/GunNode.h"

#include <utility>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "app/utils/AssetNames.h"
#include "app/utils/text/NumberText.h"
#include "engine/anim/Actions.h"
#include "engine/anim/Skeleton.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

constexpr double kHatchDelay = 3;
/// The gun grows out of its box once that has burst.
constexpr double kBurstTime = 0.5;
constexpr double kGrowTime = 0.2;
constexpr double kSlideTime = 0.1;
/// The glow outlasts the burst of the box by a moment.
constexpr double kGlowAfterBurst = 0.05;
constexpr Vec2 kFloatOffset{0, 30};
constexpr double kFloatShowTime = 0.01;
constexpr double kFloatRiseTime = 0.3;
constexpr Vec2 kFloatRise{0, 13};
constexpr double kFloatFadeTime = 1;
constexpr Color kDraggedTint{123, 123, 123};

/// A hidden skeleton would go on playing, so it is stopped too.
void putAway(Skeleton& skeleton) {
  skeleton.setToSetupPose();
  skeleton.setVisible(false);
}

}  // namespace

GunNode::GunNode(int seatId, GunNodeDelegate& target)
    : target_(target),
      layout_(addChild(loadLayout("ccs/app/home/node_normal_gun"))),
      imgSprite_(layout_->view<Sprite>("imgSprite")),
      imgGunBox_(layout_->view("imgGunBox")),
      imgRedBox_(layout_->view("imgRedBox")),
      imgSame_(layout_->view("imgSame")),
      nodeOpen_(layout_->view<Skeleton>("nodeOpen")),
      labAddGold_(add<RichLabel>()) {
  setSeatId(seatId);
  setAnchorPoint({0.5, 0.5});
  setContentSize(layout_->getContentSize());
  layout_->setVisible(false);
  labAddGold_->setName("labAddGold");
  labAddGold_->setAnchorPoint({0.5, 0.5});
  labAddGold_->setPosition(getContentSize().center() + kFloatOffset);
  labAddGold_->setOpacity(0);
  // The end of the burst animation is what completes a hatching. Without this listener the gun
  // would stay in kLanding, where it can't be dragged.
  nodeOpen_->setCompleteListener([this](const std::string&) { finishHatching(); });

  // A cancelled touch ends like a lifted one, otherwise the touching flag would stay set and block
  // later touches on the board.
  const auto release = [this](const Touch& touch) { onTouchEnded(touch); };
  addTouchListener({.onBegan = [this](const Touch& touch) { return onTouchBegan(touch); },
                    .onMoved = [this](const Touch& touch) { onTouchMoved(touch); },
                    .onEnded = release,
                    .onCancelled = release});
}

void GunNode::setSeatId(int seatId) {
  seatId_ = seatId;
  setName(fmt::format("seat{}", seatId));
}

void GunNode::slideTo(int seatId, Vec2 position) {
  setSeatId(seatId);
  // An earlier slide still under way would pull the cell towards its old place.
  slide_.stop();
  slide_ = runAction(moveTo(kSlideTime, position));
  target_.didGunNodeChange();
}

bool GunNode::showsGun() const {
  return layout_->isVisible();
}

void GunNode::resetData(GunPtr gun) {
  setGunData(std::move(gun));
  const bool opensItself = gMgr->getGuideManager().isDoneGuideStep(MainGuideStep::kSecondBuy);
  reloadView(opensItself ? std::optional(kHatchDelay) : std::nullopt);
}

// Draws from scratch, so the timer, glow, burst and earnings text of the previous record are
// cleared before the new one is looked at. An empty seat needs no more than that and a hidden
// layout.
void GunNode::reloadView(std::optional<double> hatchDelay) {
  hatchTimer_.stop();
  setGlowing(false);
  putAway(*nodeOpen_);
  labAddGold_->setString("");
  // The delegate hears only of a change between empty and filled, not of one gun replacing
  // another.
  if (layout_->isVisible() != (gun_ != nullptr)) {
    layout_->setVisible(gun_ != nullptr);
    target_.didGunNodeChange();
  }
  if (!gun_) return;

  imgSame_->setVisible(false);
  // A spring or growth begun for the previous gun would go on scaling the sprite after the reset
  // to 1.
  imgSprite_->stopAllActions();
  imgSprite_->setScale(1);
  imgSprite_->setVisible(gun_->isActive());
  imgGunBox_->setVisible(false);
  imgRedBox_->setVisible(false);
  layout_->view("imgLvBg")->setVisible(!gun_->isRedBox());
  if (gun_->isRedBox()) return showTreasureBox();

  imgSprite_->setSpriteFrame("#" + getGunName(gun_->picId));
  layout_->view<Label>("labLevel")->setString(std::to_string(gun_->level));
  if (!gun_->isActive()) reloadHatch(hatchDelay);
}

void GunNode::showTreasureBox() {
  imgRedBox_->setVisible(true);
  setGlowing(true);
}

// A record that is neither active nor a red box lands here, so redrawing in the middle of a burst
// puts the gun back in its box. Without a delay no timer is set, and the box stays shut until
// receiptGun is called.
void GunNode::reloadHatch(std::optional<double> delay) {
  gun_->state = GunState::kBoxed;
  imgGunBox_->setVisible(true);
  setGlowing(true);
  if (delay) hatchTimer_ = performWithDelay([this] { receiptGun(); }, *delay);
}

void GunNode::popIn() {
  imgSprite_->setScale(0.6F);
  imgSprite_->runAction(ease(scaleTo(kGrowTime, 1), easing::backOut));
}

// Needs a record on the seat. The timer is stopped because the box may be opened by hand before
// its delay is over, and must not open a second time.
void GunNode::receiptGun() {
  gun_->state = GunState::kLanding;
  hatchTimer_.stop();
  imgGunBox_->setVisible(false);
  imgSprite_->setVisible(true);
  imgSprite_->setScale(0.01F);
  // The sprite stays tiny for the 0.5 s of the burst, then grows for 0.2 s, so it has full size
  // 0.7 s after the opening.
  imgSprite_->runAction(sequence(delay(kBurstTime), ease(scaleTo(kGrowTime, 1), easing::backOut)));
  nodeOpen_->setVisible(true);
  nodeOpen_->setAnimation("open_treasure");
}

void GunNode::finishHatching() {
  gMgr->getGameManager().board().setGunGotFlag(gun_);
  gun_->state = GunState::kActive;
  target_.didGunHatch();
  performWithDelay(
      [this] {
        setGlowing(false);
        putAway(*nodeOpen_);
      },
      kGlowAfterBurst);
}

void GunNode::setGlowing(bool isGlowing) {
  // Both glows are reset before they are shown, so they start their loop together from the setup
  // pose.
  for (const char* name : {"nodeGlow1", "nodeGlow2"}) {
    auto* glow = layout_->view<Skeleton>(name);
    putAway(*glow);
    glow->setVisible(isGlowing);
    if (isGlowing) glow->setAnimation("idle", true);
  }
}

void GunNode::showAddGold(double wait, double gold) {
  labAddGold_->setString(
      fmt::format("<img src='#public_gold_2.png' scale=0.6 /><div1 fontsize=22 outline=2,#000000>+{}</div1>",
                  getNumberStr(gold)));
  // A float that has not shown yet goes with its gold.
  labAddGold_->stopAllActions();
  // The float that was just stopped may have been half risen and visible, so opacity and place
  // start over.
  labAddGold_->setOpacity(0);
  labAddGold_->setPosition(getContentSize().center() + kFloatOffset);
  // With a wait of 1 s the gold is credited at 1.01 s, the rise ends at 1.31 s and the text is
  // gone at 2.31 s.
  labAddGold_->runAction(sequence(delay(wait), fadeIn(kFloatShowTime),
                                  call([gold] { gMgr->getUserManager().addGold(gold, false); }),
                                  moveBy(kFloatRiseTime, kFloatRise), fadeOut(kFloatFadeTime)));
}

void GunNode::setCanMerge(bool canMerge) {
  imgSame_->setVisible(canMerge && gun_);
}

void GunNode::setDragging(bool isDragging) {
  isDragging_ = isDragging;
  // The dragged seat carries the merge mark too, not only the seats that match it.
  setCanMerge(isDragging);
  imgSprite_->setColor(isDragging ? kDraggedTint : kWhite);
  imgRedBox_->setColor(imgSprite_->getColor());
}

// An empty or locked seat still takes the touch and reports it, but isTap_ stays false, which
// rules out both the tap and the drag.
bool GunNode::onTouchBegan(const Touch& touch) {
  if (target_.getTouching() || !containsWorldPoint(touch.position)) return false;
  isTap_ = gun_ && !isLocked_;
  target_.setTouching(true);
  target_.didGunOnClicked(*this);
  return true;
}

void GunNode::onTouchMoved(const Touch& touch) {
  if (isDragging_) return target_.didGunNodeDragging(touch.position, touch.delta());
  if (!isTap_ || glm::distance(touch.position, touch.start) <= kDragThreshold) return;
  // Cleared before the state is checked: a finger that has wandered off a closed box no longer
  // counts as a tap when it lifts.
  isTap_ = false;
  if (!holds(GunState::kActive) && !holds(GunState::kRedBox)) return;
  target_.didGunNodeDragStart(*this);
  setDragging(true);
  target_.didGunNodeDragging(touch.position, touch.delta());
}

void GunNode::onTouchEnded(const Touch& touch) {
  // Automatic merging may have emptied the seat under the finger.
  if (std::exchange(isTap_, false) && gun_) target_.restGunNodeOnClick(*this);
  if (isDragging_) {
    // The tint and merge mark go before the delegate handles the drop, which may change what the
    // seat holds.
    setDragging(false);
    target_.didGunNodeDragEnd(touch.position);
  }
  // Released last, so that the board takes no new touch while the tap or drop is being handled.
  target_.setTouching(false);
}

}  // namespace sg
