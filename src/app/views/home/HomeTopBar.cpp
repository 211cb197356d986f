#include "app/views/home/HomeTopBar.h"

#include <algorithm>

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
/// Between the pulsing gold and its "+" button.
constexpr float kPulseClearance = 2;

}  // namespace

HomeTopBar::HomeTopBar(HomeMainLayer& screen)
    : HomePart(screen),
      nodeGold_(screen.view("node_gold")),
      labGold_(nodeGold_->view<Label>("labGold")),
      addGold_(nodeGold_->view("imgAddGold")) {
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
  setGoldText(getNumberStr(user.getUserGold()));
  screen_.view<Label>("labDiamond")->setString(getNumberStr(static_cast<double>(user.getUserDiamond())));
  screen_.view<Label>("labValue")->setString(getCurrencyStr(user.getUserAmount()));
}

void HomeTopBar::showIncome(double goldPerSecond) {
  nodeGold_->view<Label>("labGold_stx")->setString(fmt::format("当前 {} /秒", getNumberStr(goldPerSecond)));
}

void HomeTopBar::showGold(double gold) {
  setGoldText(getNumberStr(gold));
  labGold_->runAction(sequence(scaleTo(kPopTime, kPopScale), scaleTo(kShrinkTime, 1)));
}

void HomeTopBar::setGoldText(const std::string& text) {
  const float oldWidth = labGold_->getContentSize().width;
  const float middle = labGold_->getPositionX() + (0.5F - labGold_->getAnchorPoint().x) * oldWidth;
  labGold_->setString(text);
  // The pulse grows the figure about its middle while the button leaves it room, and about a point further
  // right as the figure widens, so that it grows away from the button instead of under it.
  const float width = labGold_->getContentSize().width;
  const float room = addGold_->getBoundingBox().x - kPulseClearance - (middle - width / 2);
  const float pivot =
      width > 0 ? std::clamp((width * kPopScale - room) / (width * (kPopScale - 1)), 0.5F, 1.0F) : 0.5F;
  labGold_->setAnchorPoint({pivot, labGold_->getAnchorPoint().y});
  labGold_->setPositionX(middle + (pivot - 0.5F) * width);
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
