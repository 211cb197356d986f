/*
 * Walks through the debug panel of a non-release game: the button on each scene, the menu behind
 * it, and the pages for items, clock, server, switches, stored data, popups, skeletons and
 * widgets. A page is opened through the menu or pushed by its module name, then worked like a
 * player would, and its effect is checked in the stores, the managers, the server or the scene
 * tree. The menu stays beneath a page opened from it, so going back to the game takes two closes.
 * Stored values outlive a restart, and several tests rely on that.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/configs/AdPositionIdConfig.h"
#include "app/configs/ButtonConfig.h"
#include "app/configs/GameStateConfig.h"
#include "app/configs/UmengConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/login/LoginManager.h"
#include "app/models/user/UserManager.h"
#include "app/network/SocketClient.h"
#include "app/uikit/GridViewLayer.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/buttons/XKButton.h"
#include "app/utils/AppBase.h"
#include "app/utils/AssetNames.h"
#include "app/utils/LaunchSeam.h"
#include "app/utils/MsgManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/LoadingRootLayer.h"
#include "app/views/TestRootLayer.h"
#include "app/views/test/TestPages.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/EditBox.h"
#include "launch/LaunchManager.h"
#include "launch/configs/LaunchGlobals.h"
#include "launch/models/viduva/ViduvaVersion.h"
#include "server/Server.h"
#include "server/game/GameServer.h"
#include "server/http/HttpFaults.h"
#include "support/DebugLog.h"
#include "support/Journey.h"
#include "support/ScreenMeasures.h"
#include "support/Veteran.h"

namespace sg {
namespace {

/// What the network clients read.
constexpr StoreKey<double> kNetDelay{"testNetDelay"};

// The captions that the menu test picks out from the other texts on the screen. Their order here
// plays no part; the expected order stands in the test.
constexpr const char* kMenu[] = {"断网重启", "增减道具", "通讯调试", "修改时间", "切服务器",
                                 "应用数据", "游戏开关", "删除文件", "弹窗特效", "骨骼动画"};

// Starts a debug game with an advanced account and opens the panel's pages. The release flag is
// read when the game starts, so a test that changes it has to start or restart afterwards.
class DebugPanel : public Journey {
 protected:
  void startDebugGame() {
    player.isRelease = false;
    player.startPlaying(asVeteran());
  }

  void openMenu() {
    player.press("btnTestEnter");
    player.until("TestHomeLayer");
  }

  // Does not wait for the page, because its class name differs from its caption. Callers wait for
  // the class name themselves.
  void openPage(const std::string& caption) {
    openMenu();
    player.press("TestHomeLayer/text:" + caption);
  }

  // The server's balance, which may lag behind a press until the request has been handled.
  int64_t diamondsOnServer() { return player.server().game().player().diamond; }

  /// A page that no menu row opens, built by the module name that a row would give.
  static void pushPage(const std::string& name, const std::string& module) {
    // Needs a running game, since the popup goes straight to the controller's alert root. A module
    // may lie in a subfolder, as "public.TestGridLayer" does.
    app->getController()->getAlertRootLayer()->pushAlertLayer(
        createTestPage({.name = name, .viewName = "app.views.test.layers." + module}));
  }
};

TEST_F(DebugPanel, EverySceneOfADebugGameHasTheButtonAndAReleaseGameHasNone) {
  player.isRelease = false;
  player.launch();
  std::set<std::string> scenes;
  // The condition is evaluated again and again while the game starts, so it passes through the
  // scenes and checks the controller of each one it meets. There may be no app or controller yet
  // on the first rounds.
  ASSERT_TRUE(player.waitFor([&] {
    if (const ControllerBase* controller = app ? app->getController() : nullptr) {
      EXPECT_NE(controller->getTestRootLayer(), nullptr) << player.scene();
      scenes.insert(player.scene());
    }
    return player.scene() == "HomeScene";
  }));
  EXPECT_TRUE(scenes.contains("LoginScene"));
  EXPECT_TRUE(player.sees("btnTestEnter"));

  // The flag takes effect with the restart, which builds the scenes again without the panel.
  player.isRelease = true;
  player.restart();
  EXPECT_EQ(app->getController()->getTestRootLayer(), nullptr);
  EXPECT_FALSE(player.sees("btnTestEnter"));
}

TEST_F(DebugPanel, ATapOpensTheMenuInItsOrderAndADragOnlyMovesTheButton) {
  startDebugGame();
  Node* button = app->getController()->getTestRootLayer()->getTestEnterLayer()->getButton();
  // The position is copied before the drag. The check afterwards needs the old value, while the
  // node itself moves.
  const Vec2 start = button->getPosition();
  player.drag("btnTestEnter", "600,900");
  player.wait(0.5);
  EXPECT_FALSE(player.sees("TestHomeLayer"));
  EXPECT_NEAR(button->getPosition().y, 900, 2);
  EXPECT_NE(button->getPosition(), start);

  openMenu();
  // Collects the menu's captions in the order in which the screen lists its texts, each followed
  // by a space. Texts that are not captions of the menu are passed over.
  std::string order;
  for (const std::string& text : player.texts()) {
    for (const char* caption : kMenu) {
      if (text == caption) order += text + " ";
    }
  }
  EXPECT_EQ(order,
            "断网重启 切服务器 修改时间 游戏开关 删除文件 增减道具 弹窗特效 应用数据 骨骼动画 通讯调试 ");
  EXPECT_FALSE(player.reads("》"));
  // A margin of 10 and half a gap of 10 on the left.
  const Node* first = screen::find("TestHomeLayer/testCell");
  ASSERT_NE(first, nullptr);
  EXPECT_NEAR(first->getWorldBoundingBox().x, 15, 0.01);
  player.snapshot("debug-menu");

  // The menu is a popup like the game's, and keeps touches from the button beneath.
  player.tap("btnTestEnter");
  player.wait(0.5);
  // One popup means that the tap did not get through to the button, which would have opened a
  // second menu.
  EXPECT_EQ(app->getController()->getAlertCount(), 1U);
  player.press("btnTestClose");
  player.untilGone("TestHomeLayer");
}

// The same fixture run once for each window size given below.
class VersionLine : public DebugPanel, public testing::WithParamInterface<PixelSize> {};

TEST_P(VersionLine, StandsCentred20BelowTheTopEdgeInPlainGreyWhateverTheNotch) {
  // The size must be set before the game starts, as the screen is laid out from it.
  player.options.game.windowSize = GetParam();
  startDebugGame();
  player.dismissPopups();
  const auto* version = dynamic_cast<const Label*>(screen::find("labVersion"));
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->getString(), "版本：" + gAppMiddleMgr->getVersion());
  EXPECT_EQ(version->getFontSize(), 24);
  EXPECT_EQ(version->getTextColor(), (Color{162, 159, 159}));
  EXPECT_FALSE(version->getStyle().outline);
  const Size screenSize = gDirector->getVisibleSize();
  const Rect box = version->getWorldBoundingBox();
  // Compares the centre of the box and not its left edge, so the width of the version text doesn't
  // matter.
  EXPECT_FLOAT_EQ(box.center().x, screenSize.width / 2);
  EXPECT_FLOAT_EQ(box.center().y, screenSize.height - 20);
  // The label's holder hangs directly in the loading layer with order 1, and not among the popups.
  EXPECT_EQ(version->getParent()->getLocalZOrder(), 1);
  EXPECT_EQ(version->getParent()->getParent(), app->getController()->getLoadingRootLayer());
}

// One screen of the usual 16:9 shape and one that is much taller, 2400 / 1080 = 2.22, so the
// distance from the top is checked on both.
INSTANTIATE_TEST_SUITE_P(Screens, VersionLine, testing::Values(PixelSize{720, 1280}, PixelSize{1080, 2400}),
                         shapeName);

TEST_F(DebugPanel, TheButtonStandsGreyAtTheTopCentreOverTheDiamondCounter) {
  startDebugGame();
  player.dismissPopups();
  player.snapshot("debug-home");
  const Size screenSize = gDirector->getVisibleSize();
  const Node* button = screen::find("btnTestEnter");
  ASSERT_NE(button, nullptr);
  const Rect box = button->getWorldBoundingBox();
  // The button is 88 high and touches the top edge, so on a screen 1280 high it covers 1192 to
  // 1280.
  EXPECT_EQ(box.size(), (Size{176, 88}));
  EXPECT_FLOAT_EQ(box.x + box.width / 2, screenSize.width / 2);
  EXPECT_FLOAT_EQ(box.maxY(), screenSize.height);
  EXPECT_TRUE(box.intersects(screen::find("node_diamond")->getWorldBoundingBox()));
  EXPECT_TRUE(player.sees("btnTestEnter/ColorLayer"));
  const auto* caption = dynamic_cast<const Label*>(screen::find("btnTestEnter/text:调试"));
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->getTextColor(), (Color{51, 51, 51}));
  EXPECT_EQ(caption->getFontSize(), 34);

  // A tap on the button where it covers the diamond counter's "+" opens the menu and goes on to the "+" too.
  // A notch moves the counter down, and on a tall screen the two may not meet.
  const Rect plus = screen::find("imgAddDiamond")->getWorldBoundingBox();
  // Without an overlap there is no point that hits both, so the rest does not apply to this
  // screen.
  if (!plus.intersects(box)) return;
  // The strip that both boxes share runs from the higher of the two lower edges to the lower of
  // the two upper edges. With a counter from 1170 to 1230 and the button from 1192 to 1280 that is
  // 1192 to 1230, and the tap lands at 1211.
  const float top = std::min(plus.maxY(), box.maxY());
  const float bottom = std::max(plus.y, box.y);
  player.tap(fmt::format("{},{}", plus.x + 10, (top + bottom) / 2));
  player.wait(1);
  // Both must have opened: the button does not keep the tap from what lies beneath it.
  EXPECT_TRUE(player.sees("TestHomeLayer"));
  EXPECT_TRUE(player.reads("钻石商城"));
}

TEST_F(DebugPanel, TheConnectionDropLeavesTheMenuOpen) {
  startDebugGame();
  ASSERT_TRUE(gSocketClient->isOpen());
  openMenu();
  player.press("TestHomeLayer/text:断网重启");
  player.wait(1);
  // The connection is gone but the popups stay, unlike with the network error of the preview page,
  // which closes the panel.
  EXPECT_FALSE(gSocketClient->isOpen());
  EXPECT_TRUE(player.sees("TestHomeLayer"));
  player.dismissPopups();
}

TEST_F(DebugPanel, ItemGrantsGoThroughTheGameAndTheServer) {
  startDebugGame();
  // The balances and the number of guns before the grants. The checks below compare differences,
  // so they hold whatever the account starts with.
  const double gold = gMgr->getUserManager().getUserGold();
  const int64_t diamonds = diamondsOnServer();
  const size_t guns = gMgr->getGameManager().board().getGunDatas().size();
  openPage("增减道具");
  player.until("TestAddItemsLayer");
  player.snapshot("debug-items");
  const Node* quantity = screen::find("inputCount");
  ASSERT_NE(quantity, nullptr);
  // The group is as wide as its title, a gap of 10 and a field of 650. The title is measured on a
  // label built the same way, since its width depends on the font.
  EXPECT_EQ(quantity->getContentSize().width,
            TestLayerBase::newLabel("物品数量", 38)->getContentSize().width + 10 + 650);

  player.press("TestAddItemsLayer/text:增加金币");
  // Gold is counted on the device, so the sum is right at once. The diamonds below are granted by
  // the server and need a wait.
  EXPECT_EQ(gMgr->getUserManager().getUserGold(), gold + 10000);
  player.press("TestAddItemsLayer/text:增加钻石");
  player.wait(1);
  EXPECT_EQ(diamondsOnServer(), diamonds + 10000);
  EXPECT_EQ(gMgr->getUserManager().getUserDiamond(), diamondsOnServer());
  // The number of guns on the home screen is taken separately from the board's data, so the
  // picture and the model are both seen to grow by one.
  const size_t shown = player.gunLevels().size();
  player.press("TestAddItemsLayer/text:增加宠物");
  EXPECT_EQ(gMgr->getGameManager().board().getGunDatas().size(), guns + 1);
  EXPECT_EQ(player.gunLevels().size(), shown + 1) << "the home screen shows it at once";

  // The board goes on earning, so the balance is read in the frame of the tap.
  player.until("TestAddItemsLayer/text:金币清零");
  player.tap("TestAddItemsLayer/text:金币清零");
  player.step();
  // Not exactly 0, because the board may earn a little in the very frame that clears the balance.
  EXPECT_LT(gMgr->getUserManager().getUserGold(), 1000);
  player.wait(0.5);
  player.press("TestAddItemsLayer/text:钻石清零");
  player.wait(1);
  // The clearing has to reach the server too, and not just the label.
  EXPECT_EQ(diamondsOnServer(), 0);
}

TEST_F(DebugPanel, AGunOfTheItemPageIsNoNewGunAndDiamondsGoAsTyped) {
  startDebugGame();
  player.dismissPopups();
  const int64_t diamonds = diamondsOnServer();
  openPage("增减道具");
  player.until("TestAddItemsLayer");
  GameManager& game = gMgr->getGameManager();
  const int top = game.catalog().getMaxGunLevel();
  // The level must be above the best gun owned. Otherwise the added gun would be no new record and
  // the missing announcement would prove nothing.
  ASSERT_GT(top, game.board().getTopGunLevel());
  // Sets the whole text at once instead of typing, which would append to the number already there.
  dynamic_cast<EditBox*>(screen::find("inputLevel/input"))->setText(std::to_string(top));
  player.press("TestAddItemsLayer/text:增加宠物");
  player.wait(1);
  EXPECT_EQ(game.board().getTopGunLevel(), top);
  // The gun raises the top level but does not carry the flag of a new gun, so nothing is
  // announced.
  EXPECT_FALSE(game.board().getGunDatas().back()->newFlag);
  EXPECT_FALSE(player.sees("GotNewGunAlertLayer")) << "no announcement opens over the page";
  EXPECT_TRUE(player.sees("TestAddItemsLayer"));

  // The server takes whole diamonds only, and its refusal is shown.
  dynamic_cast<EditBox*>(screen::find("inputCount/input"))->setText("1.5");
  player.press("TestAddItemsLayer/text:增加钻石");
  player.wait(0.5);
  EXPECT_TRUE(player.reads("钻石变化处理错误(code=10)"));
  // The refused change must leave both balances as they were, the server's and the one on the
  // device.
  EXPECT_EQ(diamondsOnServer(), diamonds);
  EXPECT_EQ(gMgr->getUserManager().getUserDiamond(), diamonds);
}

TEST_F(DebugPanel, OnTheTestServerTheClockPageMovesTheGamesClock) {
  startDebugGame();
  openPage("修改时间");
  player.until("TestChangeTimeLayer");
  // The step changes the field, and the confirmation stores the difference to the real time, 86400
  // seconds for a day. The tolerance of 5 covers the time that passes during the presses.
  player.press("btnAddDay");
  player.press("btnConform");
  player.wait(0.5);
  // On the production server the offset is kept but does not act.
  EXPECT_NEAR(static_cast<double>(getValue(kTestDeltaTime)), 86400, 5);
  // Still the plain clock: the stored offset has no effect while the production server is in use.
  EXPECT_NEAR(static_cast<double>(XKTime::GetCurrentTime()), static_cast<double>(player.clock.now()), 5);
  // Two closes, one for the page and one for the menu beneath it.
  player.press("btnTestClose");
  player.press("btnTestClose");

  openPage("切服务器");
  player.until("TestChangeServerLayer");
  EXPECT_TRUE(player.reads("当前服务器：正式服"));
  player.press("btnSrv2");
  EXPECT_TRUE(player.reads("成功切入测试服"));
  player.snapshot("debug-server");
  // Switching clears the stored identity, so the next login is made as somebody new to that
  // server.
  EXPECT_EQ(getValue(kUuid), "");
  // The offset stored earlier now acts, without having been confirmed again.
  EXPECT_NEAR(static_cast<double>(XKTime::GetCurrentTime()), static_cast<double>(player.clock.now()) + 86400,
              5);

  player.press("btnTestClose");
  player.press("btnTestClose");
  openPage("修改时间");
  player.until("TestChangeTimeLayer");
  // The clock runs a day ahead, so the account made today is already in its second day.
  EXPECT_TRUE(player.reads("注册2天"));
  player.snapshot("debug-clock");
  player.press("btnReset");
  // The reset writes the offset of 0 itself and needs no confirmation.
  EXPECT_EQ(getValue(kTestDeltaTime), 0);
  EXPECT_NEAR(static_cast<double>(XKTime::GetCurrentTime()), static_cast<double>(player.clock.now()), 5);
}

TEST_F(DebugPanel, TheClockStepsMoveOnlyTheFieldAndAFieldOfNoDateStepsFromTheStartOfUnixTime) {
  startDebugGame();
  openPage("修改时间");
  player.until("TestChangeTimeLayer");
  auto* field = dynamic_cast<EditBox*>(screen::find("TestChangeTimeLayer/input"));
  ASSERT_NE(field, nullptr);
  // Two days forward and one hour back: the 2nd at 10:00 becomes the 4th at 09:00. The steps must
  // not touch the stored offset, which changes on confirmation alone.
  field->setText("2026-03-02 10:00:00");
  player.press("btnAddDay");
  player.press("btnAddDay");
  player.press("btnDesHour");
  EXPECT_EQ(field->getText(), "2026-03-04 09:00:00");
  EXPECT_EQ(getValue(kTestDeltaTime), 0);

  // A date without leading zeros and without a time is not accepted, so the confirmation stores
  // nothing.
  field->setText("2026-3-2");
  player.press("btnConform");
  EXPECT_EQ(getValue(kTestDeltaTime), 0) << "no date, no offset";
  player.press("btnAddMin");
  // Unix time starts at 08:00 on the clock that the page shows, which is eight hours ahead of UTC.
  // One minute more gives 08:01.
  EXPECT_EQ(field->getText(), "1970-01-01 08:01:00");
}

TEST_F(DebugPanel, ATimeAppliedAgainKeepsItsOffsetOnEitherServer) {
  startDebugGame();
  // The flag says whether the stored offset moves the game's clock on that server: not on the
  // first, but on the second.
  for (const auto& [server, shifts] : {std::pair{"btnSrv1", false}, {"btnSrv2", true}}) {
    SCOPED_TRACE(server);
    openPage("切服务器");
    player.press(server);
    player.press("btnTestClose");
    player.press("btnTestClose");
    openPage("修改时间");
    player.until("TestChangeTimeLayer");
    // The round before leaves its day in the store, so each round starts from a reset.
    player.press("btnReset");
    player.press("btnAddDay");
    // The offset must be measured against the real clock. Measured against the game's clock, which
    // is a day ahead on the test server after the first confirmation, the second would come to
    // about 0.
    for (int apply = 1; apply <= 2; ++apply) {
      player.press("btnConform");
      player.wait(0.5);
      EXPECT_NEAR(static_cast<double>(getValue(kTestDeltaTime)), 86400, 5) << "applied " << apply << " times";
    }
    EXPECT_NEAR(static_cast<double>(XKTime::GetCurrentTime()),
                static_cast<double>(player.clock.now()) + (shifts ? 86400 : 0), 5);
    player.press("btnTestClose");
    player.press("btnTestClose");
  }
}

TEST_F(DebugPanel, TheServerPageMarksTheServerInUseClearsTheIdentityAndShowsAFailedLogin) {
  startDebugGame();
  openPage("切服务器");
  player.until("TestChangeServerLayer");
  // The horizontal centre of a node on the screen. The mark stands over a button when the two
  // centres agree, however wide either is.
  const auto xOf = [](std::string_view name) {
    const Rect box = screen::find(name)->getWorldBoundingBox();
    return box.x + box.width / 2;
  };
  EXPECT_FLOAT_EQ(xOf("imgIndicate"), xOf("btnSrv1"));
  EXPECT_TRUE(player.reads("参数服：")) << player.textOf("labUrlInfo");
  // There must be an identity to begin with, or its absence further down would show nothing.
  ASSERT_NE(getValue(kPid), 0);

  player.press("btnSrv1");
  EXPECT_TRUE(player.reads("成功切入正式服")) << "the server in use is switched to again";
  EXPECT_TRUE(player.reads("服务器已切换，请立即重启游戏！"));
  player.wait(0.2);
  // Looks for the keys themselves, so a stored zero or empty text would not pass for a cleared
  // identity.
  EXPECT_FALSE(gUserDefaultMgr->findValueForKey(kPid));
  EXPECT_FALSE(gUserDefaultMgr->findValueForKey(kUuid));
  player.press("btnSrv2");
  EXPECT_FLOAT_EQ(xOf("imgIndicate"), xOf("btnSrv2"));

  // The failed login is sent as a message, so the page's reaction is tested without making the
  // server refuse one.
  sendMsg(kResponseAuth, {.code = 500});
  player.wait(0.1);
  EXPECT_TRUE(player.reads("切换服务器失败, code = 500"));
}

TEST_F(DebugPanel, TheChosenServerLastsForTheRunAndTheNextStartIsOnProduction) {
  startDebugGame();
  openPage("切服务器");
  player.press("btnSrv2");
  EXPECT_TRUE(gLaunch->isTestServer());
  // The choice is written to the launcher's store as well, where the check after the restart finds
  // it unchanged.
  EXPECT_EQ(AppToLaunch::getValueForKey(launch::kLaunchSrvPath), "dev");
  // Forgets the requests made so far, so the counts below belong to the next start alone.
  player.server().httpFaults().forgetRequests();
  player.restart();
  EXPECT_FALSE(gLaunch->isTestServer());
  // The new start must ask for its settings under the production path and make no request under
  // the other, although the stored choice still names it.
  EXPECT_GT(player.server().httpFaults().countRequests("/pdenv/info.json"), 0);
  EXPECT_EQ(player.server().httpFaults().countRequests("/dev/"), 0);
  EXPECT_EQ(AppToLaunch::getValueForKey(launch::kLaunchSrvPath), "dev") << "kept, though not read back";
}

TEST_F(DebugPanel, TheGameSwitchesOverrideTheOnlineParametersWhileTheyAreOn) {
  startDebugGame();
  openPage("游戏开关");
  player.until("TestParamsLayer");
  EXPECT_EQ(player.textOf("row_showTestAd/btnValue"), "否");
  player.press("row_showTestAd/btnValue");
  EXPECT_EQ(player.textOf("row_showTestAd/btnValue"), "是");
  EXPECT_FALSE(gOnlineParamMgr->getBoolValue(kConfigShowTestAd)) << "the switch is still off";
  // Pressing a row changes the stored override; this switch decides whether the game uses the
  // overrides. Both are needed before the parameter reads true.
  player.press("btnParamSwitch");
  EXPECT_TRUE(gOnlineParamMgr->getBoolValue(kConfigShowTestAd));
  player.snapshot("debug-switches");

  // The print turns the overrides off, and shows what the game sees then.
  player.press("TestParamsLayer/text:打印在线参数");
  player.until("text:showTestAd=false");
  EXPECT_TRUE(player.reads("activityDHZXId=1"));
  EXPECT_EQ(player.textOf("NormalAlertLayer/labTitle"), "获取在线参数");
  // The name of the print stands in the title and must not be repeated in the message.
  EXPECT_EQ(player.textOf("NormalAlertLayer/labMessage").find("获取在线参数"), std::string::npos);
  EXPECT_FALSE(getValue(kDebugOlineParamOpen));
  // Turning the overrides off keeps their values, so the row's setting is there when they are
  // turned on again. A missing entry would give the default of false and fail.
  EXPECT_EQ(getValue(kDebugOlineParamConfig).value("showTestAd", false), true);
}

TEST_F(DebugPanel, TheDataPageListsTheAccountAndTheAdvertisingSetUp) {
  startDebugGame();
  openPage("应用数据");
  player.until("TestDataLayer");
  player.snapshot("debug-data");
  EXPECT_TRUE(player.reads("(UUID) " + getValue(kUuid)));
  EXPECT_TRUE(player.reads("(枪支级别) 10"));
  EXPECT_TRUE(player.reads("SDK消息"));
  EXPECT_TRUE(player.reads("(红包开关参数="));

  const Size screenSize = gDirector->getVisibleSize();
  const auto* list = dynamic_cast<const GridViewLayer*>(screen::find("TestDataLayer/listData"));
  ASSERT_NE(list, nullptr);
  const Rect box = list->getWorldBoundingBox();
  // The height is the screen's less 90, but at most 1200. A screen 1280 high gives 1190, one 1600
  // high gives 1200.
  EXPECT_EQ(box.size(), (Size{700, std::min(1200.0F, screenSize.height - 90)}));
  EXPECT_FLOAT_EQ(box.x + box.width / 2, screenSize.width / 2);
  EXPECT_FLOAT_EQ(box.y + box.height / 2, screenSize.height / 2);
  // Cells are counted from 1.
  ASSERT_NE(list->getCell(1), nullptr);
  EXPECT_EQ(list->getCell(1)->getContentSize(), (Size{500, 50}));
  EXPECT_FLOAT_EQ(list->getCell(1)->getWorldBoundingBox().x, box.x) << "at the list's left";

  player.press("btnTestClose");
  player.untilGone("TestDataLayer");
}

TEST_F(DebugPanel, WipingTheSavesEndsTheGameAndTheNextStartIsAFirstOne) {
  startDebugGame();
  // A value to be wiped. It is set again just before the wipe, so that one is also pending at that
  // moment.
  setValue(kTestDeltaTime, int64_t{7});
  const std::string update = launch::getViduvaDirectory();
  // Makes a folder inside the update directory, so there is something to delete whether or not an
  // update was ever loaded.
  std::filesystem::create_directories(update + "res");
  openPage("删除文件");
  player.until("TestDeleteFileLayer");
  player.press("TestDeleteFileLayer/text:清理热更新文件夹");
  EXPECT_FALSE(std::filesystem::exists(update));
  // Cleaning the update folder alone leaves the game running, unlike the wipe of the saves below.
  EXPECT_TRUE(player.isRunning());

  // Still waiting to be saved when the folder goes.
  setValue(kTestDeltaTime, int64_t{9});
  player.press("TestDeleteFileLayer/text:清理隐藏文件夹并退出");
  ASSERT_TRUE(player.waitFor([&] { return !player.isRunning(); }, 2));
  const std::string saves = gAppMiddleMgr->device_getUserDataSavePath();
  // The folder may be gone or empty, but no file may be in it. Values still pending when the game
  // ends could otherwise be written back and undo the wipe.
  EXPECT_TRUE(!std::filesystem::exists(saves) || std::filesystem::is_empty(saves))
      << "nothing was written back";
  player.start();
  // A missing key reads as 0, so neither the 7 nor the 9 has survived.
  EXPECT_EQ(getValue(kTestDeltaTime), 0) << "the user defaults are new";
}

TEST_F(DebugPanel, PreviewsOpenTheRealPopupsAndTheNetworkErrorClearsThePanel) {
  startDebugGame();
  openPage("弹窗特效");
  player.until("TestVfxLayer");
  player.snapshot("debug-previews");
  // Counts the popups open now, the menu and the page included, so the preview shows up as exactly
  // one more.
  const size_t open = app->getController()->getAlertCount();
  player.press("TestVfxLayer/text:获得钻石");
  player.wait(1);
  EXPECT_EQ(app->getController()->getAlertCount(), open + 1);
  EXPECT_TRUE(player.reads("4098"));
  player.snapshot("debug-preview-diamonds");
  // Going back must close the preview and leave the page beneath it open, as the next press needs
  // it.
  player.back();
  player.wait(1);
  ASSERT_EQ(app->getController()->getAlertCount(), open);

  player.press("TestVfxLayer/text:网络异常");
  player.wait(1);
  EXPECT_FALSE(player.sees("TestVfxLayer"));
  EXPECT_FALSE(player.sees("TestHomeLayer"));
  // This preview acts for real: it cuts the connection and closes the panel's popups, so no page
  // is left to return to.
  EXPECT_FALSE(gSocketClient->isOpen());
  EXPECT_TRUE(player.reads("与服务器的连接已断开"));
}

TEST_F(DebugPanel, EveryPreviewOpensItsPopupAsItIsInFrontOfThePage) {
  startDebugGame();
  openPage("弹窗特效");
  player.until("TestVfxLayer");
  // A reference to the live list of popups, whose last entry is the one in front. Its size and end
  // change as previews open and close.
  const auto& open = alertRoot().getAlertArr();
  AlertLayerBase* page = open.back();
  std::vector<std::string> buttons;
  // Gathers the captions of the page's buttons in the order in which they were added, leaving out
  // the close button that the pages share.
  for (const NodePtr& child : page->getRootNode()->getChildren())
    if (const auto* button = dynamic_cast<const XKButton*>(child.get());
        button && button->getName() != "btnTestClose")
      buttons.push_back(button->getTitleForState(kNormalButtonState));
  const std::vector<std::string> table{"获得枪支", "获得金币", "获得钻石", "超级进化", "免费壹枪", "免费肆枪",
                                       "离线收益", "空中宝箱", "通关红包", "突发事件", "新人红包", "免费手机",
                                       "无门槛",   "手机碎片", "红包碎片", "网络异常"};
  EXPECT_EQ(buttons, table);
  // Leaves out the last caption, the network error. It closes the page itself, and the buttons
  // after it could not be pressed.
  for (const std::string& caption : std::vector(table.begin(), table.end() - 1)) {
    SCOPED_TRACE(caption);
    const size_t before = open.size();
    player.press(std::string("TestVfxLayer/text:") + caption);
    player.wait(0.5);
    // Has to stop the test on failure: without a new popup the last entry would be the page, and
    // hide() below would close it.
    ASSERT_EQ(open.size(), before + 1);
    AlertLayerBase* preview = open.back();
    // An equal order is enough, since the preview was added after the page.
    EXPECT_GE(preview->getLocalZOrder(), page->getLocalZOrder()) << preview->getClassName();
    EXPECT_TRUE(player.sees(preview->getClassName()));
    player.snapshot("debug-preview-" + preview->getClassName());
    if (caption == "获得枪支") {
      const auto* picture = static_cast<const Sprite*>(screen::find("GotNewGunAlertLayer/imgSprite"));
      ASSERT_NE(picture, nullptr);
      EXPECT_EQ(picture->getSpriteFrame().source, "#" + getGunName(11)) << "the sample picture";
    }
    // Pushed without the show step, whose dim is deeper.
    EXPECT_LT(preview->getBlockLayer()->getDimOpacity(), 200) << preview->getClassName();
    // Closes the preview through its own method, so the next caption starts from the page again
    // and the count holds.
    preview->hide();
    player.wait(0.5);
  }
}

/// Everything that the debug log holds so far.
std::string debugLog() {
  return debugLogIn(gAppMiddleMgr->device_getUserDataSavePath());
}

TEST_F(DebugPanel, TheSkeletonViewerLogsEachEventOfItsFigureWithThePetId) {
  startDebugGame();
  openPage("骨骼动画");
  player.until("TestSpineLayer");
  // The figure blinks once a round of "idle".
  player.wait(1.5);
  EXPECT_THAT(debugLog(), testing::HasSubstr("spine event blink of pet 1"));

  // The field already holds "1", so the typed "2" makes it 12.
  player.tap("petPicker/input");
  player.type("2");
  player.wait(0.5);
  const GunConfig* gun = gMgr->getGameManager().catalog().getGunConfig(12);
  ASSERT_NE(gun, nullptr);
  player.press("TestSpineLayer/shot_s");
  // The log names the gun's picture id, and not the 12 that was typed to choose it.
  EXPECT_THAT(debugLog(), testing::HasSubstr(fmt::format("spine event hit of pet {}", gun->picId)));
}

TEST_F(DebugPanel, TheSkeletonPagePlaysEachActionAndPicksAPetByLevel) {
  startDebugGame();
  openPage("骨骼动画");
  player.until("TestSpineLayer");
  // Looks the figure up anew at each call, because choosing another pet replaces the node. A
  // pointer kept from before may be compared but not used.
  const auto viewer = [] { return static_cast<Skeleton*>(screen::find("TestSpineLayer/viewer")); };
  ASSERT_NE(viewer(), nullptr);
  EXPECT_EQ(viewer()->getAnimationName(), "idle");
  for (const char* action : {"appear_l", "appear_r", "appear_s", "disappear_l", "disappear_r", "disappear_s",
                             "shot_l", "shot_r", "shot_s"}) {
    // The animation's name is read right after the press, before a short action can end and give
    // way to another.
    player.press(std::string("TestSpineLayer/") + action);
    EXPECT_EQ(viewer()->getAnimationName(), action);
  }
  player.snapshot("debug-spine");

  const Skeleton* before = viewer();
  // Typed: "1" becomes "12".
  player.tap("petPicker/input");
  player.type("2");
  player.wait(0.5);
  const GunConfig* gun = gMgr->getGameManager().catalog().getGunConfig(12);
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(player.textOf("petPicker/labPickName"), gun->name);
  EXPECT_NE(viewer(), before) << "a new pet rebuilds the figure";
  EXPECT_EQ(viewer()->getAnimationName(), "idle");
  // An id that no gun has leaves the name and the figure alone.
  const Skeleton* twelve = viewer();
  // The field now reads 129, which belongs to no gun. The page keeps what it shows instead of
  // clearing it.
  player.type("9");
  player.wait(0.5);
  EXPECT_EQ(player.textOf("petPicker/labPickName"), gun->name);
  EXPECT_EQ(viewer(), twelve);

  // Picked from the grid.
  player.press("petPicker/btnPick");
  player.until("TestPickerLayer");
  player.snapshot("debug-picker");
  // The grid lists guns by name, while the field takes the id of the one picked.
  player.press("TestPickerLayer/text:" + gMgr->getGameManager().catalog().getGunConfig(3)->name);
  player.untilGone("TestPickerLayer");
  EXPECT_EQ(player.textOf("petPicker/input"), "3");
  EXPECT_NE(viewer(), twelve);
}

// No menu row opens the stored-value pages; they are built by the module name that a row would give.
TEST_F(DebugPanel, TheStoredValuePageTypesWhatItStoresAndTheGameReadsIt) {
  startDebugGame();
  pushPage("存储数据", "TestNormalValueLayer");
  player.until("TestUserDefaultLayer");
  player.snapshot("debug-values");
  EXPECT_EQ(player.textOf("row_testNetDelay/inputValue"), "0");
  EXPECT_EQ(player.textOf("row_isShowFPS/btnValue"), "否");
  // Each title ends at the middle of its row.
  const Node* row = screen::find("row_homeBtnMaxCount");
  const Node* title = screen::find("row_homeBtnMaxCount/labTitle");
  ASSERT_TRUE(row && title);
  // The right edge of the title meets the middle of the row, so titles of different lengths line
  // up against their values.
  EXPECT_NEAR(title->getWorldBoundingBox().maxX(),
              row->getWorldBoundingBox().x + row->getContentSize().width / 2, 0.5);

  // Typed behind the "0" already there, the "5" is read as the number 5. The "a" after it makes a
  // text that is no number.
  player.tap("row_testNetDelay/inputValue");
  player.type("5");
  EXPECT_EQ(getValue(kNetDelay), 5);
  player.type("a");
  // Read as Json with null as the default, since a missing number would come back as a plain
  // number and hide that nothing is stored.
  EXPECT_TRUE(getValue(StoreKey<Json>{"testNetDelay"}, Json()).is_null())
      << "what is not a number stores nothing";

  player.press("row_isShowFPS/btnValue");
  EXPECT_TRUE(getValue(kIsShowFPS));
  EXPECT_EQ(player.textOf("row_isShowFPS/btnValue"), "是");
}

TEST_F(DebugPanel, TheFrameRateSwitchShowsTheFigureAtOnceAndInEveryStartOfADebugBuild) {
  startDebugGame();
  EXPECT_FALSE(gEngine->isDisplayStats());
  pushPage("存储数据", "TestNormalValueLayer");
  // Pressed three times in all: on, off and on again. The last press leaves the switch on for the
  // restart below.
  player.press("row_isShowFPS/btnValue");
  EXPECT_TRUE(gEngine->isDisplayStats());
  player.press("row_isShowFPS/btnValue");
  EXPECT_FALSE(gEngine->isDisplayStats());
  player.press("row_isShowFPS/btnValue");

  player.restart();
  EXPECT_TRUE(gEngine->isDisplayStats());
  player.wait(1);
  player.snapshot("debug-fps");

  player.isRelease = true;
  player.restart();
  // The stored switch is still on in the release game, so the figure is held back by the kind of
  // build and not by a lost setting.
  EXPECT_TRUE(getValue(kIsShowFPS));
  EXPECT_FALSE(gEngine->isDisplayStats());
}

TEST_F(DebugPanel, TheStoredChannelGoesIntoTheLaunchersStoreToo) {
  startDebugGame();
  pushPage("存储数据", "TestCommonUserDefaultLayer");
  player.until("TestUserDefaultLayer");
  player.tap("row_debugChannelId/inputValue");
  // Removes the single digit in the field, so the typed "5" is the whole number.
  player.key(Key::kBackspace);
  player.type("5");
  EXPECT_EQ(getValue(kDebugChannelId), 5);
  // The launcher has a store of its own under the same key name, and it must hold the same channel
  // as the game's.
  EXPECT_EQ(AppToLaunch::getValueForKey(StoreKey<int>{"debugChannelId"}), 5);
  player.type("x");
  EXPECT_FALSE(gLaunchMgr->getUserDefaultManager().findValueForKey(StoreKey<Json>{"debugChannelId"}))
      << "what is not a number is no channel in either store";
}

TEST_F(DebugPanel, TheLongParameterPageCanSwitchTheAdvertisementsOff) {
  startDebugGame();
  pushPage("在线参数", "TestOnlineParamsLayer");
  player.until("TestParamsLayer");
  EXPECT_EQ(player.textOf("row_adOpen/btnValue"), "是");
  player.press("row_adOpen/btnValue");
  // The row says off, but the game goes on seeing the advertisements as on until the overrides are
  // switched on.
  EXPECT_TRUE(gOnlineParamMgr->getBoolValue(kConfigAdOpen));
  player.press("btnParamSwitch");
  EXPECT_FALSE(gOnlineParamMgr->getBoolValue(kConfigAdOpen));
}

TEST_F(DebugPanel, TheWeightedDrawLabCountsEachCategory) {
  startDebugGame();
  pushPage("权重", "TestQuanzhongLayer");
  player.until("TestQuanzhongLayer");
  // One press makes 1000 draws, enough for the differences between the weights to show.
  player.press("TestQuanzhongLayer/text:选择1000次");
  int total = 0;
  std::vector<int> counts;
  for (int category = 1; category <= 5; ++category) {
    const std::string text = player.textOf("result" + std::to_string(category));
    // Checks the form before the number is cut out. For "x 734次" the text from the third character
    // on is "734次", and std::stoi stops at the first character that is no digit.
    ASSERT_TRUE(text.starts_with("x ") && text.ends_with("次")) << text;
    counts.push_back(std::stoi(text.substr(2)));
    total += counts.back();
  }
  // Each draw falls into exactly one of the five categories, so the counts add up to the number of
  // draws.
  EXPECT_EQ(total, 1000);
  // The list starts at 0, so this is category 2, which takes well over half of the draws. Category
  // 1 comes up at least once, and categories 4 and 5 not at all.
  EXPECT_GT(counts[1], 600);
  EXPECT_GT(counts[0], 0);
  EXPECT_EQ(counts[3] + counts[4], 0);
}

TEST_F(DebugPanel, TheToastLabCountsItsToastsAndSwitchesTheToastsOfFailedReplies) {
  startDebugGame();
  pushPage("Toast", "TestToastLayer");
  player.until("TestToastLayer");
  // Two presses, and the second toast carries the number 2, so the count belongs to the page and
  // goes up with each press.
  player.press("TestToastLayer/text:显示Toast");
  player.press("TestToastLayer/text:显示Toast");
  EXPECT_TRUE(player.reads("回归顶起 2"));

  EXPECT_EQ(player.textOf("labDebugToast"), "否");
  player.press("TestToastLayer/text:显示调试包Toast");
  EXPECT_EQ(player.textOf("labDebugToast"), "是");
  // Makes the server answer the next change of diamonds with code 44. With the switch on, the
  // toast names both the message and that code.
  player.server().game().faults().add({.message = "UpdateDiamond", .code = 44});
  ASSERT_TRUE(gMgr->getUserManager().requestChangeDiamond(PositionId::kDebugAddDiamond, 1));
  player.until("text:调试错误码 UpdateDiamond(44)", 5);
}

TEST_F(DebugPanel, TheLauncherPageSetsOnlyAnAcceptedChannelAndOnlyOnTheTestServer) {
  startDebugGame();
  // Opens the page afresh and puts the caret in the channel's field, so that a test can go on
  // typing at once.
  const auto openLauncherPage = [&] {
    pushPage("启动数据", "TestLaunchDataValueLayer");
    player.until("TestLaunchDataValueLayer");
    player.tap("row_debugChannelId/inputValue");
  };
  openLauncherPage();
  player.type("7");
  EXPECT_EQ(getValue(kDebugChannelId), 0) << "not on the production server";
  player.press("btnTestClose");

  openPage("切服务器");
  player.press("btnSrv2");
  // One close for the server page and one for the menu, so the launcher page is then pushed over
  // the game alone.
  player.press("btnTestClose");
  player.press("btnTestClose");
  openLauncherPage();
  player.type("7");
  EXPECT_EQ(getValue(kDebugChannelId), 7);
  // An accepted channel goes into the game's store and the launcher's alike.
  EXPECT_EQ(AppToLaunch::getValueForKey(StoreKey<int>{"debugChannelId"}), 7);
  // The field reads 73 after this key. The number is refused and the 7 stored before it stays.
  player.type("3");
  EXPECT_EQ(getValue(kDebugChannelId), 7) << "73 is no channel of ours";
}

TEST_F(DebugPanel, TheButtonShowcaseShowsEveryStyleWithItsSizes) {
  startDebugGame();
  pushPage("按钮", "public.TestButtonLayer");
  player.until("TestButtonLayer");
  player.wait(0.5);
  player.snapshot("debug-buttons");
  int captions = 0;
  for (const std::string& text : player.texts())
    captions += text.find("个空格。宽") != std::string::npos ? 1 : 0;
  // Four captions of each style speak of spaces. With the one that gives the id, each style takes
  // five cells, which the loop below goes through.
  EXPECT_EQ(captions, 4 * static_cast<int>(BottonConfig.size()));
  EXPECT_TRUE(player.reads("id。宽"));

  // Cells are a fifth of the screen wide, and each style keeps the size that its caption gives.
  const auto* grid = static_cast<GridViewLayer*>(screen::find("gridButtons"));
  ASSERT_NE(grid, nullptr);
  EXPECT_FLOAT_EQ(grid->getContentSize().height, gDirector->getVisibleSize().height);
  for (int index = 1; index <= 5 * static_cast<int>(BottonConfig.size()); ++index) {
    const Node* cell = grid->getCell(index);
    ASSERT_NE(cell, nullptr) << index;
    EXPECT_FLOAT_EQ(cell->getContentSize().width, gDirector->getVisibleSize().width / 5) << index;
    // A scale of 1 means that no button was shrunk to fit its cell, so the size shown is the
    // style's own.
    for (const NodePtr& child : cell->getChildren()) EXPECT_FLOAT_EQ(child->getScale(), 1) << index;
  }
  player.press("TestButtonLayer/btnTestClose");
  player.untilGone("TestButtonLayer");
}

TEST_F(DebugPanel, TheAreaPickerNamesTheChosenPlaceAndItsConfirmationHidesThePage) {
  startDebugGame();
  // No menu row opens the showcase pages; a row naming one would.
  pushPage("地区选择", "public.TestAddressLayer");
  player.until("TestAddressLayer/areaSelect");
  player.wait(0.5);
  EXPECT_EQ(player.textOf("labArea"), "全国");
  // Choosing a province also chooses a city in it, so the label names both before the second list
  // is touched.
  player.press("listProvince/text:广东省");
  EXPECT_EQ(player.textOf("labArea"), "广东省 广州市");
  // Another city of the same province changes the second half of the label and leaves the first
  // alone.
  player.press("listCity/text:深圳市");
  EXPECT_EQ(player.textOf("labArea"), "广东省 深圳市");
  player.snapshot("debug-area");

  player.press("areaSelect/btnConfirm");
  EXPECT_FALSE(player.sees("TestAddressLayer"));
  EXPECT_FALSE(player.reads("广东省 深圳市")) << "the page only hides; it names the place nowhere";
}

TEST_F(DebugPanel, TheGridShowcaseScrollsBothGridsToTheMiddleCell) {
  startDebugGame();
  pushPage("列表", "public.TestGridLayer");
  player.until("TestGridLayer");
  player.wait(0.5);
  player.snapshot("debug-grids");
  auto* sideways = static_cast<GridViewLayer*>(screen::find("gridSideways"));
  ASSERT_NE(sideways, nullptr);
  // The cells must exist before they are measured, and with a fiftieth one cell 25 is far enough
  // from either end to be brought to the middle.
  ASSERT_NE(sideways->getCell(25), nullptr);
  ASSERT_NE(sideways->getCell(50), nullptr);
  // Cell 25 is brought to the middle of the view, so cell 1 has gone off to the left.
  const Rect view = sideways->getWorldBoundingBox();
  const Vec2 middle = sideways->getCell(25)->getWorldBoundingBox().center();
  // Half a cell or so of leeway is allowed, since the middle of the view need not fall on the
  // middle of a cell.
  EXPECT_NEAR(middle.x, view.center().x, 60);
  EXPECT_LT(sideways->getCell(1)->getWorldBoundingBox().x, view.x);
}

TEST_F(DebugPanel, TheCurvePageDragsOnlyTheSquareUnderTheFingerAndMeasuresFromTheStart) {
  startDebugGame();
  pushPage("贝塞尔", "public.TestBezierLayer");
  player.until("TestBezierLayer");
  // The first line gives the points as distances from the start, the next one as shares of the way
  // to the end. With the end at (-400, 400), the point (-400, 0) becomes (1.00, 0.00) and (0, 400)
  // becomes (0.00, 1.00).
  EXPECT_TRUE(player.reads("p1:(-400.0, 0.0); p2:(0.0, 400.0); end:(-400.0, 400.0)"));
  EXPECT_TRUE(player.reads("p1:(1.00, 0.00); p2:(0.00, 1.00); end:(1.00, 1.00)"));
  EXPECT_FLOAT_EQ(screen::find("labCurve")->getScale(), 1) << "at its size 24, however long its lines";

  const Node* control = screen::find("TestBezierLayer/point2");
  const Vec2 before = control->getPosition();
  const Vec2 centre = control->getWorldBoundingBox().center();
  // The finger starts at the square's centre and goes 40 right and 100 down. The point was 0 and
  // 400 away from the start, so it then reads (40, 300).
  player.drag("TestBezierLayer/point2", fmt::format("{},{}", centre.x + 40, centre.y - 100));
  player.wait(0.5);
  EXPECT_NEAR(control->getPosition().x, before.x + 40, 2);
  EXPECT_NEAR(control->getPosition().y, before.y - 100, 2);
  EXPECT_TRUE(player.reads("p2:(40.0, 300.0)"));
  player.snapshot("debug-curve");

  // A drag that begins beside the squares moves none of them.
  std::vector<Vec2> squares;
  // Notes where the four squares stand after the first drag. The loop at the end goes through the
  // same names in the same order, which ties each square to its entry.
  for (const char* name : {"point1", "point2", "pointStart", "pointEnd"})
    squares.push_back(screen::find(std::string("TestBezierLayer/") + name)->getPosition());
  player.drag("360,700", "500,500");
  player.wait(0.5);
  size_t i = 0;
  for (const char* name : {"point1", "point2", "pointStart", "pointEnd"})
    EXPECT_EQ(screen::find(std::string("TestBezierLayer/") + name)->getPosition(), squares[i++]) << name;
}

TEST_F(DebugPanel, TheNetworkImagePageLoadsItsPictureOnceForBothImages) {
  startDebugGame();
  pushPage("网络图片", "public.TestNetImageLayer");
  player.until("TestNetImageLayer");
  const auto* alone = static_cast<NetImage*>(screen::find("TestNetImageLayer/imageAlone"));
  const auto* standIn = static_cast<NetImage*>(screen::find("TestNetImageLayer/imageWithStandIn"));
  ASSERT_TRUE(alone && standIn);
  EXPECT_TRUE(standIn->getDefaultSpriteFrame().has_value());
  EXPECT_NE(gSpriteFrames->getSpriteFrame("btn_label_a1_juhuang.png"), nullptr)
      << "the orange plate stands in";
  // The picture comes over the network, so there may be no sprite at all for a while. Its size is
  // read once it is visible.
  ASSERT_TRUE(
      player.waitFor([&] { return alone->getSprite() != nullptr && alone->getSprite()->isVisible(); }, 5));
  player.wait(0.5);
  player.snapshot("debug-net-images");
  // Two images ask for the same picture, and one request has to serve both.
  EXPECT_EQ(player.server().httpFaults().countRequests("share_icon.png"), 1);
  // The picture is fitted to a height of 100, whatever its own size.
  EXPECT_FLOAT_EQ(alone->getSprite()->getBoundingBox().height, 100);
}

TEST_F(DebugPanel, TheMessageBrowserWrapsBothWaysAndItsPopupsStayOpen) {
  startDebugGame();
  pushPage("弹框", "public.TestAlertLayer");
  player.until("TestAlertLayer");
  const auto shownId = [&] { return player.textOf("alertPicker/input"); };
  EXPECT_EQ(shownId(), "1");
  const Node* barNode = screen::find("TestAlertLayer/pnlBar");
  ASSERT_NE(barNode, nullptr);
  const Rect bar = barNode->getWorldBoundingBox();
  EXPECT_FLOAT_EQ(bar.height, 80);
  EXPECT_FLOAT_EQ(bar.maxY(), gDirector->getVisibleSize().height - 66);
  EXPECT_NE(gSpriteFrames->getSpriteFrame("btn_label_a1_juhuang.png"), nullptr)
      << "the bag's sheet is loaded";
  EXPECT_TRUE(player.reads("确定要退出游戏吗"));
  EXPECT_EQ(player.textOf("alertPicker/labPickName"), "1") << "a row has no name but its id";
  // Going back from the first message leads round to the last, 99, and going on from there leads
  // to 1 again.
  player.press("TestAlertLayer/text:上一个");
  EXPECT_EQ(shownId(), "99");
  EXPECT_EQ(player.textOf("alertPicker/labPickName"), "99");
  EXPECT_TRUE(player.reads("看完视频才能领取奖励"));
  player.snapshot("debug-messages");
  player.press("TestAlertLayer/text:下一个");
  EXPECT_EQ(shownId(), "1");

  // The message shown asks whether to quit. Its right button must neither close the preview nor
  // end the game.
  player.press("alertPreview/btnRight");
  player.wait(0.5);
  EXPECT_TRUE(player.reads("确定要退出游戏吗")) << "its buttons leave it open";
  EXPECT_TRUE(player.isRunning());

  player.press("TestAlertLayer/text:自动");
  player.wait(1);
  // A tap and one step, so the id is read in the frame that stops the browsing. How far it got is
  // not fixed; it must have left 1 and must then stand still.
  player.tap("TestAlertLayer/text:停止");
  player.step();
  const std::string stopped = shownId();
  EXPECT_NE(stopped, "1");
  player.wait(1.5);
  EXPECT_EQ(shownId(), stopped);
}

TEST_F(DebugPanel, EachTapOnTheFallingGoldStartsOneMoreThatRemovesItselfWhenItLies) {
  startDebugGame();
  pushPage("掉落金币", "public.TestGoldDropAnimateNode");
  player.until("TestGoldDropLayer");
  // Counts the falling heaps among the neighbours of the page's first field, by name, so fields
  // and buttons are not counted.
  const auto drops = [] {
    int count = 0;
    for (const NodePtr& child : screen::find("TestGoldDropLayer/field1")->getParent()->getChildren())
      count += child->getName() == "goldDrop" ? 1 : 0;
    return count;
  };
  // The count is read as typed: 50 becomes 500.
  player.tap("field1/inputBox");
  player.type("0");
  player.tap("TestGoldDropLayer/btnPlay");
  player.wait(0.3);
  // Pressed again while the first heap is still falling: the second must join it and not replace
  // it.
  player.tap("TestGoldDropLayer/btnPlay");
  player.wait(0.3);
  EXPECT_EQ(drops(), 2);
  // A heap has one child for each coin, so the 500 coins typed above are all there.
  EXPECT_EQ(screen::find("goldDrop")->getChildren().size(), 500U);
  player.snapshot("debug-gold-drop");
  // The longest fall is 2.5 s.
  player.wait(3);
  EXPECT_EQ(drops(), 0);
}

TEST_F(DebugPanel, ThePushPageAndThePasteboardPageReportTheDesktopsRefusals) {
  startDebugGame();
  // Pushes the page and waits for it, so that its lists have been asked for by the time the labels
  // are read.
  const auto openPush = [&] {
    pushPage("推送", "TestPushLayer");
    player.until("TestPushLayer");
  };
  openPush();
  player.wait(0.5);
  // The lists were asked for before the page listened.
  EXPECT_EQ(player.textOf("labTags"), "已有普通标签：无");
  EXPECT_EQ(player.textOf("labWeightedTags"), "已有权重标签：无");
  player.snapshot("debug-push");
  // Each example shows whole: beside its field and buttons where the screen has room for it, else under them.
  const Size screenSize = gDirector->getVisibleSize();
  // Pairs each group of fields with its example text. The delete button marks the right end of the
  // group.
  for (const auto& [group, hint] :
       {std::pair{"groupTags", "labTagsHint"}, std::pair{"groupWeightedTags", "labWeightedTagsHint"}}) {
    const Node* buttons = screen::find(std::string(group) + "/text:删除");
    const Node* shown = screen::find(hint);
    ASSERT_TRUE(buttons && shown) << hint;
    const Rect row = screen::find(group)->getWorldBoundingBox();
    const Rect example = shown->getWorldBoundingBox();
    EXPECT_LE(example.maxX(), screenSize.width) << hint;
    // An example that starts to the right of the last button must be level with the row. Otherwise
    // its top must be at or below the row's bottom edge, as y grows upwards.
    if (example.x > buttons->getWorldBoundingBox().maxX()) {
      EXPECT_NEAR(example.center().y, row.center().y, 1) << hint;
    } else {
      EXPECT_LE(example.maxY(), row.y) << hint;
    }
  }
  // So does the token's refusal, over as many lines as its field needs.
  const auto* tokenField = dynamic_cast<const EditBox*>(screen::find("groupToken/input"));
  ASSERT_NE(tokenField, nullptr);
  // Finds the first label in a node or beneath it, depth first. A field keeps its text among its
  // parts, so both the parts and the children are searched. The type is written out as
  // std::function because the lambda calls itself.
  std::function<const Label*(const Node&)> textOf = [&](const Node& node) -> const Label* {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return label;
    for (const auto* nodes : {&node.getParts(), &node.getChildren()}) {
      for (const NodePtr& child : *nodes) {
        if (const Label* found = textOf(*child)) return found;
      }
    }
    return nullptr;
  };
  const Label* tokenText = textOf(*tokenField);
  ASSERT_NE(tokenText, nullptr);
  const Rect fieldBox = tokenField->getWorldBoundingBox();
  const Rect textBox = tokenText->getWorldBoundingBox();
  // The text has to lie inside the field on all four sides, so a long message must wrap instead of
  // running out.
  EXPECT_GE(textBox.x, fieldBox.x);
  EXPECT_LE(textBox.maxX(), fieldBox.maxX());
  EXPECT_GE(textBox.y, fieldBox.y);
  EXPECT_LE(textBox.maxY(), fieldBox.maxY());

  // With nothing typed the page refuses by itself and asks for a tag.
  player.press("groupTags/text:添加");
  EXPECT_TRUE(player.reads("请先输入标签"));
  player.tap("groupTags/input");
  player.type("vip");
  player.press("groupTags/text:添加");
  EXPECT_TRUE(player.reads("添加普通标签失败"));
  // The label changes its wording once an answer has come: here it is the refusal, shown in place
  // of a list.
  EXPECT_EQ(player.textOf("labTags"), "普通标签列表：设备不支持");
  player.tap("groupWeightedTags/input");
  player.type("vip=10");
  player.press("groupWeightedTags/text:删除");
  EXPECT_EQ(player.textOf("labWeightedTags"), "标签权重列表：设备不支持");

  player.tap("inputDelay/input");
  player.type("x");
  player.press("TestPushLayer/text:推送本地消息");
  // The desktop schedules no notifications.
  EXPECT_TRUE(player.reads("推送本地消息失败"));

  // The desktop has no pasteboard: what the token's button copies, the pasteboard page doesn't find.
  const std::string token = static_cast<EditBox*>(screen::find("groupToken/input"))->getText();
  EXPECT_EQ(token, "注册PushSDK失败，无法获取设备码") << "the desktop has no push service";
  // The typing box is 4 narrower than its frame, and the frame takes the width that the title and
  // buttons leave, the screen's less 465.
  EXPECT_FLOAT_EQ(tokenField->getContentSize().width + 4, screenSize.width - 465);
  // Presses copy although it can't succeed here; the paste on the next page then shows that
  // nothing arrived.
  player.press("groupToken/text:复制");
  player.press("btnTestClose");
  pushPage("粘贴板", "TestPasteboardLayer");
  player.until("TestPasteboardLayer");
  player.press("TestPasteboardLayer/text:粘贴板的文字到上面展示");
  // Pasting from nothing gives an empty text and still reports that it is done, while copying
  // reports a failure.
  EXPECT_EQ(player.textOf("labPasted"), "");
  EXPECT_TRUE(player.reads("粘贴完成！"));
  player.press("TestPasteboardLayer/text:拷贝上面的文字到粘贴板");
  EXPECT_TRUE(player.reads("拷贝失败！"));
  player.snapshot("debug-pasteboard");
}

TEST_F(DebugPanel, TheGunNamePageListsEveryGunInOrder) {
  startDebugGame();
  pushPage("枪名", "TestFontLayer");
  player.until("TestFontLayer");
  player.snapshot("debug-gun-names");
  // Builds the expected list in the catalog's order, one gun to a line with " []" behind its name.
  // The line break goes before each name but the first, so there is none at the end.
  std::string expected;
  for (const GunConfig& gun : gMgr->getGameManager().catalog().getGunConfigs())
    expected += (expected.empty() ? "" : "\r\n") + gun.name + " []";
  // Looks for the label inside the named node, since other nodes on the screen may use the same
  // label name.
  const auto* names = static_cast<Label*>(screen::find("gunNames")->findDescendant("labNames"));
  ASSERT_NE(names, nullptr);
  EXPECT_EQ(names->getString(), expected);
}

TEST_F(DebugPanel, TheDevicePageShowsTheBridgesDataAndItsCloseUncoversTheButtons) {
  startDebugGame();
  pushPage("设备", "TestMiddleDeviceLayer");
  player.until("TestMiddleDeviceLayer");
  // The box with the device's data opens together with the page, without a press.
  player.until("deviceData");
  EXPECT_EQ(player.textOf("deviceData/labTitle"), "基础数据");
  EXPECT_FALSE(player.sees("deviceData/imgTitle"));
  const auto* message = static_cast<const Label*>(screen::find("deviceData/labMessage"));
  ASSERT_NE(message, nullptr);
  // The message begins with an empty line and a fixed order of entries. The values after these
  // depend on the machine, so they are looked for by name.
  EXPECT_TRUE(message->getString().starts_with("\nchannelId=997\nIMEI=")) << message->getString();
  EXPECT_TRUE(player.reads("uuid=" + gAppMiddleMgr->device_getUUID()));
  EXPECT_TRUE(player.reads("userDataSavePath="));
  player.snapshot("debug-device");
  // Closes the box and not the page beneath it, whose buttons it covered.
  player.press("deviceData/btnClose");
  player.untilGone("deviceData");
  EXPECT_TRUE(player.sees("TestMiddleDeviceLayer")) << "the page stays";
  // There is no result to read on the desktop. The two presses show that the buttons can be
  // reached again and that their actions leave the game running.
  player.press("TestMiddleDeviceLayer/text:拨打电话（ID100万，10086）");
  player.press("TestMiddleDeviceLayer/text:震动（记得开启震动）");
}

TEST_F(DebugPanel, TheConnectionPageSendsSingleStepsOfTheLogin) {
  startDebugGame();
  // The login at the start has already sent these messages, so they are forgotten before the
  // single steps are counted.
  player.server().game().faults().forgetRequests();
  openPage("通讯调试");
  player.until("TestConnectLayer");
  player.press("TestConnectLayer/text:授权登录");
  // The login must be answered before the data is asked for, so the second step waits for the
  // first.
  player.wait(2);
  player.press("TestConnectLayer/text:下载数据");
  player.wait(1);
  const auto& faults = player.server().game().faults();
  // Two presses make four kinds of request, one of each. A second one of any kind would mean that
  // a step had set off the whole login again.
  EXPECT_EQ(faults.countRequests("Auth"), 1);
  EXPECT_EQ(faults.countRequests("Switch"), 1);
  EXPECT_EQ(faults.countRequests("FetchData"), 1);
  EXPECT_EQ(faults.countRequests("FetchClientExtData"), 1);
}

}  // namespace
}  // namespace sg
