/*
 * Plays the launch against a test server, from the logo to the moment the application exists, and
 * checks what is fetched, what the next run finds stored and what the player sees when a fetch
 * fails. A test prepares the server inside player.launch, before the game sends its first request,
 * then judges by request counts, by the launch's globals and by the screen. Relaunching separates
 * what was kept on disk from what was only in memory. HTTP faults, matched by a piece of the path,
 * stand for damaged, silent or senseless answers.
 */
#include <map>

#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/utils/AppBase.h"
#include "engine/audio/Audio.h"
#include "engine/base/FileIo.h"
#include "engine/base/Strings.h"
#include "engine/files/Files.h"
#include "engine/render/SpriteFrame.h"
#include "launch/LaunchManager.h"
#include "launch/utils/LaunchOnlineParamManager.h"
#include "server/Server.h"
#include "server/http/HttpFaults.h"
#include "server/params/ParameterServer.h"
#include "support/Journey.h"

namespace sg {
namespace {

using server::Response;
using server::Server;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int64_t kNewVersion = 102002;
constexpr char kPackageUrl[] = "https://example.com/sixteen-guns.tar.gz";

class LaunchJourney : public Journey {
 protected:
  // The global app stays null while the launch is still going on, so it marks the launch's end. A
  // false result means that the full time has passed, which is what the tests of a blocked launch
  // wait for.
  bool reachesTheApplication(double seconds = 5) {
    return player.waitFor([] { return app != nullptr; }, seconds);
  }

  // The tests count on request counts and faults starting afresh here, while the published update
  // and the player's files stay: the interrupted update is still on offer in the second run, but
  // its silent file answers.
  void relaunch(const Player::ServerPreparation& prepare = {}) {
    player.quit();
    player.launch(prepare);
  }

  // The path may be a fragment: "/data/" adds up the requests for everything in that folder,
  // "two.txt" counts a single file.
  int requests(std::string_view path) { return player.server().httpFaults().countRequests(path); }

  // The contents differ, so a test can tell the files apart by what it reads back. The tests spoil
  // two.txt, which comes last by name, so the two good files are already there when it fails.
  static void publishThreeFiles(Server& server, bool isForced) {
    server.parameters().publishHotUpdate(
        {.resVersion = kNewVersion,
         .files = {{"res/one.txt", "1"}, {"res/three.txt", "3"}, {"res/two.txt", "2"}},
         .isForced = isForced});
  }

