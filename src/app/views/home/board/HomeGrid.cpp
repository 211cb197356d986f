/*
 * Shows the board's guns on a grid of seats and plays what happens to them. Sockets stay where
 * they are, while gun nodes trade places in exchange, so a cell is found by its seat id or its gun
 * and not by its index. In a merge the board has changed before this code runs; recycle makes that
 * change itself. After either, the drops are started again because a seat has become free, and the
 * speed is reloaded because the guns have changed.
 */
#include "app/views/home/board/HomeGrid.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdRewards.h"
#include "app/models/game/GameManager.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "app/utils/text/NumberText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/guns/GunPopups.h"
#include "app/views/alert/merge/MergeGunNode.h"
#include "app/views/alert/offers/OfferPopups.h"
#include "app/views/home/HomeActivityButtons.h"
#include "app/views/home/HomeBuyButton.h"
#include "app/views/home/HomeMainLayer.h"
#include "app/views/home/HomeTutorial.h"
#include "app/views/home/board/HomeTouches.h"
#include "app/views/public/GunNode.h"
#include "engine/anim/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace sg {
namespace {

/// A seat that shows something has the light beneath it in its socket: one picture where two would overlap.
constexpr std::string_view kSocket = "#home_img_box.png";
constexpr std::string_view kLitSocket = "#home_img_box_lit.png";
constexpr int kColumns = 4;
// The seat count has to be a multiple of four. Ten seats would give two rows, and the ninth would
// land below the panel.
constexpr int kRows = Board::kSeatCount / kColumns;
/// The drop marker lies between these two.
constexpr int kSocketZ = -1;
constexpr int kCellZ = 1;
constexpr int kMergeEffectZ = 10;
constexpr Vec2 kMergeEffectOffset{0, 40};
constexpr Vec2 kRecycleGoldOffset{0, 80};
constexpr float kRecycleGoldFontSize = 22;
constexpr double kRecycleGoldShowTime = 0.01;
constexpr double kRecycleGoldRiseTime = 0.3;
constexpr Vec2 kRecycleGoldRise{0, 13};
constexpr double kRecycleGoldFadeTime = 1;
constexpr double kTexturePurgeDelay = 0.1;
/// Lower levels are reached in the tutorial, which a popup would interrupt.
constexpr int kFirstAnnouncedLevel = 3;

// Gives the first match in creation order, or null, which callers have to expect.
template <class Predicate>
GunNode* findCell(const std::vector<GunNode*>& cells, Predicate matches) {
  const auto found = std::ranges::find_if(cells, [&](const GunNode* cell) { return matches(*cell); });
  return found == cells.end() ? nullptr : *found;
}

}  // namespace

HomeGrid::HomeGrid(HomeMainLayer& screen) : HomePart(screen), panel_(screen.view("pnl_merge")) {
  // Seat ids start at 1. sockets_[id - 1] belongs to that seat for good, but cells_ matches the
  // ids just until the first exchange.
  for (int seatId = 1; seatId <= Board::kSeatCount; ++seatId) {
    sockets_.push_back(panel_->addChild(create<Sprite>(kSocket, seatCentre(seatId)), kSocketZ));
    cells_.push_back(panel_->addChild(create<GunNode>(seatId, screen.touches()), kCellZ));
    cells_.back()->setPosition(seatCentre(seatId));
  }
}

void HomeGrid::lightSockets() {
  for (size_t seat = 0; seat < sockets_.size(); ++seat) {
    // The cell standing on this seat now may be any of them, so they are searched by id; index 0
    // is seat 1.
    const bool isShown = std::ranges::any_of(cells_, [seat](const GunNode* cell) {
      return cell->getSeatId() == static_cast<int>(seat) + 1 && cell->showsGun();
    });
    const std::string_view wanted = isShown ? kLitSocket : kSocket;
    // The frame is looked up and set just when it differs, so repeated calls cost little.
    if (sockets_[seat]->getSpriteFrame().source != wanted)
      sockets_[seat]->setSpriteFrame(findSpriteFrame(wanted));
  }
}

