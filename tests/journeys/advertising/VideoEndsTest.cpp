/*
 * Drives the game through a simulated player, cuts a video short or keeps it from starting, and
 * then compares balances, the road's status and the popups' buttons with what they should be. The
 * VideoEnds fixture holds what the tests share: probes of the screen and the sound, an answer to
 * the network-error popup, and a listener that gathers failure codes. A test that needs its own
 * network sets it up before start(), and reads the balance after it. Several tests run a table of
 * cases, some within a single launch, so a case has to clear the screen and use up its faults
 * before the next begins.
 */
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "AdJourney.h"
#include "app/models/advertisement/VideoRoad.h"
#include "app/models/login/LoginManager.h"
#include "app/utils/AppBase.h"
#include "app/utils/AudioManager.h"
#include "app/utils/MsgManager.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/boosts/BoostPopups.h"
#include "app/views/alert/market/MarketPopups.h"
#include "app/views/alert/offers/OfferPopups.h"
#include "app/views/alert/red/RedPopups.h"
#include "app/views/alert/wheel/WheelPopups.h"
#include "engine/widgets/Widget.h"
#include "server/game/GameFaults.h"
#include "server/http/HttpFaults.h"

// The ways a video can end other than by being watched and closed, and what each leaves behind.

namespace sg {
namespace {

using server::GameFault;

class VideoEnds : public AdJourney {
 protected:
  static bool isAdOpen() { return app->isAlertOpen(AlertId::kAdAlertLayer); }
  // A control that is missing, or is no Widget, counts as disabled. A false answer alone therefore
  // does not prove that the button is still on the screen.
  static bool isEnabled(std::string_view target) {
    const auto* button = dynamic_cast<const Widget*>(screen::find(target));
    return button && button->isEnabled();
  }
  // Probes the sound by asking for a real effect, not by reading a flag: an empty result means
  // that the effect was not played, as is expected while a video shows.
  static bool soundsPlay() { return gAudioMgr->playEffect("sound/click.mp3").has_value(); }

  /// Answers the network-error popup, as often as it comes, by playing on alone.
  void playAlone() {
    // Stops at the first second that brings no popup, or after five answers, so a popup that keeps
    // coming back cannot hold the test for ever.
    for (int answer = 0;
         answer < 5 && player.waitFor([] { return app->isAlertOpen(AlertId::kNetworkError); }, 1); ++answer) {
      player.press("NormalAlertLayer/btnLeft");
    }
  }

  /// The codes of the failures announced meanwhile.
  std::vector<int> failures;
  /// Lives as long as one launch of the game.
  std::optional<MsgListener> listener;

