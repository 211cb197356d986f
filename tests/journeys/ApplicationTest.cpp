/*
 * Drives a whole game through its life and checks what survives each step: scene switches, the
 * background, exits, new days, the clock, saved files, sound and the debug log. `player` starts,
 * stops and waits for the game on a clock that the test moves, while `app` and the global managers
 * are the game's own objects. Many tests compare a value in memory with the same value in its
 * file, so the waits, the background and the quits between the two are part of what is tested. Two
 * parameterised fixtures build on the common one to try the seconds around midnight.
 */
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/GameStateConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/login/LoginManager.h"
#include "app/uikit/ViewBase.h"
#include "app/utils/AssetNames.h"
#include "app/utils/AudioManager.h"
#include "app/utils/DebugTrace.h"
#include "app/utils/Log.h"
#include "app/utils/MsgManager.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/Utils.h"
#include "app/utils/XKTime.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "common/Settings.h"
#include "engine/base/FileIo.h"
#include "engine/files/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "launch/LaunchManager.h"
#include "launch/models/viduva/ViduvaVersion.h"
#include "support/DebugLog.h"
#include "support/Journey.h"

namespace sg {
namespace {

using testing::HasSubstr;
using testing::Not;

// Serves both stores, the lasting one through setValue() and the day's one through
// setTodayValue(). Read without a fallback it gives 0 when nothing is stored.
constexpr StoreKey<int> kTries{"tries"};

// Adds readers that look at the written files instead of the game's memory, so a test can tell a
// value that is set from one that is saved.
class AppLife : public Journey {
 protected:
  // Loads the file through a GameState of its own, so a change that the running game has not
  // written yet does not show. If the table stays null, indexing the result by a name gives null,
  // and the caller's comparison fails instead of throwing.
  static Json onDisk(const char* fileName) {
    Json table;
    GameState(stateFile(fileName)).load(table);
    return table;
  }