void HomeGrid::initEventListener() {
  regMsg(kEventGotNewGun, &HomeGrid::handleGotNewGun);
  regMsg(kEventSuperLvup, &HomeGrid::handleSuperLvup);
}

// Seats run left to right from the top row. Seat 6 is in column 1, row 1, counted from 0: on a
// panel 400 wide its x is 400 * 1.5 / 4 = 150. With three rows on a height of 300, y is 300 * (1 -
// 1.5 / 3) = 150. The row is subtracted because y grows upwards.
Vec2 HomeGrid::seatCentre(int seatId) const {
  const Size size = panel_->getContentSize();
  const Vec2 place{(seatId - 1) % kColumns, (seatId - 1) / kColumns};
  return {size.width * (place.x + 0.5F) / kColumns, size.height * (1 - (place.y + 0.5F) / kRows)};
}

// The list is a copy, so a caller can sort or thin it without disturbing cells_. Its order is that
// of creation, which need not be that of the seats.
std::vector<GunNode*> HomeGrid::activeCells() const {
  std::vector<GunNode*> active;
  std::ranges::copy_if(cells_, std::back_inserter(active),
                       [](const GunNode* cell) { return cell->holds(GunState::kActive); });
  return active;
}

// Finds the seat a gun is about to take, so a seat that already has data gives null, even when the
// data is this very gun. For a seated gun use getGunNode.
GunNode* HomeGrid::getGunDataNode(const GunData& gun) const {
  return findCell(cells_,
                  [&](const GunNode& cell) { return cell.getSeatId() == gun.seatId && !cell.getGunData(); });
}

// Compares the pointers, so another gun of the same level doesn't match.
GunNode* HomeGrid::getGunNode(const GunPtr& gun) const {
  return findCell(cells_, [&](const GunNode& cell) { return cell.getGunData() == gun; });
}

GunNode* HomeGrid::getGunNodeWithWorldPoint(Vec2 point) const {
  return findCell(cells_,
                  [&](const GunNode& cell) { return !cell.getLock() && cell.containsWorldPoint(point); });
}

void HomeGrid::reloadSeats() {
  // Emptied first, because getGunDataNode passes over seats that still have data, and their new
  // guns would not be shown.
  for (GunNode* cell : cells_) cell->resetData(nullptr);
  for (const GunPtr& gun : gMgr->getGameManager().board().getGunDatas()) {
    if (GunNode* cell = getGunDataNode(*gun)) cell->resetData(gun);
  }
}

void HomeGrid::seatGun(const GunPtr& gun) {
  GunNode* cell = getGunDataNode(*gun);
  if (!cell) return;
  cell->resetData(gun);
  cell->popIn();
}

// Shows a merge the board has already made: newGun is its result, and both cells must still hold
// their old guns on entry.
void HomeGrid::merge(GunNode& from, GunNode& into, const GunPtr& newGun) {
  const auto join = [&into, newGun] {
    // The effect takes time, and the new gun may have left this seat before it ends. Redrawing
    // then would bring back a gun that is no longer here.
    if (into.getGunData() != newGun) return;
    into.resetData(newGun);
    into.popIn();
  };
  // Made before the cells are cleared, since it reads the pictures of both old guns from them.
  auto effect = create<MergeGunNode>(MergeGunOptions{.srcPicId = from.getGunData()->picId,
                                                     .desPicId = into.getGunData()->picId,
                                                     .newPicId = newGun->picId,
                                                     .callback = join});
  panel_->addChild(effect, kMergeEffectZ)->setPosition(seatCentre(into.getSeatId()) + kMergeEffectOffset);
  from.resetData(nullptr);
  into.resetData(nullptr);
  // The seat counts as taken from now on, though the gun appears when the effect calls join.
  // Without the data a drop could be placed here meanwhile, and join would do nothing.
  into.setGunData(newGun);

  gMgr->getGameManager().airdrops().startLandEggHandle();
  screen_.tutorial().didMerge();
  // The first gun of a level has had its popups with its announcement.
  if (newGun->newFlag) {
    purgeTexturesSoon();
  } else if (newGun->superLevel) {
    alertRoot().offers().showSuperUpAlert(newGun);
  }
  screen_.reloadSpeed();
}