  // emplace() drops an earlier listener before it makes the new one, so a failure is not recorded
  // twice. The codes already gathered stay, and a test with several launches clears them itself.
  // The callback writes to failures, which is declared before the listener and so outlives it.
  void listenForFailures() {
    listener.emplace();
    listener->regMsg(kEventMgrAdShowed,
                     [this](const AdFailure& failure) { failures.push_back(failure.code); });
  }
};

// The reward is earned but not yet paid when the scene goes, which shows that payment hangs on the
// close and not on the rewarded status.
TEST_F(VideoEnds, AnAdvertisementThatLeavesWithItsSceneResetsTheVideoAndPaysNothing) {
  start();
  const double gold = user().getUserGold();
  ASSERT_TRUE(soundsPlay());
  ASSERT_TRUE(askForGold());
  // It has earned its reward, but is never closed.
  player.until("SelfADAlertLayer/btnClose");
  player.wait(0.1);
  ASSERT_EQ(road().getVedioStatus(), VideoStatus::kRewarded);
  EXPECT_FALSE(soundsPlay());
  const size_t guns = board().getGunDatas().size();
  // The call returns true here although nothing lands, so its result says nothing about a landing.
  // The number of guns does: it stays the same now and grows by one after the video is gone.
  EXPECT_TRUE(gMgr->getGameManager().airdrops().checkAndLandEgg());
  EXPECT_EQ(board().getGunDatas().size(), guns) << "nothing lands while a video shows";

  // The scene is left with the advertisement still open, so nothing but the scene's own end can
  // reset the road and give the sound back.
  leaveHome();
  player.wait(1);
  EXPECT_FALSE(isAdOpen());
  EXPECT_EQ(road().getVedioStatus(), VideoStatus::kNone);
  EXPECT_FALSE(ads().isVideoShowing());
  EXPECT_TRUE(soundsPlay());
  EXPECT_EQ(user().getUserGold(), gold);
  EXPECT_TRUE(gMgr->getGameManager().airdrops().checkAndLandEgg());
  EXPECT_EQ(board().getGunDatas().size(), guns + 1);

  // The next video plays and pays as usual.
  ASSERT_TRUE(askForGold());
  player.watchVideo();
  // The gain is exactly 500 over the balance read at the start. Had the abandoned reward been paid
  // late, it would be 1000.
  EXPECT_EQ(user().getUserGold(), gold + 500);
}

TEST_F(VideoEnds, WithoutANetworkOrItsAdvertisementsNothingIsReady) {
  // The first case leaves the game without a network row, the second gives it a row whose list of
  // advertisements is empty. Both must end in the same way, with no current configuration.
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"no row", [this] { useNoNetwork(); }},
      {"no appDatas",
       [this] {
         useNetwork({{"sdk_id", 9}, {"id", "1"}, {"appDatas", Json::array()}});
       }},
  };
  for (const auto& [name, prepare] : cases) {
    SCOPED_TRACE(name);
    prepare();
    // Each case has a launch of its own, because the network has to be in place before the game
    // starts.
    start();
    listenForFailures();
    const double gold = user().getUserGold();
    EXPECT_EQ(road().getCurSdkConfig(), nullptr);
    EXPECT_FALSE(askForGold());
    player.wait(1);
    EXPECT_FALSE(isAdOpen());
    // Exactly one failure is announced for one request: a second 501 would fail the match as well.
    EXPECT_THAT(failures, testing::ElementsAre(501));
    EXPECT_TRUE(player.reads("广告尚未准备好"));
    EXPECT_EQ(road().getVedioStatus(), VideoStatus::kNone);
    EXPECT_EQ(user().getUserGold(), gold);
    // The listener goes before the game that it listens to, and the codes are emptied afterwards,
    // so that the next case again finds a single 501.
    listener.reset();
    player.quit();
    failures.clear();
  }
}

TEST_F(VideoEnds, AfterARewardTheNetworkRestsForItsCoolTimeAtEveryPosition) {
  useNetwork({{"id", "1"}, {"sdk_id", 99}, {"video_id", "v"}, {"task_id", 1}, {"cool_time", 30}});
  start();
  listenForFailures();
  std::vector<AdClosed> closes;
  // Closes are heard by the same listener as the failures, so this has to follow
  // listenForFailures(), which would otherwise replace it.
  listener->regMsg(kEventMgrAdClosed, [&](const AdClosed& closed) { closes.push_back(closed); });
  const int seen = getTodayValue(kAdSeenCount);
  // The time is taken just before the request, so the reward can only come at this moment or
  // later. The limits below are reckoned from it.
  const int64_t rewarded = XKTime::GetCurrentTime();
  ASSERT_TRUE(askForGold());
  player.wait(1);
  // Nobody watches or closes anything here: this network reports its close by itself, already with
  // the reward.
  ASSERT_EQ(closes.size(), 1);
  EXPECT_TRUE(closes[0].adPlayEnd);
  EXPECT_EQ(closes[0].code, 200);
  // A direct reward is not an advertisement seen.
  EXPECT_EQ(getTodayValue(kAdSeenCount), seen);

  // 20 seconds after the reward lies well inside the cool time of 30, so the refusal cannot come
  // from a badly timed check.
  player.waitFor([&] { return XKTime::GetCurrentTime() >= rewarded + 20; }, 30);
  // Another position than the one that was paid is asked, which shows that the rest belongs to the
  // network and not to the place of the offer.
  EXPECT_FALSE(road().showVideoAd(kAdPosAutoMerge));
  EXPECT_THAT(failures, testing::ElementsAre(501));
  EXPECT_TRUE(player.reads("广告尚未准备好"));

  // One second more than the cool time of 30 is allowed, since the reward may have come a little
  // after the moment noted.
  player.waitFor([&] { return XKTime::GetCurrentTime() > rewarded + 31; }, 30);
  EXPECT_TRUE(road().showVideoAd(kAdPosAutoMerge));
}