  static std::string debugLog() { return debugLogIn(gFiles->getWritablePath()); }
};

TEST_F(AppLife, ASwitchOfSceneIsRefusedWhileAnotherIsUnderWay) {
  player.start();
  player.wait(1);
  ASSERT_TRUE(app->enterScene(SceneId::kHome));
  // A second switch is refused 0.4 seconds into the first and taken at 0.6 (0.4 + 0.2), so the
  // switch with its transition ends between the two.
  player.wait(0.4);
  EXPECT_FALSE(app->enterScene(SceneId::kHome));
  player.wait(0.2);

  // A switch without a transition still holds the place until the game has made a step: the
  // request right after it is refused, the one after step() is taken.
  EXPECT_TRUE(app->enterScene(SceneId::kHome, {}, kNoTransition));
  EXPECT_FALSE(app->enterScene(SceneId::kHome, {}, kNoTransition));
  player.step();
  EXPECT_TRUE(app->enterScene(SceneId::kHome, {}, kNoTransition));
}

TEST_F(AppLife, ANodeFindsTheControllerOfItsScene) {
  player.start();
  // Two levels below the scene, so the search has to climb past a parent to reach it.
  Node* deep = gDirector->getRunningScene()->add()->add();
  EXPECT_EQ(getSceneController(*deep), app->getController());
  // Without this check the comparison above would also hold if both sides were null.
  ASSERT_NE(app->getController(), nullptr);
  // A node that hangs in no scene has no controller; the answer is null, and callers have to allow
  // for it.
  EXPECT_EQ(getSceneController(*create<Node>()), nullptr);
}

TEST_F(AppLife, AReloginDuringASwitchLogsOutButItsSwitchIsRefusedLikeAnyOther) {
  player.start();
  player.wait(1);
  ASSERT_TRUE(app->enterScene(SceneId::kHome));
  // The logout and the switch to the login scene can part ways. The logout takes effect at once,
  // but the switch meets the one to the home scene that is still under way and is refused, so the
  // player reaches home logged out.
  app->relogin();
  EXPECT_FALSE(gMgr->getLoginManager().getIsLogin());

  // Two seconds are enough for the first switch to end, and the login scene still does not come: a
  // refused switch is dropped, not queued. The second relogin() finds nothing under way and goes
  // through.
  EXPECT_FALSE(player.waitFor([&] { return player.scene() == "LoginScene"; }, 2));
  EXPECT_EQ(player.scene(), "HomeScene");
  app->relogin();
  EXPECT_EQ(app->getSceneId(), SceneId::kLogin);
}

TEST_F(AppLife, ASceneTakesAlongOnlyTheSheetsThatTheNextOneDoesNotUse) {
  player.start();
  player.wait(1);
  // The added sheet goes to the end of the list. So back() is the sheet that the next home scene
  // does not ask for, and front() is one that both scenes use.
  app->getController()->addPlist("texture/launch.plist");
  // A copy, so the names can still be read after the switch, whatever becomes of this controller.
  const std::vector<std::string> sheets = app->getController()->getPlistArr();
  ASSERT_TRUE(gSpriteFrames->isSheetLoaded(sheets.back()));

  app->enterScene(SceneId::kHome);
  player.wait(1);
  EXPECT_TRUE(gSpriteFrames->isSheetLoaded(sheets.front()));
  EXPECT_FALSE(gSpriteFrames->isSheetLoaded(sheets.back()));
}

TEST_F(AppLife, OnlyMoreThanFiveMinutesAwayMeanANewLogin) {
  player.start();
  int returns = 0;
  MsgListener listener;
  listener.regMsg(APP_ENTER_FOREGROUND_EVENT, [&] { ++returns; });

  // The limit itself still counts as a short absence: 300 seconds keep the home scene, 301 lead to
  // the login. The scene is compared right after the return, without a step between.
  for (const auto& [away, scene] : {std::pair{300, SceneId::kHome}, {301, SceneId::kLogin}}) {
    gEngine->enterBackground();
    player.clock.advance(away);
    gEngine->enterForeground();
    EXPECT_EQ(app->getSceneId(), scene);
    player.wait(1);
    // Holds in both rounds: the first return is announced once, and the second, which ends in a
    // login, adds nothing to the count.
    EXPECT_EQ(returns, 1);
  }
}

TEST_F(AppLife, WaitingSavesAreWrittenBeforeTheBackgroundAndTheExit) {
  player.start();
  setValue(kTries, 1);
  // Nothing waits between the change and the background, so the value is in the file because going
  // to the background writes pending saves, not because a timed save came round.
  gEngine->enterBackground();
  EXPECT_EQ(onDisk(kUserDefaultFileName)["tries"], 1);
  gEngine->enterForeground();

  setTodayValue(kTries, 2);
  // The same for the day's store: exit() itself has to write the 2, as the game gets no further
  // step.
  app->exit();
  EXPECT_EQ(onDisk(kTodayDataFileName)["tries"], 2);
  EXPECT_FALSE(player.isRunning());
}

TEST_F(AppLife, PlayTimeLeavesOutTheBackgroundEvenWhenTheGameIsClosedThere) {
  player.start();
  const int64_t before = app->updatePlayTime();
  player.wait(6);
  player.background(200);
  player.wait(3);
  gEngine->enterBackground();
  player.clock.advance(1000);
  player.restart();

  // Of the time that passed, 6 + 3 = 9 seconds were played. The 200 seconds in the background and
  // the 1000 before the game was closed there must not count; either would go far beyond the
  // tolerance of 2.
  EXPECT_NEAR(getTodayValue(kPlayTotalTime), before + 9, 2);
}

TEST_F(AppLife, MidnightEndsTheDaysValuesAndIsAnnouncedAtTheNextScene) {
  player.start();
  player.wait(1);
  int days = 0;
  MsgListener listener;
  listener.regMsg(EVENT_CHANGE_DAY, [&] { ++days; });

  // One second before midnight, so the 3 stored next belongs to the old day.
  player.clock.setWallTime(kNextMidnight - 1);
  setTodayValue(kTries, 3);
  EXPECT_EQ(getTodayValue(kTries), 3);
  player.clock.setWallTime(kNextMidnight);
  // A stored value lapses at midnight without any clearing: the 3 counts as absent, and the
  // fallback 5 comes back.
  EXPECT_EQ(getTodayValue(kTries, 5), 5);
  // The first write of the new day must not carry the old values over. If it did, the 3 would look
  // like one of today's; instead the key reads 0.
  setTodayValue(kPlayTotalTime, 0);
  EXPECT_EQ(getTodayValue(kTries), 0);

  // A scene built in the first few seconds of a day does not announce it, as FirstSceneOfADay
  // shows, so the clock moves to six seconds past before the next scene is built. The second scene
  // after that must leave the count at 1.
  player.clock.advance(6);
  app->enterScene(SceneId::kHome);
  player.wait(1);
  app->enterScene(SceneId::kHome);
  EXPECT_EQ(days, 1);
}

TEST_F(AppLife, ADaysValuesKeepTheTimeOfTheirLastChange) {
  player.start();
  setTodayValue(kTries, 1);
  player.wait(60);
  const int64_t changed = XKTime::GetCurrentTime();
  setTodayValue(kTries, 2);
  player.wait(60);
  // Storing the same number again is no change: the stamp stays at the time of the previous write,
  // 60 seconds earlier.
  setTodayValue(kTries, 2);
  player.wait(1);
  EXPECT_EQ(onDisk(kTodayDataFileName)["lastTime"], changed);
  const StoreKey<std::vector<int>> list{"list"};
  setTodayValue(list, {1});
  player.wait(60);
  const int64_t listStoredAgain = XKTime::GetCurrentTime();
  setTodayValue(list, {1});
  player.wait(1);
  EXPECT_EQ(onDisk(kTodayDataFileName)["lastTime"], listStoredAgain) << "a table is stamped even unchanged";
  gTodayMgr->removeValueForKey(list);
  player.wait(1);

  player.clock.advance(static_cast<double>(kSecondsPerDay));
  // The stored table now belongs to a past day, and removing a key from it does not touch the
  // file, where the 2 stays.
  gTodayMgr->removeValueForKey(kTries);
  player.wait(1);
  EXPECT_EQ(onDisk(kTodayDataFileName)["tries"], 2);
  const int64_t newDay = XKTime::GetCurrentTime();
  // The first write of the new day replaces the table as a whole. The comparison is with the
  // complete file, so a leftover of the old day, such as the 2, would fail it.
  setTodayValue(kPlayTotalTime, 7);
  player.wait(1);
  EXPECT_EQ(onDisk(kTodayDataFileName), Json({{"kPlayTotalTime", 7}, {"lastTime", newDay}}));
}

/// Returns from more than five minutes away, so many seconds after midnight.
class MidnightReturn : public AppLife, public testing::WithParamInterface<int> {};

TEST_P(MidnightReturn, AnnouncesTheNewDayAtMostOnce) {
  // Play begins 400 seconds before midnight. Starting the game uses up some of them, and what is
  // left must still exceed 300, or the return at midnight itself (parameter 0) would not lead to
  // the login scene asserted below.
  player.clock.advance(static_cast<double>(kNextMidnight - kStartTime - 400));
  player.start();
  int days = 0;
  MsgListener listener;
  listener.regMsg(EVENT_CHANGE_DAY, [&] { ++days; });

  // The login starts the day checks afresh, so the change is announced once or, when the login and the scenes
  // after it all fall on the new day, not at all.
  player.background(static_cast<double>(kNextMidnight + GetParam()) - player.clock.wallTime());
  ASSERT_EQ(player.scene(), "LoginScene");
  player.until("HomeScene");
  player.wait(6);
  EXPECT_LE(days, 1);
  // Either 0 or 1 is right so far; what counts from here on is that the number does not grow.
  const int announced = days;

  // 301 seconds are just enough for another login, this time within the same day, which must not
  // be announced again.
  player.background(301);
  player.until("HomeScene");
  player.wait(6);
  EXPECT_EQ(days, announced);
}

INSTANTIATE_TEST_SUITE_P(SecondsPastMidnight, MidnightReturn, testing::Values(0, 2, 4, 6));

/// A scene built so many seconds after midnight, after one built just before it.
class FirstSceneOfADay : public AppLife, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  // Moves the clock to a moment counted from midnight, negative for before it, by advancing the
  // difference; a test therefore has to name its moments in rising order. The step at the end
  // completes the switch, without which the next scene would be refused.
  void buildScene(int64_t secondsPastMidnight) {
    player.clock.advance(static_cast<double>(kNextMidnight + secondsPastMidnight) - player.clock.wallTime());
    app->enterScene(SceneId::kHome, {}, kNoTransition);
    player.step();
  }
};

TEST_P(FirstSceneOfADay, CountsItsOwnDayOnceItsFirstSecondsArePast) {
  const auto [secondsPastMidnight, announced] = GetParam();
  player.start();
  int days = 0;
  MsgListener listener;
  listener.regMsg(EVENT_CHANGE_DAY, [&] { ++days; });

  // Gives the day check a time on the old day to compare the next scene with.
  buildScene(-2);
  buildScene(secondsPastMidnight);
  EXPECT_EQ(days, announced);
  // A day missed at first is not made up for. With a scene at 3 seconds the count is 0 and stays 0
  // at 60 and at 3600 seconds; with one at 6 seconds it is 1 and stays 1.
  buildScene(60);
  buildScene(3600);
  EXPECT_EQ(days, announced) << "each check judges by the time of the one before";
}

// The limit lies between 4 and 6 seconds after midnight: scenes at 3 and 4 pass in silence, those
// at 6 and 30 announce the day.
INSTANTIATE_TEST_SUITE_P(SecondsPastMidnight, FirstSceneOfADay,
                         testing::Values(std::pair{3, 0}, std::pair{4, 0}, std::pair{6, 1},
                                         std::pair{30, 1}));

TEST_F(AppLife, TheClockRunsOnTheKeptOffsetUntilTheFirstReply) {
  // launch() and a wait for the day's store, instead of start(), catch the game early, before a
  // server reply has set the offset.
  player.launch();
  ASSERT_TRUE(player.waitFor([] { return gTodayMgr != nullptr; }));
  // The offset is the device's time minus the server's. With 120 the device is two minutes ahead,
  // so the game's time is now() - 120.
  setValue(kDeltaTime, 120);
  EXPECT_EQ(XKTime::GetCurrentTime(), player.clock.now() - 120);
}

TEST_F(AppLife, TheClockFollowsTheServerAndNoticesBeingSet) {
  player.start();
  XKTime::SynTime(player.clock.now() + 30);
  // This second time is not taken over: the clock stays 30 seconds ahead of the device, which is
  // kept as an offset of -30.
  XKTime::SynTime(9999);
  EXPECT_EQ(XKTime::GetCurrentTime(), player.clock.now() + 30);
  EXPECT_EQ(getValue(kDeltaTime), -30);

  // A day that passes through advance() is not taken for a clock that was set, while the same jump
  // through setWallTime() is.
  player.clock.advance(kSecondsPerDay);
  EXPECT_FALSE(XKTime::IsBeedChanged());
  // Read before the clock is set, so it stands for what the server would still say afterwards.
  // Synchronising with it clears the mark and brings the game's time back.
  const int64_t serverTime = XKTime::GetCurrentTime();
  player.clock.setWallTime(player.clock.wallTime() + kSecondsPerDay);
  EXPECT_TRUE(XKTime::IsBeedChanged());
  XKTime::SynTime(serverTime);
  EXPECT_FALSE(XKTime::IsBeedChanged());
  EXPECT_EQ(XKTime::GetCurrentTime(), serverTime);
}

TEST_F(AppLife, DamagedSavesStartAfresh) {
  player.start();
  // The opposite of what a new store holds, so the true found at the end proves that the old save
  // was given up.
  setValue(kSoundState, false);
  const std::filesystem::path saves = gFiles->getWritablePath();
  // The game has to be down while its files are replaced, or it could write its own state over the
  // damage.
  player.quit();
  for (const char* name : {kUserDefaultFileName, kTodayDataFileName, kOnlineConfigFileName, "gp_lf.data"}) {
    // Makes sure that each file was really there under this name; otherwise the damage could go to
    // a file that the game does not read.
    ASSERT_TRUE(pathExists(saves / name)) << name;
    ASSERT_TRUE(replaceFile(saves / name, "damaged!"));
  }
  player.start();
  EXPECT_EQ(onDisk(kUserDefaultFileName)["soundState"], true);
}

// PayBaseUrl is filled while the game starts. Storing the address and removing it both show after
// the next restart, not before.
TEST_F(AppLife, ThePaymentAddressIsTheSavedOneOrElseEmpty) {
  player.start();
  EXPECT_EQ(PayBaseUrl, "");
  setValue(kPayBaseUrl, "https://pay.example/v2");
  EXPECT_EQ(PayBaseUrl, "") << "until the next start";

  player.restart();
  EXPECT_EQ(PayBaseUrl, "https://pay.example/v2");
  gUserDefaultMgr->removeValueForKey(kPayBaseUrl);
  player.restart();
  EXPECT_EQ(PayBaseUrl, "");
}

TEST_F(AppLife, AGuideListSavedAsSomethingElseOpensEmptyAndIsSavedSoWithTheNextChange) {
  player.start();
  const std::pair<std::string, Json> kept[] = {{"tutorialIds", Json::array()},
                                               {"guideProgress", Json::object()}};
  int changes = 0;
  // A number, a text, a truth value and null: none of them is the list or the table that the keys
  // are meant to hold.
  for (const Json& stored : {Json(5), Json("1,2"), Json(true), Json()}) {
    for (const auto& [key, empty] : kept) gUserDefaultMgr->setValueForKey(StoreKey<Json>{key}, stored);
    player.restart();
    for (const auto& [key, empty] : kept) {
      EXPECT_EQ(gUserDefaultMgr->table().at(key), empty) << key << " was " << stored;
    }
    // A different number in each round, so there is a real change to save. The background then
    // writes the whole table, and the corrected entries reach the file with it.
    setValue(kTries, ++changes);
    gEngine->enterBackground();
    for (const auto& [key, empty] : kept) EXPECT_EQ(onDisk(kUserDefaultFileName)[key], empty) << key;
    gEngine->enterForeground();
  }

  const Json guide = parseJson(R"({"1": true})");
  gUserDefaultMgr->setValueForKey(StoreKey<Json>{"guideProgress"}, guide);
  player.restart();
  EXPECT_EQ(gUserDefaultMgr->table().at("guideProgress"), guide) << "a table stays as it is";
}

TEST_F(AppLife, AMutedDeviceSilencesAnOpenedStoreInMemoryUntilTheNextSave) {
  // Only a phone has a mute switch to ask; the stores open before any scene, so no login is needed.
  player.platform = Platform::Android;
  // The answer 1 stands for a muted device and the 2 given further down for one that is not.
  native.answers = {{"app_getNetworkType", int64_t{1}}, {"app_getMuteStatus", int64_t{1}}};
  const auto launch = [this] {
    player.launch();
    ASSERT_TRUE(player.waitFor([] { return gUserDefaultMgr != nullptr; }));
  };
  launch();
  EXPECT_TRUE(getValue(kSoundState)) << "a new store starts with sound on";
  EXPECT_TRUE(getValue(kBgMusicState));
  // Gives the new store time to reach its file with sound on, so the next launch opens an existing
  // store.
  player.wait(1);

  player.quit();
  launch();
  EXPECT_FALSE(getValue(kSoundState));
  EXPECT_FALSE(getValue(kBgMusicState));
  player.wait(1);
  EXPECT_EQ(onDisk(kUserDefaultFileName)["soundState"], true) << "the mute asks for no save of its own";
  // Storing the very list that is already there is enough to ask for a save, and a save writes the
  // whole table, so the muted switches go to disk with it.
  setValue(kTutorialIds, getValue(kTutorialIds));
  player.wait(1);
  EXPECT_EQ(onDisk(kUserDefaultFileName)["soundState"], false);
  EXPECT_EQ(onDisk(kUserDefaultFileName)["bgMusicState"], false);

  // Both switches are false on disk by now. That they open as true shows that the device's answer
  // decides in both directions, over what was saved.
  native.answers["app_getMuteStatus"] = int64_t{2};
  player.quit();
  launch();
  EXPECT_TRUE(getValue(kSoundState));
  EXPECT_TRUE(getValue(kBgMusicState));
}

TEST_F(AppLife, TheWindowsDesktopKeepsItsSavesSignedButInClear) {
  player.platform = Platform::Windows;
  player.launch();
  ASSERT_TRUE(player.waitFor([] { return gTodayMgr != nullptr; }));
  player.wait(1);
  // Reads the raw bytes, because onDisk() gives the parsed table and would not show the signature.
  const auto bytes = readFile(std::filesystem::path(gFiles->getWritablePath()) / kUserDefaultFileName);
  ASSERT_TRUE(bytes);
  // The brace that opens the JSON follows the mark directly, so the text after the signature is
  // not scrambled.
  EXPECT_THAT(*bytes, testing::StartsWith("xk_sign{"));
  EXPECT_EQ(onDisk(kUserDefaultFileName)["soundState"], true);
}

TEST_F(AppLife, MusicAndEffectsObeyTheirSwitches) {
  player.start();
  EXPECT_EQ(gAudio->getMusicState(), Audio::MusicState::Playing);
  gEngine->enterBackground();
  // The switch changes while the game is in the background, so it is the return that has to look
  // at it: the music is stopped, not resumed.
  setValue(kBgMusicState, false);
  gEngine->enterForeground();
  EXPECT_EQ(gAudio->getMusicState(), Audio::MusicState::Stopped);

  setValue(kBgMusicState, true);
  gAudioMgr->resumeBackgroundMusic();
  EXPECT_EQ(gAudio->getMusicState(), Audio::MusicState::Playing);
  EXPECT_FALSE(gAudioMgr->getIsPlayMusic()) << "the next scene starts its music afresh";
  app->enterScene(SceneId::kHome);
  player.wait(1);
  EXPECT_TRUE(gAudioMgr->getIsPlayMusic());

  // The settings popup pauses the music as its switch goes off; a scene built meanwhile leaves it paused.
  setValue(kBgMusicState, false);
  gAudioMgr->pauseBackgroundMusic();
  app->enterScene(SceneId::kHome);
  player.wait(1);
  // Paused and not Stopped as after the background: the new scene starts no music of its own while
  // the switch is off, but the name of the music is still known.
  EXPECT_EQ(gAudio->getMusicState(), Audio::MusicState::Paused);
  EXPECT_FALSE(gAudioMgr->getIsPlayMusic());
  EXPECT_FALSE(gAudioMgr->getMusicName().empty());

  const std::string click = audioFile("sound/click");
  EXPECT_TRUE(gAudioMgr->playEffect(click));
  // The sound switch silences effects but not speech. Speech fails for a file that does not exist,
  // as the next lines show.
  setValue(kSoundState, false);
  EXPECT_FALSE(gAudioMgr->playEffect(click));
  EXPECT_TRUE(gAudioMgr->playSpeechEffect(click));
  EXPECT_FALSE(gAudioMgr->playSpeechEffect(audioFile("sound/no-such-sound")));

  testing::internal::CaptureStderr();
  // An absent handle is accepted and reported on standard error; the capture has to begin before
  // the call to get that line.
  gAudioMgr->stopEffect(std::nullopt);
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              HasSubstr("AudioManager:stopEffect() - invalid handle\n"));
}

