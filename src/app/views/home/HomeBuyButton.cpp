/*
 * Shows the best gun to buy in one of three states: free, affordable, or short of gold. Each
 * refresh reads the offer, the balance and the waiting free guns anew and then sets all parts of
 * the button. While gold is short, a bar runs at the pace of the income and asks for another
 * refresh when full. A tap passes the displayed level to the purchases.
 */
#include "app/views/home/HomeBuyButton.h"

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdRewards.h"
#include "app/models/game/GameManager.h"
#include "app/models/user/UserManager.h"
#include "app/utils/AssetNames.h"
#include "app/utils/text/NumberText.h"
#include "app/views/home/HomeMainLayer.h"
#include "app/views/home/HomePurchases.h"
#include "app/views/home/HomeRedPoints.h"
#include "app/views/home/HomeTutorial.h"
#include "engine/anim/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"

namespace sg {

// The price and the bar are looked up on button_, so it must stay declared before them.
HomeBuyButton::HomeBuyButton(HomeMainLayer& screen)
    : HomePart(screen),
      button_(screen.view<Button>("btn_buy")),
      price_(*button_),
      reliefBar_(button_->view<FillBar>("barRelief")) {
  button_->setClickHandler([this] { buyOnClicked(); });
}

void HomeBuyButton::initEventListener() {
  regMsg(kEventGotFreeEggs, &HomeBuyButton::reloadPrice);
  regMsg(kEventAddGold, [this](const GoldChange& change) {
    // Small gains are passed over; the bar already reckons with the income.
    if (change.bigChange) reloadPrice();
  });
}

void HomeBuyButton::stop() {
  reliefBar_->stopAllActions();
}

void HomeBuyButton::reloadPrice() {
  GameManager& game = gMgr->getGameManager();
  const GunOffer offer = game.prices().getBestBuyData();
  const double gold = gMgr->getUserManager().getUserGold();
  const int freeGuns = game.freeGuns().getFreeGunCount(offer.level);
  const bool isFree = freeGuns > 0;
  // A free gun outweighs the price. With 200 gold and a price of 500 the button is short, but with
  // one free gun waiting it shows its normal side and the count.
  const bool isShort = !isFree && offer.price > gold;

  showLevel(offer.level);
  price_.setValue(getNumberStr(offer.price));
  button_->view("node_normal")->setVisible(!isShort);
  button_->view("node_video")->setVisible(isShort);
  button_->view("nodeRich")->setVisible(!isFree && !isShort);
  button_->view<Label>("labFreeGuns")->setString(isFree ? fmt::format("免费购买({})", freeGuns) : "");
  // Ends an earlier fill before a new one starts; otherwise two would move the same bar, and the
  // old one would still call back.
  reliefBar_->stopAllActions();
  if (isShort) updRemGoldInfo(offer.price, gold);
  screen_.redPoints().reloadRedPoint();
}

void HomeBuyButton::showLevel(int level) {
  // Kept for the tap, so that the level bought is the level on display.
  gunLevel_ = level;
  const int picId = gMgr->getGameManager().catalog().getGunPicId(level);
  button_->view<Sprite>("imgGun")->setSpriteFrame("#" + getGunName(picId));
  button_->view("node_normal")->view<Label>("labBuyLevel")->setString(std::to_string(level));
  button_->view("node_video")->view<Label>("labBuyLevel")->setString(fmt::format("等级:{}", level));
}

/// The income doesn't refresh the button, so it is the full bar that turns it back.
void HomeBuyButton::updRemGoldInfo(double price, double gold) {
  // With a price of 400, 100 gold and an income of 10 a second, the bar starts at 25 and fills in
  // 30 seconds; halfway it stands at 62.5. The caller ensures that the price is above the gold, so
  // the time is positive.
  const auto start = static_cast<float>(100 * gold / price);
  reliefBar_->setPercent(start);
  const double speed = gMgr->getGameManager().income().getProductSpeed();
  // Without income the bar stands still, and the division below is avoided.
  if (speed <= 0) return;
  const auto fill = [this, start](float progress) {
    reliefBar_->setPercent(start + (100 - start) * progress);
  };
  // The refresh at the end reads the real balance. If gold is still short, it starts a new fill
  // from there.
  reliefBar_->runAction(sequence(tween((price - gold) / speed, fill), call([this] { reloadPrice(); })));
}

void HomeBuyButton::buyOnClicked() {
  screen_.purchases().buyFromButton(gunLevel_);
  // Told of the press whether or not a gun was bought.
  screen_.tutorial().didPressBuy();
}

}  // namespace sg