/// The popups that offer a video, each with its button, played without a connection.
struct OfferedVideo {
  std::string popup;
  // Called when its turn comes, so that a popup is not opened before the one ahead of it has been
  // dealt with.
  std::function<AlertLayerBase*()> open;
  std::string button;
};

TEST_F(VideoEnds, WithoutAConnectionEveryOfferEndsInTheNetworkError) {
  const std::vector<OfferedVideo> offers = {
      {"MarketAlertLayer", [] { return alertRoot().market().showNewMarketLayer(); }, "Panel_1/btnAD"},
      {"SpeedupAlertLayer", [] { return alertRoot().boosts().showGameSpeedUpAlert(); },
       "SpeedupAlertLayer/btnAD"},
      {"FreeGunsAlertLayer", [] { return alertRoot().offers().showFreeGunsAlert(6, 2); }, "btnVideo"},
      {"HongzuanBoxAlertLayer", [] { return alertRoot().red().showHongzuanBoxAlert(); }, "btnVideo"},
      {"HongzuanDrawAlertLayer", [] { return alertRoot().wheel().showHongzuanDrawAlert(); }, "btnVideo"},
      {"OfflineAlertLayer",
       [] { return alertRoot().boosts().showOfflineScoreAlert({.time = 600, .score = 100}); },
       "OfflineAlertLayer/btnVideo"},
      {"EnvelopeAlertLayer", [] { return alertRoot().red().showRegisterHongzuanAlert(); }, "btnOpen"},
  };
  player.startPlaying(asVeteran({.guns = {12, 5}}));
  // The connection is lost for good, and the player plays on alone.
  game().faults().add({.message = "Reconnect", .effect = GameFault::Effect::StaySilent});
  // The fault is set before the sockets drop, so that the very first attempt to reconnect already
  // meets silence. It has no limit of times and therefore lasts for the whole table.
  game().faults().dropSockets();
  player.until("NormalAlertLayer/btnLeft", 20);
  playAlone();
  gMgr->getGameManager().airdrops().stopLandEggHandle();
  player.dismissPopups();
  // Without this the offers could be tried on a player who is still logged in, and the results
  // would mean nothing.
  ASSERT_FALSE(gMgr->getLoginManager().getIsLogin());

  for (const OfferedVideo& offer : offers) {
    SCOPED_TRACE(offer.popup);
    // A weak handle turns false when the popup is destroyed, so the check after the press can ask
    // whether it is gone without touching a dead node.
    const WeakNode<AlertLayerBase> popup = offer.open();
    ASSERT_TRUE(popup);
    player.wait(1);
    player.press(offer.button);
    player.wait(1);
    // No video plays: the network-error popup takes the screen, so no popup is left with dead controls.
    EXPECT_FALSE(isAdOpen());
    EXPECT_FALSE(popup);
    EXPECT_TRUE(player.sees("NormalAlertLayer/btnLeft"));
    // The game offers to log in again, which the player turns down.
    playAlone();
    player.dismissPopups();
    EXPECT_FALSE(player.hasPopup());
  }
}

/// A popup whose video the road turns down at home for want of a network, and its controls afterwards.
struct TurnedDownVideo {
  std::string popup;
  std::function<AlertLayerBase*()> open;
  std::string button;
  // Each control's path, with true if it must still take a tap after the refusal.
  std::vector<std::pair<std::string, bool>> enabled;
};