TEST_F(AppLife, AChainOfEffectsPlaysEachForItsDuration) {
  player.start();
  for (const char* name : {"voice_1.mp3", "voice_2.mp3", "voice_3.mp3"}) {
    // The three files are copies of an existing sound under numbered names, which is how
    // playEffects() finds them from "voice".
    ASSERT_TRUE(saveFile(name, *gFiles->read(audioFile("sound/click"))));
  }
  // The number of durations sets the length of the chain. Two of one second each play voice_1 from
  // 0 and voice_2 from 1, checked at 0.9 and 1.1 seconds; voice_3 is not reached although its file
  // exists.
  gAudioMgr->playEffects("voice", {1, 1});
  player.wait(0.9);
  EXPECT_EQ(gAudio->getLastEffectName(), "voice_1.mp3");
  player.wait(0.2);
  EXPECT_EQ(gAudio->getLastEffectName(), "voice_2.mp3");
  player.wait(2);
  EXPECT_NE(gAudio->getLastEffectName(), "voice_3.mp3");
}

TEST_F(AppLife, AnUpdatedIconIsFoundFirst) {
  player.start();
  // The order of the paths decides: an icon found in both places is taken from the update
  // directory, ahead of the package.
  EXPECT_EQ(gFiles->getSearchPaths()[0], launch::getViduvaDirectory() + "res/image/icon/");
  EXPECT_EQ(gFiles->getSearchPaths()[1], gFiles->getPackagePath() + "res/image/icon/");
}

