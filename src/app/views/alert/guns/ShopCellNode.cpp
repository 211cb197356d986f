/*
 * Draws one shop level and decides which of its four buttons show: the free gun, gold, diamonds or
 * a video. `showGun` runs whenever the cell gets a level or is reloaded, and works the offers out
 * afresh from the game's state and the distance to the top level. Clicks only pass the level to
 * the `ShopCellDelegate`, which does the buying. For a top level of 12, gold buys level 7 and
 * below, diamonds buy 7 and 6, and the video gives 5.
 */
#include "app/views/alert/guns/ShopCellNode.h"

#include <optional>
#include <utility>

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/VideoRoad.h"
#include "app/models/game/GameManager.h"
#include "app/uikit/Countdown.h"
#include "app/utils/XKTime.h"
#include "app/utils/text/NumberText.h"
#include "app/views/alert/boosts/DiamondOffer.h"
#include "app/views/alert/guns/GunPortrait.h"
#include "engine/widgets/Widget.h"

namespace sg {
namespace {

/// Gold buys the guns that are at least this far below the top level, and diamonds the best two of them.
constexpr int kGoldDistance = 5;

}  // namespace

ShopCellNode::ShopCellNode(int topGunLevel, ShopCellDelegate& shop)
    : GunLevelCell("ccs/app/alert/node_shop_cell"),
      topGunLevel_(topGunLevel),
      shop_(shop),
      goldPrice_(*view("btnGold")),
      diamondPrice_(*view("btnDiamond")) {
  view<Widget>("btnGold")->setClickHandler([this] { shop_.buyByGoldOnClicked(gun().level); });
  view<Widget>("btnDiamond")->setClickHandler([this] { shop_.buyByDiamondOnClicked(gun().level); });
  view<Widget>("btnAD")->setClickHandler([this] { shop_.videoOnClicked(gun().level); });
  view<Widget>("btnGet")->setClickHandler([this] {
    // Once the free gun is placed, the next video offer in this cell counts as a new one to
    // report. The cell is redrawn either way.
    if (shop_.getOnClicked(gun().level)) adShowed_ = false;
    reloadView();
  });
}

void ShopCellNode::showGun() {
  showGunPortrait(*this, gun().level, gun().picId);
  showGoldPrice();
  // The cell may have been counting down for another level, and that countdown would otherwise go
  // on writing its label and reload the cell at its end.
  stopCountdown(*view<Label>("labRemTime"));

  const bool hasFreeGun = gMgr->getGameManager().freeGuns().getFreeGunCount(gun().level) > 0;
  // A waiting free gun hides every other way to get the level, and the short circuit then skips
  // preparing those buttons.
  const bool hasDiamondOffer = !hasFreeGun && offerForDiamonds();
  const bool hasVideoOffer = !hasFreeGun && offerForVideo();
  view("btnGet")->setVisible(hasFreeGun);
  view("btnGold")->setVisible(!hasFreeGun);
  view("btnDiamond")->setVisible(hasDiamondOffer);
  view("btnAD")->setVisible(hasVideoOffer);
}

int ShopCellNode::distanceFromTop() const {
  return topGunLevel_ - gun().level;
}

void ShopCellNode::showGoldPrice() {
  const int level = gun().level;
  // Level 1 can always be bought, even while the top level is too low for the distance rule. With
  // a top level of 8, levels up to 3 are on sale, and level 4 names 4 + 5 = 9 as the level that
  // opens it.
  const bool isOnSale = level == 1 || distanceFromTop() >= kGoldDistance;
  auto* button = view<Widget>("btnGold");
  button->setEnabled(isOnSale);
  button->view("nodeRich")->setVisible(isOnSale);
  goldPrice_.setValue(getNumberStr(gMgr->getGameManager().prices().getGoldPrice(level).price));
  view<Label>("labOpen")->setString(isOnSale ? "" : fmt::format("{}级可购买", level + kGoldDistance));
}

bool ShopCellNode::offerForDiamonds() {
  if (distanceFromTop() != kGoldDistance && distanceFromTop() != kGoldDistance + 1) return false;
  const int64_t price = gMgr->getGameManager().prices().getDiamondPrice(gun().level);
  // A price beyond the player's diamonds only changes colour; the offer stays visible.
  diamondPrice_.setValue(getNumberStr(static_cast<double>(price)),
                         hasDiamonds(price) ? ValueLook{} : ValueLook{.color = kUnaffordableColor});
  return price > 0;
}

bool ShopCellNode::offerForVideo() {
  if (distanceFromTop() != kVideoDistance) return false;
  const std::optional<AdInfoData> video = gMgr->getAdManager().positions().getAdInfoData(kAdPosEggStore);
  // No video is offered when the position has no data or no views remain.
  if (!video || video->remCount <= 0) return false;

  const bool isReady = XKTime::GetCurrentTime() >= video->coolEndTime;
  view<Widget>("btnAD")->setEnabled(isReady);
  view("imgVedio")->setVisible(isReady);
  view("labRemTime")->setVisible(!isReady);
  if (isReady) {
    // `std::exchange` sets the flag and returns its old value, so reloads do not report the same
    // offer again.
    if (!std::exchange(adShowed_, true)) reportOfferShown(kAdPosEggStore);
  } else {
    // When the wait ends, the reload comes back through here and finds the video ready, which
    // enables the button.
    startCountdown(*view<Label>("labRemTime"), video->coolEndTime, "{}", [this] { reloadView(); });
  }
  return true;
}

}  // namespace sg