TEST_F(VideoEnds, AVideoTurnedDownForWantOfANetworkLeavesEachPopupAsItsOwnRulesSay) {
  // Makes the first gun fit for the super offer before its popup opens. A gun of level 12, for
  // example, gets 14 as both its super level and its super picture.
  const auto superOffer = [] {
    const GunPtr gun = board().getGunDatas().front();
    gun->superLevel = gun->superPicId = gun->level + 2;
    gun->superType = 4;
    return alertRoot().offers().showSuperUpAlert(gun);
  };
  // The rules differ: an offer with another way out keeps that button on, as the offline popup
  // does with btnDiamond, while the wheel turns off btnDraw together with its video.
  const std::vector<TurnedDownVideo> cases = {
      {"FreeGunsAlertLayer",
       [] { return alertRoot().offers().showFreeGunsAlert(6, 2); },
       "btnVideo",
       {{"btnVideo", false}, {"btnClose", true}}},
      {"SuperLvupAlertLayer", superOffer, "btnVideo", {{"btnVideo", false}, {"btnClose", true}}},
      {"OfflineAlertLayer",
       [] { return alertRoot().boosts().showOfflineScoreAlert({.time = 600, .score = 100}); },
       "OfflineAlertLayer/btnVideo",
       {{"OfflineAlertLayer/btnVideo", false}, {"OfflineAlertLayer/btnDiamond", true}}},
      {"TrainAlertLayer",
       [] { return alertRoot().boosts().showTrainAlert(); },
       "TrainAlertLayer/btnAD",
       {{"TrainAlertLayer/btnAD", false}}},
      {"HongzuanBoxAlertLayer",
       [] { return alertRoot().red().showHongzuanBoxAlert(); },
       "btnVideo",
       {{"btnVideo", false}}},
      {"HongzuanDrawAlertLayer",
       [] { return alertRoot().wheel().showHongzuanDrawAlert(); },
       "btnVideo",
       {{"btnVideo", false}, {"btnDraw", false}}},
  };
  logInOnAndroid(asVeteran({.guns = {12, 5}}));
  player.wait(1);
  alertRoot().popAllAlertLayer();
  // The phone's answer about its network is taken away only after the login, which still needs
  // one.
  native.answers.erase("app_getNetworkType");
  player.wait(4.1);
  gMgr->getLoginManager().closeConnect();

  for (const TurnedDownVideo& offer : cases) {
    SCOPED_TRACE(offer.popup);
    const WeakNode<AlertLayerBase> popup = offer.open();
    ASSERT_TRUE(popup);
    player.wait(1);
    // The button has to be on beforehand, or finding it off after the press would prove nothing.
    ASSERT_TRUE(isEnabled(offer.button));
    player.press(offer.button);
    player.wait(1);
    // The road has said why, and nothing else comes.
    EXPECT_TRUE(player.reads("网络异常，请确保网络开启"));
    EXPECT_FALSE(isAdOpen());
    // The popup stays open here, unlike after a lost connection, where the network-error popup
    // takes its place.
    ASSERT_TRUE(popup);
    for (const auto& [control, isOn] : offer.enabled) EXPECT_EQ(isEnabled(control), isOn) << control;
    // The same controls are checked again two seconds later, so a button that is switched back by
    // a delayed step is noticed too.
    player.wait(2);
    for (const auto& [control, isOn] : offer.enabled) EXPECT_EQ(isEnabled(control), isOn) << control;
    // The back key must still close the popup, even where its video button stays off.
    player.back();
    player.untilGone(offer.popup);
  }
}

