/*
 * Opens reward and shortage popups straight from the alert root, then checks what their labels
 * say, which buttons respond and how each popup leaves. Every test calls start() first, which logs
 * in a veteran and clears the popups that greet one, so what opens next is what the test asked
 * for. Messages sent with sendMsg stand in for answers of the network and the server, which lets a
 * test choose the moment at which a waiting popup moves on. Amounts come from the server's player
 * record or the user manager, so a label is not the only proof of a payment.
 */
#include <vector>

#include "app/uikit/richlabel/RichLabel.h"
#include "app/utils/MsgManager.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"
#include "app/utils/bridge/BridgeEvents.h"
#include "app/views/alert/exchange/ExchangePopups.h"
#include "app/views/alert/exchange/GoldNotEnough.h"
#include "app/views/alert/fight/FightPopups.h"
#include "app/views/alert/market/DiamondStoreAlertLayer.h"
#include "app/views/alert/red/GotRedpackAlertLayer.h"
#include "app/views/alert/red/HehuaNufangAlertLayer.h"
#include "app/views/alert/red/RedPopups.h"
#include "app/views/alert/skill/BuySkillPointAlertLayer.h"
#include "journeys/red_packets/RedPacketJourney.h"

namespace sg {
namespace {

class DormantRewards : public RedPacketJourney {
 protected:
  // The cast back to Popup holds because the layer pushed is the one created on this line. A null
  // result is passed on without being shown, so the caller has to check it where that matters.
  template <class Popup, class... Args>
  static Popup* openAlone(Args&&... args) {
    auto* popup = static_cast<Popup*>(alertRoot().pushAlertLayer(create<Popup>(std::forward<Args>(args)...)));
    if (popup) popup->show();
    return popup;
  }
  // World coordinates make nodes under different parents comparable.
  static Vec2 worldCentre(const Node& node) {
    return node.convertToWorldSpace(node.getContentSize().center());
  }
};

TEST_F(DormantRewards, ABossPacketShowsItsAmountOnceItsVideoIsWatched) {
  start();
  openAlone<GotRedpackAlertLayer>(5, 88);
  player.until("GotRedpackAlertLayer/btnRecv");
  EXPECT_TRUE(player.reads("Boss红包奖励"));
  EXPECT_EQ(player.textOf("labCount"), "???");
  EXPECT_FALSE(player.sees("btnOK") || player.sees("GotRedpackAlertLayer/btnClose"));
  player.wait(GotRedpackAlertLayer::kCloseDelay);
  EXPECT_TRUE(player.sees("GotRedpackAlertLayer/btnClose"));
  look("boss-packet");

  // Breaking off the video leaves the button off and the amount hidden. The message with code 500
  // below is what switches the button on again, and only then can the second press work.
  player.press("btnRecv");
  player.leaveVideoEarly();
  EXPECT_FALSE(isEnabled("btnRecv")) << "only a video that failed to show gives the button back";
  EXPECT_EQ(player.textOf("labCount"), "???");

  // The network reports that it could not show the video.
  sendMsg(kMiddleAdShowed,
          {.adType = AdType::kVideo, .code = 500, .positionId = static_cast<int>(kAdStagePass)});
  EXPECT_TRUE(isEnabled("btnRecv"));
  // Read after the abandoned attempt, so that the gain below belongs to the finished video alone.
  const int64_t before = game().player().amount;
  player.press("btnRecv");
  player.watchVideo();
  look("boss-packet-open");
  EXPECT_EQ(player.textOf("labCount"), "88");
  EXPECT_FALSE(player.sees("btnRecv"));
  // The video of a passed stage pays that stage's packet.
  EXPECT_GT(game().player().amount, before);
  // OK sends the claim and locks itself, but the popup stays until the reply arrives.
  player.press("btnOK");
  EXPECT_FALSE(isEnabled("btnOK"));
  EXPECT_TRUE(player.sees("GotRedpackAlertLayer"));

  sendMsg(kResponseRecFightBossAward, Reply<>{.code = 200});
  player.untilGone("GotRedpackAlertLayer");
  // A popup made with 6 waits for a different reply: the pet level award closes it, where the boss
  // award closed the one made with 5.
  openAlone<GotRedpackAlertLayer>(6);
  player.until("GotRedpackAlertLayer");
  sendMsg(kResponseRecvPetUpLvAward, Reply<>{.code = 200});
  player.untilGone("GotRedpackAlertLayer");
}

TEST_F(DormantRewards, ABossPacketOpensWithTheVideoOfANewLevelsPacketToo) {
  start();
  openAlone<GotRedpackAlertLayer>(5, 30);
  // This envelope lies over the boss packet. Its finished video opens both, although the boss
  // packet's own button was never pressed.
  alertRoot().red().showNewPetHongzuanAlert(10);
  player.press("btnOpen");
  player.watchVideo();
  player.press("nodeOpened/btnOK");
  player.untilGone("nodeOpened/btnOK");
  // The paths name the popup because both packets have a button called btnOK.
  EXPECT_EQ(player.textOf("GotRedpackAlertLayer/labCount"), "30");
  EXPECT_TRUE(player.sees("GotRedpackAlertLayer/btnOK"));
  EXPECT_FALSE(player.sees("GotRedpackAlertLayer/btnRecv"));
}

TEST_F(DormantRewards, SkillPointsArePricedAboveTheirButtonsAndBuyNothing) {
  start({.diamonds = 500});
  auto* popup = openAlone<BuySkillPointAlertLayer>();
  player.wait(0.5);
  look("skill-points");
  for (const auto& [button, price, text] :
       {std::tuple{"btnBuy1", "labPrice1Rich", "消耗10"}, std::tuple{"btnBuy2", "labPrice2Rich", "消耗80"}}) {
    const Node& buttonNode = *popup->view(button);
    const auto& label = *popup->view<RichLabel>(price);
    EXPECT_EQ(label.getDisplayedText(), text);
    const Vec2 centre = worldCentre(label);
    EXPECT_FLOAT_EQ(centre.x, worldCentre(buttonNode).x);
    // The point (0, height) is the button's top left corner, so a top edge at world height 400
    // expects the label's centre at 430.
    EXPECT_NEAR(centre.y, buttonNode.convertToWorldSpace({0, buttonNode.getContentSize().height}).y + 30,
                0.01);
    player.press(std::string("BuySkillPointAlertLayer/") + button);
  }
  EXPECT_TRUE(player.sees("BuySkillPointAlertLayer"));
  EXPECT_EQ(gMgr->getUserManager().getUserDiamond(), 500);
  // A tap near the corner of the screen does not close this popup; the back key does.
  player.tap("10,10");
  EXPECT_TRUE(player.sees("BuySkillPointAlertLayer"));
  player.back();
  player.untilGone("BuySkillPointAlertLayer");
}

TEST_F(DormantRewards, TheGoldShortageOpensTheAdvancedWaysOnceTheirLevelsAreReached) {
  // Level 9 lies between the two thresholds: the challenge, open from 8, shows its normal text,
  // while the trial still names level 10.
  start({.guns = {9}});
  alertRoot().exchange().showGoldNotenough();
  player.until("GoldNotEnoughAlertLayer");
  EXPECT_EQ(player.textOf("labExchange"), "少量钻石换大量金币");
  EXPECT_EQ(player.textOf("labPlunder"), "【挑战】赢取对手的金币");
  EXPECT_EQ(player.textOf("labTower"), "【试炼】功能10级开放");
  // Neither the raids nor the tower lead anywhere yet.
  player.press("btnPlunder");
  player.press("btnTower");
  EXPECT_TRUE(player.sees("GoldNotEnoughAlertLayer"));
  player.press("GoldNotEnoughAlertLayer/btnClose");
  player.untilGone("GoldNotEnoughAlertLayer");
}

TEST_F(DormantRewards, BelowLevelEightTheGoldShortageKeepsBothAdvancedWaysShut) {
  start({.guns = {5}});
  alertRoot().exchange().showGoldNotenough();
  player.until("GoldNotEnoughAlertLayer");
  EXPECT_EQ(player.textOf("labPlunder"), "【挑战】功能8级开放");
  EXPECT_EQ(player.textOf("labTower"), "【试炼】功能10级开放");
}

TEST_F(DormantRewards, TheGoldShortageTellsTheTowersStateAndLeadsToTheMarket) {
  // Level 12 is past both thresholds, so the tower's label tells its progress instead of a
  // required level.
  start({.guns = {12}});
  alertRoot().exchange().showGoldNotenough();
  player.until("GoldNotEnoughAlertLayer");
  look("gold-shortage");
  EXPECT_EQ(player.textOf("labTower"), "关卡进度 : 15/15(可重置)");

  // A run begun just now cannot be reset. The message makes the open popup write its labels again,
  // so it has to follow every change of the stored values.
  setValue(kTowerNpcDatasInitTime, XKTime::GetCurrentTime());
  sendMsg(kEventAddPlunderCount);
  EXPECT_EQ(player.textOf("labTower"), "关卡进度 : 15/15(已通关)");
  // A day of 86400 seconds has passed, but the flag says that today's reset is used up, so the
  // label stays the same. Clearing today's values removes the flag and brings the reset back.
  setValue(kTowerNpcDatasInitTime, XKTime::GetCurrentTime() - 86400);
  setTodayValue(kTowerResetFlag, true);
  sendMsg(kEventAddPlunderCount);
  EXPECT_EQ(player.textOf("labTower"), "关卡进度 : 15/15(已通关)");
  gTodayMgr->testClear();
  sendMsg(kEventAddPlunderCount);
  EXPECT_EQ(player.textOf("labTower"), "关卡进度 : 15/15(可重置)");

  player.press("btnGoldExchange");
  player.until("MarketAlertLayer");
  EXPECT_FALSE(player.sees("GoldNotEnoughAlertLayer"));
}

TEST_F(DormantRewards, TheEmptyPopupsShowOnlyTheDimAndLeaveByTheBackKey) {
  start();
  // All six popups are open at once, in the order of this list.
  std::vector<AlertLayerBase*> popups{
      alertRoot().fight().showAddPlunderCountAlert(), alertRoot().red().showHongzuanInvestAlert(),
      alertRoot().red().showHongzuanLHBoxAlert({{.id = ItemId::kAmount, .count = 5}}),
      alertRoot().red().showHongzuanRichAlert(), openAlone<HehuaNufangAlertLayer>()};
  auto* store = openAlone<DiamondStoreAlertLayer>();
  EXPECT_EQ(store->getDataSource(), nullptr);
  popups.push_back(store);
  player.wait(0.3);
  for (const AlertLayerBase* popup : popups) {
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getRootNode()->getChildren().empty());
  }
  player.tap("360,640");
  EXPECT_EQ(alertRoot().getAlertArr().size(), popups.size());
  // One press of the back key for each popup is enough to empty the stack.
  for (size_t i = 0; i < popups.size(); ++i) player.back();
  EXPECT_FALSE(alertRoot().isExistsAlert());
}

}  // namespace
}  // namespace sg
