/*
 * Turns touches into moves on the board. Touches taken by the screen's own listener go through
 * onTouchBegan and the release handler, while the seat cells report taps and drags through the
 * delegate methods; a drag's end and a plain release both finish in onAfterTouchEnded. A drag
 * lives from didGunNodeDragStart, which sets selected_ and dragSprite_, to cancelDrag, which
 * clears them together. On a drop onto another seat the board changes its records first, and the
 * grid shows the move only once the board has accepted it.
 */
#include "app/views/home/board/HomeTouches.h"

#include <utility>

#include <glm/geometric.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/guide/GuideManager.h"
#include "app/utils/AssetNames.h"
#include "app/utils/text/NumberText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/ToastRootLayer.h"
#include "app/views/alert/guns/GunPopups.h"
#include "app/views/alert/red/RedPopups.h"
#include "app/views/guide/HomeGuideNode.h"
#include "app/views/home/HomeBattle.h"
#include "app/views/home/HomeBuyButton.h"
#include "app/views/home/HomeMainLayer.h"
#include "app/views/home/HomeTick.h"
#include "app/views/home/HomeTutorial.h"
#include "app/views/home/board/HomeGrid.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"

namespace sg {
namespace {

constexpr int kDragZ = 100;
constexpr float kDraggedGunScale = 0.575F;
constexpr float kDraggedRedBoxScale = 0.8F;

Board& board() {
  return gMgr->getGameManager().board();
}

/// Until then the only move is a merge.
bool isTutorialOver() {
  return gMgr->getGuideManager().isMainlineGuideFinish();
}

std::shared_ptr<Sprite> createDragSprite(const GunData& gun) {
  auto sprite = create<Sprite>(gun.isRedBox() ? "#public_red_mid.png" : "#" + getGunName(gun.picId));
  sprite->setScale(gun.isRedBox() ? kDraggedRedBoxScale : kDraggedGunScale);
  // A gun in hand faces the other way from the guns on their seats.
  sprite->setFlippedX(!gun.isRedBox());
  return sprite;
}

}  // namespace

// recyclePrice_ is built from imgRecycle_, so it must stay declared after it: members are
// initialised in the order of their declaration. The listener's handlers capture this object and
// must not run after it is gone.
HomeTouches::HomeTouches(HomeMainLayer& screen)
    : HomePart(screen),
      nodeMoveOn_(screen.view("nodeMoveOn")),
      imgRecycle_(screen.view("img_recycle")),
      recyclePrice_(*imgRecycle_) {
  const auto move = [this](const Touch& touch) {
    // The distance is measured from where the touch began, not from the last move, and the flag
    // stays set until release even if the finger comes back.
    if (glm::distance(touch.position, touch.start) > GunNode::kDragThreshold) isMoving_ = true;
  };
  const auto release = [this](const Touch&) { onAfterTouchEnded(); };
  // A cancelled touch is cleaned up like a released one; otherwise isTouching_ would stay set and
  // onTouchBegan would refuse each later touch.
  screen.addTouchListener({.onBegan = [this](const Touch& touch) { return onTouchBegan(touch.position); },
                           .onMoved = move,
                           .onEnded = release,
                           .onCancelled = release});
}

bool HomeTouches::onTouchBegan(Vec2 point) {
  // The flag is shared with setTouching, so a touch reported there blocks this one too.
  if (isTouching_) return false;
  screen_.tutorial().didTouchScreen();
  screen_.battle().onTouchBegan(point);
  isTouching_ = true;
  return true;
}

void HomeTouches::onAfterTouchEnded() {
  cancelDrag();
  isTouching_ = isMoving_ = false;
  screen_.tick().showWaitingEvent();
}

// Clearing selected_ first makes a second call do nothing. didGunNodeDragEnd relies on this: after
// a cancelled drag it finds no selection and skips the drop.
void HomeTouches::cancelDrag() {
  if (!std::exchange(selected_, nullptr)) return;
  std::exchange(dragSprite_, nullptr)->removeFromParent();
  nodeMoveOn_->setVisible(false);
  showRecycleBin(false);
  for (GunNode* cell : screen_.grid().cells()) cell->setCanMerge(false);
}

// The bin and the buy button trade places, so one of them is hidden whenever the other is shown.
void HomeTouches::showRecycleBin(bool isShown) {
  imgRecycle_->setVisible(isShown);
  screen_.buyButton().node().setVisible(!isShown);
}

// Needs a drag in progress, since selected_ is dereferenced. The cell's record may be null, as on
// an empty seat; the board is asked all the same.
bool HomeTouches::canMergeWith(const GunNode& cell) const {
  return static_cast<bool>(board().isCanMerge(selected_->getGunData(), cell.getGunData()));
}

void HomeTouches::didGunNodeDragStart(GunNode& cell) {
  const GunData& gun = *cell.getGunData();
  // Has to be set before the loop below, because canMergeWith compares each cell with the
  // selection.
  selected_ = &cell;
  dragSprite_ = screen_.grid().panel().addChild(createDragSprite(gun), kDragZ);
  dragSprite_->setPosition(cell.getPosition());
  // Only an active gun brings up the bin, and drop tests the bin's visibility, so anything else
  // can't be recycled.
  if (gun.isActive()) {
    showRecycleBin(true);
    recyclePrice_.setValue(getNumberStr(gMgr->getGameManager().catalog().nearestConfig(gun.level).cPrice));
  }
  for (GunNode* other : screen_.grid().cells()) other->setCanMerge(!other->getLock() && canMergeWith(*other));
}

void HomeTouches::didGunNodeDragging(Vec2 point, Vec2 delta) {
  if (!selected_) return;
  // Adding the finger's steps keeps the sprite at the same offset from the finger: from a cell at
  // (100, 200), steps of (3, 0) and (0, 5) lead to (103, 205).
  dragSprite_->setPosition(dragSprite_->getPosition() + delta);
  const GunNode* cell = screen_.grid().getGunNodeWithWorldPoint(point);
  nodeMoveOn_->setVisible(cell != nullptr);
  if (!cell) return;
  const bool canMerge = canMergeWith(*cell);
  nodeMoveOn_->setPosition(cell->getPosition());
  nodeMoveOn_->view("imgMoveOnYelw")->setVisible(canMerge);
  nodeMoveOn_->view("imgMoveOnGray")->setVisible(!canMerge);
}

void HomeTouches::didGunNodeDragEnd(Vec2 point) {
  // The drop must come before the cleanup, which hides the bin and clears the selection that the
  // drop reads.
  if (selected_ && selected_->getGunData()) drop(*selected_, point);
  onAfterTouchEnded();
}

void HomeTouches::drop(GunNode& dragged, Vec2 point) {
  if (imgRecycle_->isVisible() && imgRecycle_->containsWorldPoint(point)) return dropOnBin(dragged);
  GunNode* target = screen_.grid().getGunNodeWithWorldPoint(point);
  // A release outside the seats or on the gun's own seat changes nothing; the cleanup then just
  // removes the sprite.
  if (target && target != &dragged) dropOnSeat(dragged, *target);
}

void HomeTouches::dropOnBin(GunNode& dragged) {
  if (!isTutorialOver()) return;
  // Guns of the top level are kept: with a top level of 12, an 11 is recycled and a 12 only brings
  // the toast.
  if (dragged.getGunData()->level < board().getTopGunLevel()) {
    screen_.grid().recycle(dragged);
  } else {
    toastRoot().addToastByConfigId(ToastId::kTopPetCanntRecyle);
  }
}

void HomeTouches::dropOnSeat(GunNode& dragged, GunNode& target) {
  // Both pointers are copies, so the records stay at hand while the board and the cells change
  // beneath them.
  const GunPtr gun = dragged.getGunData();
  const GunPtr other = target.getGunData();
  // A merge is tried first, whatever the target holds. Only when it yields no gun is the drop
  // treated as a move or an exchange.
  const MergeResult merged = board().merge(gun, other);
  if (merged.gun) return screen_.grid().merge(dragged, target, merged.gun);
  if (!isTutorialOver()) return;

  if (!other) {
    // The board refuses a seat that only looks empty, as that of a red box does while they are switched off.
    if (board().changeSeat(gun, target.getSeatId())) screen_.grid().exchange(dragged, target);
  } else if (other->isActive() || other->isRedBox()) {
    // A record that is neither active nor a red box reaches no branch, so the dragged gun stays on
    // its seat.
    board().exchange(gun, other);
    screen_.grid().exchange(dragged, target);
    if (merged.code == MergeCode::kMaxLevel) toastRoot().addToast(merged.text);
  }
}

void HomeTouches::didGunOnClicked(GunNode& cell) {
  if (const auto guideId = cell.getGuideNoticeId()) screen_.guideNotices().closeNotice(*guideId);
}

// The cell must hold a record. A boxed gun is received even during the tutorial, but the info
// popup waits until the tutorial is over.
void HomeTouches::restGunNodeOnClick(GunNode& cell) {
  const GunPtr& gun = cell.getGunData();
  if (gun->state == GunState::kBoxed) {
    cell.receiptGun();
  } else if (gun->isActive() && isTutorialOver()) {
    alertRoot().guns().showGunInfo(*gun, cell.getWorldBoundingBox());
  } else if (gun->isRedBox() && gun->quality == 0) {
    alertRoot().red().showHongzuanDPBoxAlert(gun);
  }
}

void HomeTouches::didGunNodeChange() {
  screen_.grid().lightSockets();
}

void HomeTouches::didGunHatch() {
  screen_.reloadSpeed();
}

}  // namespace sg