// An offer locks only its video's button: the advertisement over it keeps the back key and every tap, so that
// nothing reaches the offer's way out until the video ends, and the super jump is made before its popup
// hears.
TEST_F(VideoEnds, DuringAVideoTheAdvertisementKeepsEveryOfferOpenAndAWatchedOnePays) {
  start();
  // Kept outside the table, because the gun's levels are read again after the loop, once the video
  // has been watched.
  GunPtr superGun;
  const auto superOffer = [&superGun] {
    superGun = board().getGunDatas().front();
    superGun->superLevel = superGun->superPicId = superGun->level + 2;
    superGun->superType = 4;
    return alertRoot().offers().showSuperUpAlert(superGun);
  };
  const std::vector<std::pair<std::string, std::function<AlertLayerBase*()>>> cases = {
      {"FreeGunsAlertLayer", [] { return alertRoot().offers().showFreeGunsAlert(6, 2); }},
      {"TufaShijianAlertLayer", [] { return alertRoot().offers().showLiaoshiAlert(); }},
      {"SuperLvupAlertLayer", superOffer},
  };
  for (const auto& [name, open] : cases) {
    SCOPED_TRACE(name);
    const WeakNode<AlertLayerBase> popup = open();
    ASSERT_TRUE(popup);
    player.wait(1);
    player.press(name + "/btnVideo");
    ASSERT_TRUE(isAdOpen());
    EXPECT_FALSE(isEnabled(name + "/btnVideo"));
    EXPECT_TRUE(isEnabled(name + "/btnClose"));
    EXPECT_TRUE(popup->getEnableBackKeyToClose());
    // The offer itself would accept the back key, as the line above shows, so its staying open
    // proves that the advertisement took the key.
    player.back();
    player.tap(name + "/btnClose");
    player.wait(1);
    EXPECT_TRUE(isAdOpen());
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->getHiding());
    player.leaveVideoEarly();
    EXPECT_TRUE(isEnabled(name + "/btnVideo"));
    EXPECT_TRUE(isEnabled(name + "/btnClose"));
    // The super offer stays open for the watched video below. This works only as long as it is the
    // last case of the table.
    if (name == "SuperLvupAlertLayer") break;
    popup->close();
    player.untilGone(name);
  }

  // The level is copied before the video, since the jump empties superLevel. A gun of level 12
  // that was offered 14 must end at 14 with no offer left.
  const int jumpedLevel = *superGun->superLevel;
  player.press("SuperLvupAlertLayer/btnVideo");
  player.watchVideo();
  player.untilGone("SuperLvupAlertLayer");
  EXPECT_EQ(superGun->level, jumpedLevel);
  EXPECT_FALSE(superGun->superLevel);
  alertRoot().popAllAlertLayer();
}

TEST_F(VideoEnds, AClaimThatComesToNothingGivesTheButtonBack) {
  // Each function carries the opened video to its end, after setting any fault that its claim is
  // to meet.
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"left early", [this] { player.leaveVideoEarly(); }},
      {"refused",
       [this] {
         // One refusal is enough for this claim, and none is left over for the case that follows.
         game().faults().add({.message = "RcAmountBoxReward", .code = 500, .times = 1});
         player.watchVideo();
       }},
      {"connection lost",
       [this] {
         game().faults().add(
             {.message = "RcAmountBoxReward", .effect = GameFault::Effect::DropSocket, .times = 1});
         player.watchVideo();
       }},
  };
  player.startPlaying(asVeteran({.guns = {12, 5}}));
  for (const auto& [name, end] : cases) {
    SCOPED_TRACE(name);
    ASSERT_NE(alertRoot().red().showHongzuanBoxAlert(), nullptr);
    player.wait(1);
    // Read anew for each case and before the press, so that the comparison covers just this one
    // claim.
    const int64_t amount = user().getUserAmount();
    player.press("btnVideo");
    end();
    player.wait(0.5);
    EXPECT_EQ(user().getUserAmount(), amount);
    // The popup is named in the path, so a btnVideo of some other popup cannot answer for it.
    EXPECT_TRUE(isEnabled("HongzuanBoxAlertLayer/btnVideo"));
    player.dismissPopups();
    EXPECT_FALSE(player.hasPopup());
  }
}

