/*
 * Tests the popups that alertRoot() holds: their stacking, touches and back key, their dim, their
 * ways of opening and closing, and some pages built on them. Most tests open a popup through say()
 * or a feature's show method, act through the player or on the popup itself, and then read the
 * texts, the nodes or the alert count. Closing has two stages: the popup stops counting as open at
 * once, but its node leaves the root only as time moves on, which is why many tests step before
 * they look at the children.
 */
#include <functional>
#include <utility>

#include "app/configs/EventConfig.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/login/LoginManager.h"
#include "app/uikit/alert/NormalAlertLayer.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/account/AccountPopups.h"
#include "app/views/alert/cashout/CashoutPopups.h"
#include "app/views/alert/exchange/ExchangePopups.h"
#include "app/views/alert/fragment/FragmentPopups.h"
#include "app/views/alert/guns/GunPopups.h"
#include "app/views/alert/help/HelpPopups.h"
#include "app/views/alert/mail/MailPopups.h"
#include "app/views/alert/market/MarketPopups.h"
#include "app/views/alert/red/RedPopups.h"
#include "app/views/alert/reward/RewardPopups.h"
#include "app/views/public/NoticeAlertLayer.h"
#include "app/views/public/PublicPopups.h"
#include "support/BlankStage.h"
#include "support/EngineFixture.h"

namespace sg {
namespace {

using testing::ElementsAre;

constexpr Event<> kPoke{"poke"};

/// A popup that does what the test tells it to, at its creation or on an event.
class Scripted : public AlertLayerBase {
 public:
  using Script = std::function<void(AlertLayerBase&)>;
  // Either script may be left out, but only onCreation_ is tested before its call. An empty
  // onPoke_ would throw std::bad_function_call, so a poke must never reach a popup made without
  // one.
  explicit Scripted(Script onCreation, Script onPoke = {})
      : AlertLayerBase({}), onCreation_(std::move(onCreation)), onPoke_(std::move(onPoke)) {}

 private:
  void initLayout() override {
    if (onCreation_) onCreation_(*this);
  }
  void initEventListener() override {
    regMsg(kPoke, [this] { onPoke_(*this); });
  }

  Script onCreation_;
  Script onPoke_;
};

/// Runs into the network's trouble itself, once, when the screen is cleared.
class Troubled : public AlertLayerBase {
 public:
  Troubled() : AlertLayerBase({}) {}

  void close() override {
    // The flag is set before the call, because showNetworkError clears the screen and so closes
    // this popup again. That inner close finds the flag set and goes straight to the base class,
    // which ends the recursion.
    if (!std::exchange(hasFailed_, true)) alertRoot().showNetworkError("其它界面:1");
    AlertLayerBase::close();
  }

 private:
  bool hasFailed_ = false;
};

class Popups : public BlankStage {
 protected:
  // Opens a plain message with one button, btnRight. Without an id it is an ordinary popup; with
  // enableBack false it ignores the back key.
  static AlertLayerBase* say(std::string msg, std::optional<AlertId> id = {}, bool enableBack = true) {
    return alertRoot().addAlertLayer(
        {.id = id, .msg = std::move(msg), .rightBtnIcon = "btn_word_qd", .enableBack = enableBack});
  }

