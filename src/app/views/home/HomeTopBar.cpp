#include "app/views/home/HomeTopBar.h"

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/user/UserManager.h"
#include "app/utils/text/NumberText.h"
#include "app/views/home/HomeMainLayer.h"
#include "engine/anim/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace sg {
namespace {

constexpr int kCoinCount = 8;
constexpr float kCoinScale = 0.4F;
constexpr double kCoinFlightTime = 0.8;
constexpr float kPopScale = 1.5F;
constexpr double kPopTime = 0.1;
constexpr double kShrinkTime = 0.2;

}  // namespace

HomeTopBar::HomeTopBar(HomeMainLayer& screen)
    : HomePart(screen), nodeGold_(screen.view("node_gold")), labGold_(nodeGold_->view<Label>("labGold")) {
  // The gold keeps the font of the layout.
  for (const char* label : {"labDiamond", "labValue"}) screen.view<Label>(label)->enableBold();
}

void HomeTopBar::initEventListener() {
  regMsg(kEventAddGold, [this](const GoldChange& change) { showGold(change.gold); });
  regMsg(kResponseChangeDiamond, &HomeTopBar::refreshCurrencyValue);
  regMsg(kEventBalancesRead, &HomeTopBar::refreshCurrencyValue);
}

void HomeTopBar::refreshCurrencyValue() {
  const UserManager& user = gMgr->getUserManager();
  labGold_->setString(getNumberStr(user.getUserGold()));
  screen_.view<Label>("labDiamond")->setString(getNumberStr(static_cast<double>(user.getUserDiamond())));
  screen_.view<Label>("labValue")->setString(getCurrencyStr(user.getUserAmount()));
}

void HomeTopBar::showIncome(double goldPerSecond) {
  nodeGold_->view<Label>("labGold_stx")->setString(fmt::format("当前 {} /秒", getNumberStr(goldPerSecond)));
}

void HomeTopBar::showGold(double gold) {
  labGold_->setString(getNumberStr(gold));
  labGold_->runAction(sequence(scaleTo(kPopTime, kPopScale), scaleTo(kShrinkTime, 1)));
}

void HomeTopBar::collectGold(Vec2 fromWorldPoint, double gold) {
  const Vec2 source = nodeGold_->convertToNodeSpace(fromWorldPoint);
  // They fly to the gold panel's own origin.
  const Vec2 purse{0, 0};
  for (int i = 0; i < kCoinCount; ++i) {
    const Vec2 scatter{gRandom->integer(-39, 40), gRandom->integer(-39, 40)};
    auto* coin = nodeGold_->add<Sprite>("#public_gold_2.png", source + scatter);
    coin->setScale(kCoinScale);
    coin->runAction(sequence(ease(moveTo(kCoinFlightTime, purse), easing::sineIn), removeSelf()));
  }
  nodeGold_->performWithDelay([gold] { gMgr->getUserManager().addGold(gold, true); }, kCoinFlightTime);
}

}  // namespace sg