TEST_F(VideoEnds, AnOwnVideoThatNeverStartsFallsBackToThePictureCountdown) {
  // The platform and the network are set before start(), so that the launch already finds them.
  player.platform = Platform::Android;
  useNetwork({{"id", "1"},
              {"sdk_id", 9},
              {"appDatas",
               Json::array({{{"pic", "tips/tip_merge.png"}, {"video", "tips/none.mp4"}, {"time", 3}}})}});
  start();
  // The first never comes, the second is not there; the player waits some seconds for the first.
  for (const bool answers : {false, true}) {
    SCOPED_TRACE(answers ? "missing" : "never answered");
    // Removes the silence of the first pass, so that the second request gets the server's ordinary
    // answer for a file that does not exist.
    player.server().httpFaults().clear();
    if (!answers) {
      player.server().httpFaults().add(
          {.path = "none.mp4", .response = {.delivery = server::Response::Delivery::Never}});
    }
    const double gold = user().getUserGold();
    ASSERT_TRUE(askForGold());
    player.until("SelfADAlertLayer/nodePic/NetVideo", 2);
    const auto countdown = [&] { return player.textOf("SelfADAlertLayer/labTime"); };
    EXPECT_EQ(countdown(), "") << "the video has the time";
    if (!answers) {
      // Five seconds without an answer must not yet bring the picture. The wait further down then
      // allows up to ten more for it.
      player.wait(5);
      EXPECT_EQ(countdown(), "") << "it is given a few seconds";
    }
    ASSERT_TRUE(player.waitFor([&] { return !countdown().empty(); }, 10));
    // The countdown starts from the full 3 of the advertisement's time: the seconds spent waiting
    // for the video are not taken off.
    EXPECT_EQ(countdown(), "3s");
    EXPECT_FALSE(player.sees("SelfADAlertLayer/nodePic/NetVideo"));
    player.watchVideo();
    EXPECT_EQ(user().getUserGold(), gold + 500);
  }
}

/// What a phone's native network reports, and whether that pays.
struct NativeEnding {
  const char* name;
  // Sent in this order to the game's native callback, as if they came from the phone.
  std::vector<std::string> reports;
  bool pays;
};

TEST_F(VideoEnds, ANativeCloseWithoutItsRewardDataPaysNothing) {
  // A second close must not pay twice, so that case expects 500 and not 1000. In the last case the
  // reward was reported, but the close carries no data, and nothing is paid.
  const std::vector<NativeEnding> endings = {
      {"rewarded",
       {"ad.videoShowed|200|4##1##1", "ad.videoRewarded|200|4##1##1", "ad.videoClosed|200|4##1##1"},
       true},
      {"closed twice",
       {"ad.videoShowed|200|4##1##1", "ad.videoRewarded|200|4##1##1", "ad.videoClosed|200|4##1##1",
        "ad.videoClosed|200|4##1##1"},
       true},
      {"no reward", {"ad.videoShowed|200|4##1##1", "ad.videoClosed|200|4##1##1"}, false},
      {"close without data",
       {"ad.videoShowed|200|4##1##1", "ad.videoRewarded|200|4##1##1", "ad.videoClosed|200|"},
       false},
  };
  player.platform = Platform::Android;
  useNetwork({{"id", "1"}, {"sdk_id", 1}, {"video_id", "v"}, {"task_id", 1}});
  start();
  for (const NativeEnding& ending : endings) {
    SCOPED_TRACE(ending.name);
    const double gold = user().getUserGold();
    ASSERT_TRUE(askForGold());
    for (const std::string& report : ending.reports) {
      native.invokeCallback("Event_callBack", report);
      // A short gap lets the game deal with one report before the next arrives.
      player.wait(0.1);
    }
    player.wait(1);
    EXPECT_EQ(user().getUserGold(), gold + (ending.pays ? 500 : 0));
    // Every ending has to free the road, or the next case could not ask for its video.
    EXPECT_EQ(road().getVedioStatus(), VideoStatus::kNone);
  }
}

}  // namespace
}  // namespace sg