void HomeGrid::exchange(GunNode& first, GunNode& second) {
  // Read before the first slide, which gives the first node its new seat id.
  const int firstSeatId = first.getSeatId();
  first.slideTo(second.getSeatId(), seatCentre(second.getSeatId()));
  second.slideTo(firstSeatId, seatCentre(firstSeatId));
}

void HomeGrid::recycle(GunNode& cell) {
  GameManager& game = gMgr->getGameManager();
  // The price comes from the gun's level, so it has to be read while the cell still holds the gun.
  const double price = game.catalog().nearestConfig(cell.getGunData()->level).cPrice;
  game.board().recycle(cell.getGunData());
  cell.resetData(nullptr);
  // Score and speed are reloaded after the board has let the gun go, so that they show the new
  // state.
  screen_.reloadScore();
  screen_.reloadSpeed();
  game.airdrops().startLandEggHandle();
  purgeTexturesSoon();
  floatRecycleGold(price);
}

void HomeGrid::floatRecycleGold(double gold) {
  const Node* bin = screen_.view("img_recycle");
  Node* binParent = bin->getParent();
  auto* gain = binParent->add<RichLabel>(RichLabelOptions{.style = {.fontSize = kRecycleGoldFontSize}});
  gain->setAnchorPoint({0.5F, 0.5F});
  gain->setString(
      fmt::format("<img src='#public_gold_2.png' scale=0.6 /><div1 fontsize=22 outline=2,#303030>+{}</div1>",
                  getNumberStr(gold)));
  // The bin's centre goes through world space into its parent's, where the text lives, and the
  // text starts 80 above it.
  gain->setPosition(binParent->convertToNodeSpace(bin->getWorldBoundingBox().center()) + kRecycleGoldOffset);
  gain->setOpacity(0);
  gain->runAction(sequence(fadeIn(kRecycleGoldShowTime), moveBy(kRecycleGoldRiseTime, kRecycleGoldRise),
                           fadeOut(kRecycleGoldFadeTime), removeSelf()));
}

void HomeGrid::purgeTexturesSoon() {
  // The short delay gives nodes that were just emptied or removed time to let go of their
  // textures, which might otherwise still count as used.
  texturePurge_ = gScheduler->after(kTexturePurgeDelay, [] { gTextures->removeUnusedTextures(); });
}

void HomeGrid::handleGotNewGun(const GunPtr& gun) {
  Airdrops& airdrops = gMgr->getGameManager().airdrops();
  // With no gun to drop, the drops have nothing to deliver and are stopped.
  if (!airdrops.getDropGunInfo()) airdrops.stopLandEggHandle();
  screen_.buyButton().reloadPrice();
  screen_.activityButtons().showRdBoxAndDraw();
  // One popup at most: a super gun gets its own whatever its level, another gun gets one from
  // level 3, and at level 2 nothing opens.
  if (gun->superLevel) {
    alertRoot().offers().showSuperUpAlert(gun);
  } else if (gun->level >= kFirstAnnouncedLevel) {
    alertRoot().guns().showGotNewGunAlert(gun);
  }
}

void HomeGrid::handleSuperLvup(const GunPtr& gun) {
  // The gun is the same object with changed data, so it is found by pointer and set again to
  // redraw it. A gun without a cell just has the speed reloaded.
  if (GunNode* cell = getGunNode(gun)) cell->resetData(gun);
  screen_.reloadSpeed();
}

}  // namespace sg
