/*
 * Drives scene controllers on a running stage and checks how they answer keys, popups, messages
 * and changes of network. Some tests use the controller of the scene that the fixture provides;
 * others first switch to a recording scene, whose controller counts calls instead of acting on
 * them. Input and messages go in through `player` and `sendMsg`, and time moves on by the player's
 * steps and waits.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/configs/EventConfig.h"
#include "app/controllers/protocals/SceneProtocal.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/login/LoginManager.h"
#include "app/models/marquee/MarqueeManager.h"
#include "app/models/user/UserManager.h"
#include "app/network/NetCode.h"
#include "app/utils/Log.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/LoadingRootLayer.h"
#include "app/views/alert/reward/RewardPopups.h"
#include "engine/anim/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "support/BlankStage.h"
#include "support/EngineFixture.h"

namespace sg {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

// Counts reloads in place of doing them, so a test can tell how often the controller asked for
// one.
struct ProfileCountingLayer : SceneRootLayer {
  using SceneRootLayer::SceneRootLayer;
  void reloadProfile() override { ++reloads; }
  int reloads = 0;
};

// Stands in for a real scene's controller. The using-declarations make the handlers callable from
// a test, and the overrides note each call without passing it on to the base.
struct RecordingController : ControllerBase {
  using ControllerBase::handleBagInfo;
  using ControllerBase::handleDidResponseSelfInfo;
  using ControllerBase::handleDidResponseUserInfo;
  using ControllerBase::handleHeadChange;

  std::shared_ptr<SceneRootLayer> initSceneRootLayer() override {
    return create<ProfileCountingLayer>(*this);
  }
  void backOnClicked() override { ++backs; }
  void showStartAlert(int reason) override { startReasons.push_back(reason); }
  // The cast relies on `initSceneRootLayer` above having made the layer.
  int profileReloads() const { return static_cast<ProfileCountingLayer*>(getSceneRootLayer())->reloads; }

  int backs = 0;
  std::vector<int> startReasons;
};

struct RecordingScene : SceneBase {
  std::shared_ptr<ControllerBase> initController() override { return create<RecordingController>(); }
};

class Controller : public BlankStage {
 protected:
  // Replaces the running scene and steps once, so that the new one is current when `controller()`
  // is asked. The cast holds only because `RecordingScene` makes a `RecordingController`.
  RecordingController& enterRecordingScene() {
    gDirector->replaceScene(create<RecordingScene>());
    player.step();
    return static_cast<RecordingController&>(controller());
  }
};

TEST_F(Controller, GetsTheBackKeyLastAndNotJustAfterEnteringOrReturning) {
  RecordingController& recorder = enterRecordingScene();
  // Too soon after entering, so this press is dropped.
  player.back();
  player.wait(2);
  alertRoot().showExit();
  // The exit popup is open and takes this press; only the next one reaches the controller.
  player.back();
  EXPECT_EQ(recorder.backs, 0);
  player.back();
  EXPECT_EQ(recorder.backs, 1);

  player.background(10);
  // Only 0.2 seconds after the return from the background, so the press is dropped as it was after
  // entering, and the count stays at 1.
  player.wait(0.2);
  player.back();
  EXPECT_EQ(recorder.backs, 1);
}

TEST_F(Controller, TheMenusBackButtonIsTheScenesOwnBackAtOnce) {
  RecordingController& recorder = enterRecordingScene();
  // Called with no wait after entering: the pause that holds off the back key does not apply to
  // the button.
  recorder.sceneMenuDidClickedBack();
  EXPECT_EQ(recorder.backs, 1);
}

TEST_F(Controller, WritesItsLifeAndItsAnswersInTheLog) {
  const TempDir folder;
  {
    // The log lives only in this block, so it is closed before its files are read below.
    const AppLog log(folder.path());
    RecordingController& recorder = enterRecordingScene();
    player.back();
    recorder.reloadView();
    sendMsg(kResponseMarqueeInfo, {.code = NetCode::OK});
    recorder.setDidShowWebView(true);
    // Leaving the scene brings the `onExit` and `onCleanup` lines. From here on `recorder` must
    // not be used.
    app->enterScene(SceneId::kHome);
    player.until("HomeScene");
  }
  std::ostringstream lines;
  for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
    // Whatever files begin with `app_` are read as one text, in no fixed order, so the checks
    // below look only for the presence of each line.
    if (file.path().filename().string().starts_with("app_")) lines << std::ifstream(file.path()).rdbuf();
  }
  for (const char* line :
       {"***** RecordingController:ctor *****", "***** RecordingController:onEnter *****",
        "ControllerBase:initVersionRootLayer", "ControllerBase:reloadProfile",
        "ControllerBase:didClickedBackKey", "ControllerBase:reloadView",
        "***** ControllerBase:handleMarqueeInfo *****", "ControllerBase:setDidShowWebView true",
        "***** RecordingController:onExit *****", "***** RecordingController:onCleanup *****"}) {
    EXPECT_NE(lines.str().find(line), std::string::npos) << line;
  }
}

TEST_F(Controller, ShakesThroughItsStrengthenedPointsBackToWhereItStands) {
  ControllerBase& shaken = controller();
  // A slow move, 1 unit in each 0.1 seconds, is under way when the shake begins. If it went on,
  // the positions below would be off by that much.
  shaken.runAction(moveBy(10, {100, 0}));
  // Four points make three steps of 0.1 seconds in a time of 0.3. At strength 1 an offset of 5 is
  // expected to arrive as 10, so the stops are (10, 0), (10, 10) and (0, 0).
  shaken.shakeAction({.time = 0.3, .strength = 1, .offPosList = {{0, 0}, {5, 0}, {5, 5}, {0, 0}}});
  player.wait(0.1);
  EXPECT_THAT(shaken.getPosition(), IsAt(10, 0));
  player.wait(0.1);
  EXPECT_THAT(shaken.getPosition(), IsAt(10, 10));
  player.wait(1);
  EXPECT_THAT(shaken.getPosition(), IsAt(0, 0)) << "the move it cut short goes no further";

  // With no points given, the shake makes its own, and the first may be any of the three corners
  // below. By 0.3 seconds it must be back at the start.
  shaken.shakeAction({.time = 0.3});
  player.wait(0.1);
  EXPECT_THAT(shaken.getPosition(), AnyOf(IsAt(-11, 11), IsAt(11, 11), IsAt(11, -11)));
  player.wait(0.2);
  EXPECT_THAT(shaken.getPosition(), IsAt(0, 0));
}

TEST_F(Controller, TheRewardAndLevelUpButtonsCloseTheirPopup) {
  // Each handler gets a fresh reward popup, the level-up one included, and must close the very
  // popup it is handed.
  for (const auto button :
       {&ControllerBase::gainAwardAlertDidClickedConfirm, &ControllerBase::gainAwardAlertDidClickedClose,
        &ControllerBase::updateLevelAlertDidClickedClose}) {
    AlertLayerBase* alert = alertRoot().rewards().showGainAwardAlert({{.id = ItemId::kGold, .count = 300}});
    ASSERT_NE(alert, nullptr);
    player.wait(1);
    (controller().*button)(*alert);
    player.wait(1);
    EXPECT_EQ(controller().getAlertCount(), 0);
  }
}

// Nothing would take a connecting overlay down once the new session stands: its time-out would end that
// session with the network-error popup.
TEST_F(Controller, SigningInAgainRenewsTheSessionWithoutAWait) {
  controller().loginAgain();
  EXPECT_TRUE(gMgr->getLoginManager().getIsLogining());
  // Long enough for a late popup or a left-over overlay to show in the checks that follow.
  player.wait(20);
  EXPECT_TRUE(controller().checkNetword());
  EXPECT_FALSE(gMgr->getLoginManager().getIsLogining());
  EXPECT_EQ(controller().getLoadingRootLayer()->getLoadingLayer(), nullptr);
  EXPECT_EQ(controller().getAlertCount(), 0);
}

TEST_F(Controller, GoesOnWithItsStartUpChainOnlyAfterCertainPopups) {
  RecordingController& recorder = enterRecordingScene();
  alertRoot().rewards().showGotAmountAlert({{.id = ItemId::kAmount, .count = 1}});
  player.press("btnOK");
  alertRoot().rewards().showGainAwardAlert({});
  player.press("btnOK");
  // Two popups were confirmed but one reason is recorded, so exactly one of them carries the chain
  // on.
  EXPECT_THAT(recorder.startReasons, ElementsAre(23));
}

// No event brings these yet; each would bring news that the profile may show.
TEST_F(Controller, NewsOfTheRecordTheBagOrThePictureReloadsTheProfile) {
  RecordingController& recorder = enterRecordingScene();
  // Entering the scene may already have reloaded the profile, so only the difference counts.
  const int before = recorder.profileReloads();
  recorder.handleDidResponseUserInfo({.isSelfInfo = false});
  EXPECT_EQ(recorder.profileReloads(), before);
  recorder.handleDidResponseUserInfo({.isSelfInfo = true});
  recorder.handleDidResponseSelfInfo();
  recorder.handleBagInfo();
  recorder.handleHeadChange();
  // One for each of the four calls since the last check; the news about another player added none.
  EXPECT_EQ(recorder.profileReloads(), before + 4);
}

TEST_F(Controller, TheSocketsSignInEndsTheWaitAndClosesOrOpensTheNetworkError) {
  LoadingRootLayer& loading = *controller().getLoadingRootLayer();
  // Put up by hand, so that the reply has a wait to end.
  loading.showLoading({.text = "正在登录..."});
  sendMsg(kResponseSocketEntry, {.code = NetCode::OK});
  EXPECT_EQ(loading.getLoadingLayer(), nullptr);
  EXPECT_EQ(controller().getAlertCount(), 0);

  // A code other than OK opens the popup, and a later OK must close that same one.
  sendMsg(kResponseSocketEntry, {.code = 3});
  EXPECT_NE(alertRoot().getAlertLayerWithId(AlertId::kNetworkError), nullptr);
  sendMsg(kResponseSocketEntry, {.code = NetCode::OK});
  EXPECT_EQ(alertRoot().getAlertLayerWithId(AlertId::kNetworkError), nullptr);
}

TEST_F(Controller, AVideosRewardShowsItsItemsUnlessRefused) {
  // The refusal comes first and carries no items, so a popup after it could only be a mistaken
  // one.
  sendMsg(kHandleGetAdAward, {.code = 7});
  EXPECT_EQ(controller().getAlertCount(), 0);
  sendMsg(kHandleGetAdAward,
          {.code = NetCode::OK, .data = AdAwardGrant{{{.id = ItemId::kGold, .count = 300}}}});
  ASSERT_EQ(controller().getAlertCount(), 1);
  EXPECT_EQ(alertRoot().getAlertArr().back()->getClassName(), "GotItemsAlertLayer");
}

TEST_F(Controller, ReleasesOnlyTheSheetsThatItsSuccessorDoesNotList) {
  controller().addPlist("texture/launch.plist");
  // A sheet that does not exist must upset neither the adding nor the release.
  controller().addPlist("texture/no_such_sheet.plist");
  // Without this the later check would pass even if the sheet had never been loaded.
  ASSERT_TRUE(gSpriteFrames->isSheetLoaded("texture/launch.plist"));
  enterRecordingScene();
  // The new controller does not list this sheet, while the common ones below are still wanted and
  // must stay loaded.
  EXPECT_FALSE(gSpriteFrames->isSheetLoaded("texture/launch.plist"));
  for (const char* common :
       {"texture/unc_alert.plist", "texture/unc_btn.plist", "texture/unc_public.plist"}) {
    EXPECT_TRUE(gSpriteFrames->isSheetLoaded(common)) << common;
  }
}

TEST_F(Controller, InheritsTheSceneHistory) {
  // This test entered no scene itself, so the home scene can only be known from the history handed
  // on. `popScene` then has to find its way back there by it.
  EXPECT_TRUE(controller().getSceneHistory().isDidShowScene(SceneId::kHome));
  EXPECT_FALSE(controller().getSceneHistory().isDidShowScene(SceneId::kLogin));
  app->popScene();
  player.until("HomeScene");
}

// The gold is the user manager's to add, with the reply or with the balance that settles a lost one.
TEST_F(Controller, ShowsExchangedGoldButNothingForARefusal) {
  // The refused change carries the same 500 gold as the accepted one, so the code alone decides.
  // One popup after both messages means that the refusal showed none.
  DiamondChange change{.code = 7,
                       .positionId = PositionId::kDiamondExgGold,
                       .updData = {.gold = 500, .itemList = {{.id = ItemId::kGold, .count = 500}}}};
  sendMsg(kResponseChangeDiamond, change);
  change.code = NetCode::OK;
  sendMsg(kResponseChangeDiamond, change);
  EXPECT_EQ(controller().getAlertCount(), 1);
}

TEST_F(Controller, AChangeOfNetworkReconnectsAHealthySession) {
  controller().setEnableAutoLogin(true);
  int reconnections = 0;
  MsgListener listener;
  // Adds 1 for a reply that is OK and 0 for any other, so the expected 1 means a single successful
  // reconnection in the whole 20 seconds.
  listener.regMsg(kResponseReconnect, [&](const Reply<>& reply) { reconnections += reply.ok(); });
  sendMsg(EVENT_NETWORK_STATUS_CHANGE, {kCCNetworkStatusReachableViaWWAN});
  player.wait(20);
  EXPECT_EQ(reconnections, 1);
  EXPECT_TRUE(controller().checkNetword());
  EXPECT_EQ(controller().getAlertCount(), 0);
}

TEST_F(Controller, ARefusedReconnectionIsANetworkError) {
  // Sent without any reconnection under way: the reply alone must open the popup and make the
  // network check fail.
  sendMsg(kResponseReconnect, {.code = 2});
  EXPECT_NE(alertRoot().getAlertLayerWithId(AlertId::kNetworkError), nullptr);
  EXPECT_FALSE(controller().checkNetword());
}

TEST_F(Controller, TheShareQuestionTriesToCopyAndTheExitQuestionEndsTheGame) {
  alertRoot().addAlertLayerWithConfig(AlertId::kShareGame);
  player.press("btnRight");
  EXPECT_TRUE(player.sees("ToastNode/text:复制失败，请再试一次")) << "the desktop has no pasteboard";

  alertRoot().showExit();
  player.press("btnRight");
  EXPECT_FALSE(player.isRunning());
}

/// A reply that sends the player back to the authorisation switches without a fade, and frees the home scene
/// with its popups at once.
TEST_F(Controller, TheExitQuestionEndsTheGameAlsoAfterAnImmediateSwitch) {
  alertRoot().showExit();
  player.wait(1);
  player.tap("btnRight");
  player.step();
  // The tap has been taken but the game has not ended yet, so the switch below falls between the
  // two. Were the game already over, the test would prove nothing.
  ASSERT_TRUE(player.isRunning());
  ASSERT_TRUE(app->enterScene(SceneId::kAuthorize, {}, kNoTransition));
  // The popup is gone by now, so the ending must not depend on it or on its scene still being
  // there.
  player.wait(0.3);
  EXPECT_FALSE(player.isRunning());
}

}  // namespace
}  // namespace sg