  // The running version is t.1.2.1, as the waiting screen's label shows. A minimum of t.1.3.0 lies
  // above it and forces the update; t.1.2.0 lies below and leaves the choice to the player.
  static void offerPackage(Server& server, const char* minVersion, const Json& extras = Json::object()) {
    Json row = {{"channels", {997}},      {"min_ver", minVersion},
                {"max_ver", "t.1.3.0"},   {"new_ver", "1.3"},
                {"new_url", kPackageUrl}, {"new_info", "新增二十把枪械\n修复了若干问题"}};
    // Keys in extras replace those of the same name above and add the others.
    row.update(extras);
    server.parameters().publishAppUpdate(row);
  }
};

TEST_F(LaunchJourney, TheFirstLaunchFetchesTheDataAndTheSecondUsesTheStoredOnes) {
  player.launch();
  player.wait(0.8);
  EXPECT_EQ(player.scene(), "LogoScene");
  EXPECT_THAT(gAudio->getLastEffectName(), HasSubstr("plimo"));
  player.snapshot("launch_logo");
  ASSERT_TRUE(reachesTheApplication(0.4));
  EXPECT_EQ(requests("/data/"), 2);
  // Copied by value, because the relaunch ends the run that holds the original and the second run
  // has no downloaded tables to compare with.
  const Json tables = *gLaunchMgr->getOnlineParamManager().getGameParams();
  const auto deviceNumber = gLaunch->LaunchDeviceNo;

  relaunch();
  ASSERT_TRUE(reachesTheApplication(1.2));
  EXPECT_EQ(requests("/data/"), 0);
  EXPECT_EQ(gLaunchMgr->getOnlineParamManager().getGameParams(), nullptr) << "this run downloaded none";
  // The application can exist before its managers do, so the configs are read only once gMgr is
  // set.
  ASSERT_TRUE(player.waitFor([] { return gMgr != nullptr; }));
  EXPECT_EQ(gMgr->getConfigs("stage").copy(), tables["stage"]) << "the game reads the stored file";
  EXPECT_EQ(gMgr->getConfigs("gun_base_data").copy(), tables["gun_base_data"]);
  EXPECT_EQ(gLaunchMgr->getOnlineParamManager().getSdkData().sdkId, 9);
  EXPECT_EQ(gLaunch->LaunchDeviceNo, deviceNumber);
}

TEST_F(LaunchJourney, ADamagedLaunchStoreStartsAfresh) {
  player.launch();
  ASSERT_TRUE(reachesTheApplication());
  const std::string store = gFiles->getWritablePath() + "gp_lf.data";
  // The game must have stopped before its store is cut, or it could write a whole one over the
  // damage. The path is taken while it still runs.
  player.quit();
  ASSERT_TRUE(replaceFile(store, readFile(store).value().substr(0, 40)));

  player.launch();
  EXPECT_TRUE(reachesTheApplication());
  // Two fetches, as on a first launch: nothing from the cut store was taken as valid.
  EXPECT_EQ(requests("/data/"), 2);
}

class LaunchStoreOnPlatform : public LaunchJourney, public testing::WithParamInterface<Platform> {};

// The platform has to be set before the launch, since it decides the form in which the store is
// written. The relaunch then shows that the same form can be read.
TEST_P(LaunchStoreOnPlatform, IsSignedAndEncipheredExceptOnTheWindowsDesktopAndIsReadBack) {
  player.platform = GetParam();
  player.launch();
  ASSERT_TRUE(reachesTheApplication());
  const auto bytes = readFile(gFiles->getWritablePath() + "gp_lf.data");
  ASSERT_TRUE(bytes);
  // Comparing two booleans checks both directions: the plain prefix must be there on Windows and
  // must be missing on Linux.
  EXPECT_EQ(bytes->starts_with("xk_sign{"), GetParam() == Platform::Windows);
  // The data that it records are not fetched again.
  relaunch();
  ASSERT_TRUE(reachesTheApplication());
  EXPECT_EQ(requests("/data/"), 0);
}

INSTANTIATE_TEST_SUITE_P(Desktops, LaunchStoreOnPlatform, testing::Values(Platform::Linux, Platform::Windows),
                         [](const auto& info) {
                           return info.param == Platform::Windows ? "Windows" : "Linux";
                         });

TEST_F(LaunchJourney, AHotUpdateServesTheSameRunAndIsNotFetchedTwice) {
  // The sheet is the game's own with one value changed, so its frames stay valid. A frame's size
  // is its pixels divided by the scale: 960 pixels give 640 at 1.5 and 320 at 3.
  const std::string sheet = replaceAll(readFile(executableFolder() / "res/texture/launch.plist").value(),
                                       R"(scale="1.5")", R"(scale="3")");
  player.launch([&](Server& server) {
    server.parameters().publishHotUpdate(
        {.resVersion = kNewVersion, .files = {{"res/texture/launch.plist", sheet}}});
  });
  ASSERT_TRUE(reachesTheApplication());
  EXPECT_EQ(gLaunch->kResVersion, kNewVersion);
  EXPECT_EQ(findSpriteFrame("#launch_logo.png").size.width, 320) << "half of what the logo scene showed";

  relaunch();
  ASSERT_TRUE(reachesTheApplication());
  EXPECT_EQ(gLaunch->kResVersion, kNewVersion);
  // The version alone could come from the store; no request under /res/ shows that the files were
  // kept too.
  EXPECT_EQ(requests("/res/"), 0);
}

TEST_F(LaunchJourney, AHotUpdateInstallsFilesWhoseNamesMeanSomethingInAnAddress) {
  // Each name breaks a different careless step. Unescaped, "?" would start a query and "#" a
  // fragment; "%41%2e" decoded once too often becomes "A."; "+" may turn into a space.
  const std::map<std::string, std::string> files = {
      {"res/100%.txt", "percent"},
      {"res/%41%2e.txt", "escapes"},
      {"res/why?.txt", "question"},
      {"res/#1.txt", "hash"},
      {"res/c++.txt", "plus"},
      {"res/salt & pepper.txt", "and"},
      {"res/two words/枪.txt", "folder"},
  };
  player.launch([&](Server& server) {
    server.parameters().publishHotUpdate({.resVersion = kNewVersion, .files = files});
  });
  ASSERT_TRUE(reachesTheApplication());
  EXPECT_EQ(gLaunch->kResVersion, kNewVersion);
  for (const auto& [file, bytes] : files) {
    EXPECT_EQ(requests(file), 1) << file;
    // Files are looked up without the leading "res/", so "res/100%.txt" is read as "100%.txt".
    EXPECT_EQ(gFiles->read(file.substr(std::string_view("res/").size())), bytes) << file;
  }
}

TEST_F(LaunchJourney, AnOptionalHotUpdateWithAWrongDigestIsLeftOut) {
  player.launch([](Server& server) {
    publishThreeFiles(server, /*isForced=*/false);
    server.httpFaults().add({.path = "two.txt", .response = Response::bytes("tampered")});
  });
  ASSERT_TRUE(reachesTheApplication());
  // The file is tried three times before the update is given up.
  EXPECT_EQ(requests("two.txt"), 3);
  EXPECT_EQ(gLaunch->kResVersion, launch::kPackageResVersion);
  // The update goes in whole or not at all: one.txt arrived intact and still must not be visible.
  EXPECT_FALSE(gFiles->exists("one.txt"));
}

TEST_F(LaunchJourney, AForcedHotUpdateThatFailsCanBeRetriedOrQuit) {
  player.launch([](Server& server) {
    publishThreeFiles(server, /*isForced=*/true);
    server.httpFaults().add({.path = "two.txt", .response = Response::bytes("tampered")});
  });
  player.until("text:下载失败");
  player.wait(1);
  player.snapshot("launch_hot_update_failed");
  player.press("Button_yellow");
  // Three tries before the panel and three more after the retry button.
  EXPECT_EQ(requests("two.txt"), 6);

  player.press("Button_green");
  EXPECT_FALSE(player.isRunning());
}

TEST_F(LaunchJourney, AnInterruptedHotUpdateResumesWhereItStopped) {
  player.launch([](Server& server) {
    publishThreeFiles(server, /*isForced=*/false);
    server.httpFaults().add({.path = "two.txt", .response = {.delivery = Response::Delivery::Never}});
  });
  // Two of three files are done, and 2/3 is shown as 66%. The third never answers, so the figure
  // stands still and the quit falls in the middle of the update.
  player.until("ViduvaScene/text:游戏数据加载中:66%");
  player.snapshot("launch_hot_update");

  relaunch();
  ASSERT_TRUE(reachesTheApplication());
  // Only two.txt is fetched; the other two are taken from what the first run left.
  EXPECT_EQ(requests("/res/"), 1);
  EXPECT_EQ(gFiles->read("one.txt"), "1");
  EXPECT_EQ(gFiles->read("two.txt"), "2");
}

TEST_F(LaunchJourney, AForcedAppUpdateOpensTheBrowserAndLetsNobodyPast) {
  player.launch([](Server& server) { offerPackage(server, "t.1.3.0"); });
  player.until("text:发现新版本 1.3");
  player.snapshot("launch_forced_update");
  player.press("Button_yellow");
  EXPECT_THAT(native.openedUrls, ElementsAre(kPackageUrl));
  // Opening the browser does not end the block: the launch must still be waiting after the whole
  // five seconds.
  EXPECT_FALSE(reachesTheApplication());

  player.press("Button_green");
  EXPECT_FALSE(player.isRunning());
}

TEST_F(LaunchJourney, AnOptionalAppUpdateCanWaitAndTheHotUpdateFollows) {
  player.launch([](Server& server) {
    offerPackage(server, "t.1.2.0",
                 {{"newAppAward", R"([{"id": 1, "count": 20000}, {"id": 2, "count": 50}])"},
                  {"newAppBanner", server.url() + "static/no_such_banner.png"}});
    publishThreeFiles(server, /*isForced=*/false);
  });
  player.until("UpdateScene");
  player.snapshot("launch_optional_update");
  // The package question comes first; the hot update's file list is not asked for until the player
  // has declined.
  EXPECT_EQ(requests("flist.zip"), 0);

  player.press("Button_green");
  ASSERT_TRUE(reachesTheApplication());
  EXPECT_EQ(gLaunch->kResVersion, kNewVersion);
}

TEST_F(LaunchJourney, AServerThatIsDownBringsThePanelAndARetryRecovers) {
  player.launch([](Server& server) { server.setDown(true); });
  player.wait(10);
  // The panel must not show after 10 seconds and must show within 2 more, so its delay is pinned
  // between 10 and 12.
  EXPECT_FALSE(player.sees("pnlNetConform"));
  EXPECT_TRUE(player.reads("版本号:t.1.2.1 资源号:102001"));
  player.snapshot("launch_waiting");
  player.until("pnlNetConform", 2);
  player.snapshot("launch_retry");

  player.server().setDown(false);
  // The server answers again by now, so a launch that kept retrying by itself would get through in
  // these five seconds.
  EXPECT_FALSE(reachesTheApplication()) << "the panel ends the automatic retries";
  player.press("btnRight");
  EXPECT_TRUE(reachesTheApplication(1));
}

TEST_F(LaunchJourney, GarbageIsAskedForAgainUntilThePlayerQuitsOrItClears) {
  player.launch([](Server& server) { server.httpFaults().add({.response = Response::bytes("<html>")}); });
  player.press("btnRight");
  EXPECT_FALSE(player.sees("pnlNetConform"));
  player.press("btnLeft");
  EXPECT_FALSE(player.isRunning());

  relaunch(
      [](Server& server) { server.httpFaults().add({.response = Response::bytes("<html>"), .times = 2}); });
  EXPECT_TRUE(reachesTheApplication());
  // Two spoilt answers and the good third one.
  EXPECT_EQ(requests("info.json"), 3);
}

}  // namespace
}  // namespace sg