  // Repeats the six kinds in order until there are enough, so the first three are always gold,
  // diamonds and an amount, and the seventh is gold again.
  static std::vector<RewardItem> rewards(size_t count) {
    const RewardItem kinds[] = {{.id = ItemId::kGold, .count = 2469000, .rate = 2},
                                {.id = ItemId::kDiamond, .count = 30},
                                {.id = ItemId::kAmount, .count = 150},
                                {.count = 4, .level = 7},
                                {.id = ItemId::kPhoneFragment, .count = 1},
                                {.id = ItemId::kRedFragment, .count = 2}};
    std::vector<RewardItem> items;
    while (items.size() < count) items.push_back(kinds[items.size() % std::size(kinds)]);
    return items;
  }
};

TEST_F(Popups, TheLatestTakesTouchesAndTheBackKeyAndTheLastToGoIsAnnounced) {
  int allClosed = 0;
  MsgListener listener;
  listener.regMsg(EVENT_UI_CLOSE_ALL_ALERT, [&] { ++allClosed; });
  say("一");
  say("二");
  say("三");
  // The topmost popup swallows this tap: the stage's count is 1 at the end, from the last tap
  // alone.
  player.tap("10,10");
  // The back key removes 三 and the button then removes 二, each time the topmost one.
  player.back();
  player.press("btnRight");
  EXPECT_THAT(player.texts(), ElementsAre("一"));
  EXPECT_EQ(allClosed, 0);

  player.back();
  player.tap("10,10");
  EXPECT_EQ(allClosed, 1);
  EXPECT_EQ(touchesOnStage, 1);
  EXPECT_THAT(alertRoot().getChildren(), testing::IsEmpty());
}

TEST_F(Popups, OneThatRefusesTheBackKeyShieldsThoseUnderIt) {
  say("一");
  say("二", {}, false);
  // The key is not passed on to 一, although that one would accept it.
  player.back();
  EXPECT_EQ(controller().getAlertCount(), 2);
}

TEST_F(Popups, ATapOutsideClosesOnlyWhenAllowedAndATapOnThePanelNever) {
  alertRoot().showExit();
  player.press("labMessage");
  player.snapshot("alert-exit");
  EXPECT_EQ(controller().getAlertCount(), 1);
  // The tap closes the popup but is used up by it, so the stage counts no touch.
  player.tap("10,10");
  EXPECT_EQ(controller().getAlertCount(), 0);
  EXPECT_EQ(touchesOnStage, 0);

  alertRoot().showExit();
  player.press("btnClose");
  EXPECT_EQ(controller().getAlertCount(), 0);
}

TEST_F(Popups, ATopPopupStaysAboveAndOutlastsCloseAllAndALowOneGoesUnder) {
  // The id makes this a top popup: though opened first, it is drawn after 中 and survives a
  // popAllAlertLayer without includeTop.
  say("顶", AlertId::kADDidClosedWarming);
  AlertLayerBase* normal = say("中");
  // The second argument asks for a place beneath the ordinary popups. The popup has no text, so it
  // doesn't appear among the texts.
  AlertLayerBase* low = alertRoot().pushAlertLayer(create<Scripted>(nullptr), true);
  EXPECT_THAT(player.texts(), ElementsAre("中", "顶"));
  EXPECT_LT(low->getLocalZOrder(), normal->getLocalZOrder());

  alertRoot().popAllAlertLayer();
  EXPECT_THAT(player.texts(), ElementsAre("顶"));
  alertRoot().popAllAlertLayer({.includeTop = true});
  EXPECT_FALSE(alertRoot().isExistsAlert());
}

TEST_F(Popups, AFeaturesPageRecountsTheRedPointsOnceWhenItClosesAndAMessageNever) {
  int recounts = 0;
  MsgListener listener;
  listener.regMsg(kEventRefreshRedPoint, [&] { ++recounts; });
  // The plus turns each lambda into a function pointer, giving both the one type that the braced
  // list needs.
  for (const auto open : {+[] { return alertRoot().mail().showMailAlert(); },
                          +[] { return alertRoot().cashout().showTXHisAlert(); }}) {
    AlertLayerBase* page = open();
    ASSERT_NE(page, nullptr);
    player.step();
    const int before = recounts;
    page->close();
    // A second close of the same page must not ask for another recount.
    page->close();
    EXPECT_EQ(recounts, before + 1);
    EXPECT_FALSE(alertRoot().isExistsAlert());
  }

  const int before = recounts;
  say("一");
  player.back();
  EXPECT_EQ(recounts, before);
}

TEST_F(Popups, OneMayCloseItselfOrOpenAnotherAtAnyTime) {
  int pokes = 0;
  const auto giveWay = [&](AlertLayerBase& self) {
    ++pokes;
    // As a popup does that stops what it runs on its way out.
    self.stopAllActions();
    self.close();
    say("后继");
  };
  // The popup closes itself while it is being created, so there is nothing to hand back and the
  // result is null; its successor is open all the same.
  EXPECT_EQ(alertRoot().pushAlertLayer(create<Scripted>(giveWay)), nullptr);
  alertRoot().pushAlertLayer(create<Scripted>(nullptr, giveWay));
  // The second popup gives way in the middle of its own event handler. Both are replaced now,
  // which leaves two successors open.
  sendMsg(kPoke);
  EXPECT_EQ(controller().getAlertCount(), 2);

  player.step();
  sendMsg(kPoke);
  // Still 2: the closed popups no longer hear the event, and their nodes have left the root after
  // the step.
  EXPECT_EQ(pokes, 2);
  EXPECT_EQ(alertRoot().getChildren().size(), 2);
}

TEST_F(Popups, AMessageGrowsWithItsTextAndThenScrolls) {
  AlertLayerBase* brief = say("一行字");
  player.wait(0.5);
  player.snapshot("alert-one-line");
  EXPECT_EQ(brief->view("pnlMain")->getContentSize().height, 456);
  EXPECT_NEAR(screen::pointOf("btnRight")->x, 360, 0.01);
  brief->hide();

  std::string essay;
  for (int line = 0; line < 40; ++line)
    essay += "合成两把<div fontcolor=#dd2f36>同级枪械</div>，得到更强的枪。";
  AlertLayerBase* lengthy = say(essay);
  player.wait(0.5);
  player.snapshot("alert-long");
  // Forty sentences would need more room than this, so the panel stops at 1024 and the text
  // scrolls inside its 765 high window.
  EXPECT_EQ(lengthy->view("pnlMain")->getContentSize().height, 1024);
  EXPECT_EQ(lengthy->view("pnlScroll")->getContentSize().height, 765);
  const float before = lengthy->view("labMessage")->getWorldBoundingBox().y;
  player.drag("360,500", "360,900");
  // The drag goes up by 400; a little of it may be lost before scrolling starts, so more than 300
  // is enough.
  EXPECT_GT(lengthy->view("labMessage")->getWorldBoundingBox().y, before + 300);
}

TEST_F(Popups, EveryConfiguredMessageOpens) {
  using enum AlertId;
  for (const AlertId id :
       {kExit1, kNetworkError, kSaveProfile, kLoginRefuse, kShareGame, kADDidClosedWarming}) {
    EXPECT_NE(alertRoot().addAlertLayerWithConfig(id), nullptr) << static_cast<int>(id);
  }
  // One of them, kADDidClosedWarming, is a top popup and would otherwise stay and spoil the count
  // at the end.
  alertRoot().popAllAlertLayer({.includeTop = true});
  player.step();

  // A row that the table lacks is said on the console, whatever the build, and opens nothing.
  testing::internal::CaptureStdout();
  EXPECT_EQ(alertRoot().addAlertLayerWithConfig(kHongzuan), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERROR not found alert config\n");
  EXPECT_EQ(controller().getAlertCount(), 0);
}

TEST_F(Popups, OneStandsAtFullSizeFromItsFirstFrameOverTheDeepenedDim) {
  // Both popups are opened before the loop begins, so the first one is checked while it lies under
  // the second.
  for (AlertLayerBase* popup : {say("一"), alertRoot().showExit()}) {
    player.step();
    EXPECT_EQ(popup->getRootNode()->getScale(), 1);
    EXPECT_EQ(popup->getRootNode()->getPosition(), Vec2(0, 0));
    EXPECT_EQ(popup->getRootNode()->getNumberOfRunningActions(), 0);
    EXPECT_EQ(popup->getBlockLayer()->getDimOpacity(), 217);
  }
}

TEST_F(Popups, OneThatIsShownStandsAtFullSizeWhateverItsPageLeftIt) {
  AlertLayerBase* popup = alertRoot().pushAlertLayer(
      create<Scripted>([](AlertLayerBase& self) { self.getRootNode()->setScale(0.5f); }));
  EXPECT_EQ(popup->getRootNode()->getScale(), 0.5f);
  // Pushing leaves the scale that the page set for itself, and only show() puts it back to 1.
  popup->show();
  EXPECT_EQ(popup->getRootNode()->getScale(), 1);
}

TEST_F(Popups, PagesThatArePushedOnlyKeepTheLightDimAndTheOthersDeepenIt) {
  constexpr int kLight = 178;
  constexpr int kDeep = 217;
  // Each popup is opened by its function inside the loop and not here, so that it stands alone
  // when its dim is read.
  const std::pair<std::function<AlertLayerBase*()>, int> cases[] = {
      {[] { return alertRoot().market().showNewMarketLayer(); }, kLight},
      {[] { return alertRoot().market().showDiamondNotenough(); }, kLight},
      {[] { return alertRoot().market().showGoldExchange(); }, kLight},
      {[] { return alertRoot().fragment().showFreeMobilePhoneAlert(); }, kLight},
      {[] { return alertRoot().fragment().showFreePhonePhoneHelpAlert(); }, kLight},
      {[] { return alertRoot().cashout().showTXHisAlert(); }, kLight},
      {[] { return alertRoot().cashout().showWxCashoutHelpAlert(); }, kLight},
      {[] { return alertRoot().cashout().showAliCashoutRetAlert(); }, kLight},
      {[] { return alertRoot().mail().showMailAlert(); }, kLight},
      {[] { return alertRoot().exchange().showGoldNotenough(); }, kLight},
      {[] { return alertRoot().market().showNewMarketAwardItem({{.id = ItemId::kGold, .count = 100}}); },
       kLight},
      {[] { return alertRoot().red().showHongzuanRuleAlert(); }, kLight},
      {[] { return alertRoot().account().showFeedbackAlert(); }, kLight},
      {[] { return alertRoot().rewards().showGainAwardAlert(rewards(1)); }, kLight},
      {[] { return alertRoot().guns().showTujianAlert(); }, kDeep},
      {[] { return alertRoot().help().showHelpAlert(); }, kDeep},
      {[] { return alertRoot().showExit(); }, kDeep}};
  for (size_t index = 0; index < std::size(cases); ++index) {
    AlertLayerBase* popup = cases[index].first();
    ASSERT_NE(popup, nullptr) << index;
    EXPECT_EQ(popup->getBlockLayer()->getDimOpacity(), cases[index].second) << index;
    alertRoot().popAllAlertLayer();
    player.step();
  }
}

TEST_F(Popups, AMessageMadeByHandShowsOverTheDeepenedDimAndWithoutAHolderHidesItselfAtAPress) {
  // Goes straight onto the stage, not through alertRoot(), so no holder is there to remove it and
  // its button has to make it hide itself.
  auto message = create<NormalAlertLayer>(NormalAlertConfig{.msg = "一", .rightBtnIcon = "btn_word_qd"});
  EXPECT_EQ(message->getBlockLayer()->getDimOpacity(), 217);
  stage().addChild(message);
  player.press("btnRight");
  EXPECT_TRUE(message->getHiding());
}

TEST_F(Popups, TheLastToGoIsAnnouncedWhileItStillShows) {
  AlertLayerBase* popup = say("一");
  bool wasShowing = false;
  MsgListener listener;
  // The event is sent from within hide(), before the popup is marked as hiding or made invisible,
  // so a listener still finds it on the screen.
  listener.regMsg(EVENT_UI_CLOSE_ALL_ALERT, [&] { wasShowing = popup->isVisible() && !popup->getHiding(); });
  popup->hide();
  EXPECT_TRUE(wasShowing);
}

TEST_F(Popups, AHiddenPopupShrinksAndClearsItsDimAtOnceAndLeavesAHundredthOfASecondLater) {
  // A weak pointer, since the popup is destroyed after the next step; it then turns null instead
  // of dangling.
  const WeakNode<AlertLayerBase> popup = say("一");
  player.wait(0.5);
  popup->hide();
  EXPECT_EQ(popup->getRootNode()->getScale(), 0);
  EXPECT_EQ(popup->getBlockLayer()->getDimOpacity(), 0);
  // Already invisible in effect, with scale and dim at 0, but its node is still a child of the
  // root until time moves on.
  EXPECT_EQ(popup->getParent(), &alertRoot());
  player.step();
  EXPECT_FALSE(popup);
}

TEST_F(Popups, ItsContentGrowsInAfterItsDelayAndShrinksAwayOverTheTimeGiven) {
  AlertLayerBase& popup = *say("一");
  Node& content = *popup.getRootNode();
  // Grows for 0.3 seconds after a delay of 0.2. At 0.25 it has just begun, and at 0.65 it is past
  // its end at 0.5.
  popup.rootNodeShow(0.3, 0.2);
  EXPECT_FALSE(content.isVisible());
  player.wait(0.25);
  EXPECT_TRUE(content.isVisible());
  EXPECT_LT(content.getScale(), 1);
  player.wait(0.4);
  EXPECT_EQ(content.getScale(), 1);

  popup.rootNodeHide(0.2);
  player.wait(0.1);
  EXPECT_GT(content.getScale(), 0);
  player.wait(0.2);
  EXPECT_EQ(content.getScale(), 0);
  EXPECT_FALSE(popup.getHiding()) << "only the content went";
}

TEST_F(Popups, TheNetworkErrorOpensOnAClearedScreenEvenWhenClearingItFailedToo) {
  alertRoot().pushAlertLayer(create<Troubled>());
  // Clearing the screen closes the Troubled popup, which asks for a network error of its own. Both
  // requests end in an open popup, and nothing else is left.
  EXPECT_NE(alertRoot().showNetworkError("test"), nullptr);
  EXPECT_EQ(controller().getAlertCount(), 2);
  for (const AlertLayerBase* popup : alertRoot().getAlertArr())
    EXPECT_EQ(popup->getId(), AlertId::kNetworkError);
}

TEST_F(Popups, TheNetworkErrorClearsTheScreenLogsOutAndLeavesOnlyByItsButtons) {
  say("一");
  EXPECT_NE(alertRoot().showNetworkError("test"), nullptr);
  // While the error is open, a second request opens nothing and returns null.
  EXPECT_EQ(alertRoot().showNetworkError("test"), nullptr);
  EXPECT_FALSE(gMgr->getLoginManager().getIsLogin());
  // Neither the back key nor a tap outside closes it, and there is no close button either, so
  // btnLeft is the way out taken below.
  player.back();
  player.tap("10,10");
  player.wait(0.5);
  player.snapshot("alert-network");
  EXPECT_EQ(controller().getAlertCount(), 1);
  EXPECT_FALSE(player.sees("btnClose"));

  player.press("btnLeft");
  player.until("text:当前未登录账号,只能进行单机游戏");
  EXPECT_EQ(player.scene(), "HomeScene");
}

TEST_F(Popups, EveryRewardUpToTwelveHasAPlaceOfItsOwn) {
  for (const size_t count : {1, 2, 3, 4, 5, 6, 10, 12, 13}) {
    // A reference into the popup's own panel, so it must not be used after btnOK has closed the
    // popup.
    const auto& cells =
        alertRoot().rewards().showGainAwardAlert(rewards(count))->view("pnlMain")->getChildren();
    // Cells appear a tenth of a second apart, so the twelfth needs about 1.1 seconds before its
    // visibility can be checked.
    player.wait(2);
    player.snapshot("rewards-" + std::to_string(count));
    // Thirteen rewards still give twelve cells.
    ASSERT_EQ(cells.size(), std::min<size_t>(count, 12));
    std::vector<Rect> boxes;
    for (const NodePtr& cell : cells) {
      const Rect box = cell->getChildren().front()->getWorldBoundingBox();
      EXPECT_TRUE(cell->isVisible() && box.x > 0 && box.maxX() < 720) << count;
      // Each box is compared with those before it, which covers every pair once.
      for (const Rect& other : boxes) EXPECT_FALSE(box.intersects(other)) << count;
      boxes.push_back(box);
    }
    player.press("btnOK");
    EXPECT_EQ(controller().getAlertCount(), 0);
  }
}

TEST_F(Popups, RewardsAppearATenthOfASecondApartInTheirPlacesAtFullSize) {
  const auto& cells = alertRoot().rewards().showGainAwardAlert(rewards(3))->view("pnlMain")->getChildren();
  ASSERT_EQ(cells.size(), 3U);
  // Gives the x positions of the cells visible at the moment, and checks along the way that each
  // is at its final height and full size, so none may slide or grow in.
  const auto shown = [&] {
    std::vector<float> xs;
    for (const NodePtr& cell : cells) {
      if (!cell->isVisible()) continue;
      EXPECT_EQ(cell->getScale(), 1);
      EXPECT_EQ(cell->getPositionY(), 230);
      xs.push_back(cell->getPositionX());
    }
    return xs;
  };
  player.step();
  EXPECT_THAT(shown(), ElementsAre(120));
  player.wait(0.1);
  EXPECT_THAT(shown(), ElementsAre(120, 300));
  player.wait(0.1);
  EXPECT_THAT(shown(), ElementsAre(120, 300, 480));
}

TEST_F(Popups, RewardsShowTheirAmountsBeforeTheMultiple) {
  alertRoot().rewards().showGainAwardAlert(rewards(3));
  player.wait(1);
  // The texts run together: 2469000 at rate 2 is shown as 1234500, that is 123.45 万, with X2; then
  // 30 diamonds; then the amount 150 as 1.50元.
  EXPECT_EQ(player.textOf("pnlMain"), "123.45 万X2301.50元");
  player.back();

  alertRoot().rewards().showGotAmountAlert({{.id = ItemId::kAmount, .count = 38}});
  player.wait(1);
  player.snapshot("reward-amount");
  EXPECT_EQ(player.textOf("labRmb"), "0.38元");
}

TEST_F(Popups, ANoticeRunsAKnownActionAndOtherwiseOnlyCloses) {
  NoticeData notice{.content = {NoticeText{.text = "新版本来了！", .size = 36, .align = TextAlign::kCenter},
                                NoticeSpace{20}, NoticeText{.text = "一百种枪械等你来合成。"}},
                    .btnTitle = "前往",
                    .actionInfo = {EventActionId::kOpenWebLink, "https://example.com/news"}};
  alertRoot().general().showNotice(notice);
  player.wait(0.5);
  player.snapshot("notice");
  player.press("text:前往");

  // With an action that isn't known, the button shows the standard caption in spite of the
  // btnTitle still set, and pressing it only closes the notice. So the list of opened addresses
  // keeps its single entry from the first notice.
  notice.actionInfo.id = EventActionId{3};
  alertRoot().general().showNotice(notice);
  player.press("text:确   定");
  EXPECT_THAT(native.openedUrls, ElementsAre("https://example.com/news"));
  EXPECT_EQ(controller().getAlertCount(), 0);
}

}  // namespace
}  // namespace sg