TEST_F(AppLife, OnlyADebugBuildKeepsALogAndItHoldsNoSecret) {
  player.start();
  setValue(kPassword, "open-sesame");
  EXPECT_EQ(debugLog(), "");

  player.quit();
  // Build kind and platform are changed while the game is down, so the next launch runs with them
  // from its first line of log. The password stored before is in the save that this launch opens.
  player.isRelease = false;
  player.platform = Platform::Ios;
  player.launch();
  ASSERT_TRUE(player.waitFor([] { return gAppMiddleMgr != nullptr; }));
  // The handler that iOS calls logs what it is handed, the application's registered last.
  ScriptHandler handler;
  for (const IosCall& call : native.iosCalls) {
    if (call.method == "registerScriptHandler") handler = call.scriptHandler;
  }
  ASSERT_TRUE(handler);
  handler("Event_callBack", "app.authorizeFinished|200|golden-pass|platform");
  player.wait(0.1);
  EXPECT_THAT(debugLog(), HasSubstr(" APP] ...........MsgManager:init().................\n"));
  EXPECT_THAT(debugLog(), HasSubstr("LocalData:"));
  EXPECT_THAT(debugLog(), HasSubstr(" APP] AppMiddleManager:handleEvent\n"));
  EXPECT_THAT(debugLog(), HasSubstr(" APP]      eventKey:Event_callBack\n"));
  // The code and the platform stay readable while the pass between them is masked.
  EXPECT_THAT(debugLog(), HasSubstr(" APP]      resultStr:app.authorizeFinished|200|***|platform\n"));
  for (const std::string& secret : {std::string("open-sesame"), std::string("golden-pass"),
                                    gLaunchMgr->getSettings().desktopTestTicket}) {
    EXPECT_THAT(debugLog(), Not(HasSubstr(secret)));
  }
}

TEST_F(AppLife, AnEscapedErrorIsShownInADebugBuildAndTheGameGoesOn) {
  player.isRelease = false;
  player.start();
  player.wait(1);
  // A listener of the error event that throws in its turn. The exact list of errors below shows
  // that its error is recorded once and sets off no further round.
  MsgListener careless;
  careless.regMsg(kEventDebug, [] { throw std::logic_error("a second bug"); });
  const Timer bug = gScheduler->after(0, [] { throw std::logic_error("first bug"); });
  player.wait(1);

  EXPECT_TRUE(player.reads("first bug"));
  EXPECT_THAT(debugLog(), HasSubstr("ERROR: first bug"));
  EXPECT_THAT(player.diagnostics.errors(), testing::ElementsAre("first bug", "a second bug"));
  // Both errors were meant to happen, so they are taken off the record before the test ends.
  player.diagnostics.clear();
}

}  // namespace
}  // namespace sg
