/*
 * Runs hot updates from end to end: a test publishes files on the local server, starts the
 * launcher, plays frames, and then looks at the status, the files on disk, the alert and the
 * requests made. Queued server faults, links to /dev/full and changes of the WiFi state make a run
 * fail or wait at a chosen point. Each start resets the request and hand-over counts, while the
 * folder carries over, so a later start can resume what an earlier one left.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "LaunchFixture.h"
#include "common/FileList.h"
#include "engine/base/Crypto.h"
#include "engine/base/Zlib.h"
#include "engine/files/Files.h"
#include "launch/models/viduva/ViduvaLaunchManager.h"
#include "launch/utils/LaunchMsgManager.h"

namespace sg::launch {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class HotUpdate : public LaunchFixture {
 protected:
  static ViduvaLaunchManager& viduva() { return gLaunchMgr->getViduvaManager(); }

  /// Two files that count as a big update, for a phone that is off WiFi.
  void offerBigUpdate(bool isForced) {
    usePhone();
    // Has to follow usePhone(), which switches WiFi on.
    setWifi(false);
    // 1 << 20 bytes and 1 << 19 bytes make 1.5M together, exactly the limit set below, so a total
    // equal to the limit already counts as big.
    publish({{"res/a.txt", std::string(1 << 20, 'a')}, {"res/b.txt", std::string(1 << 19, 'b')}}, isForced);
    server.parameters().patchInfo({{"newSmallResLimit", 1.5}});
  }

  /// Fails on its second file, and so leaves a temporary folder behind.
  void leaveUnfinishedUpdate() {
    publish({{"res/a.txt", "a"}, {"res/b.txt", "b"}});
    // A failed file is asked for again, so a single fault would not be enough: three in a row make
    // the update give up.
    server.httpFaults().add({.path = "b.txt", .times = 3});
    launch();
    ASSERT_EQ(stored("viduva_temp/res/a.txt"), "a");
  }
};

TEST_F(HotUpdate, ReportsEachFileAndKeepsATenthForTheInstall) {
  publish({{"res/a.txt", "a"}, {"res/b.txt", "b"}});
  // Uses start() and not launch(), because launch() would play 2.5 seconds before the listener is
  // registered and the early reports would be missed.
  start();
  std::vector<std::pair<ViduvaStatus, double>> reports;
  LaunchListener listener;
  for (const auto event : kViduvaStatusEvents) {
    listener.regLaunchMsg(event, [&](const ViduvaReport& r) { reports.emplace_back(r.status, *r.progress); });
  }
  play(2);

  using enum ViduvaStatus;
  using testing::Pair;
  // Downloading fills 0.9 of the bar, so each of the two equal files adds 0.45. The remaining
  // tenth comes only with COMPLETE.
  EXPECT_THAT(reports, ElementsAre(Pair(FLIST_DOWNLOADING, 0), Pair(FLIST_COMPLETE, 0), Pair(DOWNLOADING, 0),
                                   Pair(DOWNLOADING, DoubleEq(0.45)), Pair(DOWNLOADING, DoubleEq(0.9)),
                                   Pair(COMPLETE, 1)));
  EXPECT_EQ(stored("viduva/ViduvaInfo.txt"), "1.2,102002");
  EXPECT_FALSE(pathExists(folder / "viduva_temp"));
}

TEST_F(HotUpdate, FetchesOnlyWhatDiffersFromTheInstalledUpdateOrElseFromThePackage) {
  FileList package;
  package.files = {{"res/same.txt", md5("old")}, {"res/back.txt", md5("old")}};
  store("flist.zip", package.pack());

  publish({{"res/same.txt", "old"}, {"res/back.txt", "new"}, {"res/kept.txt", "new"}});
  // Nothing is installed yet, so the package's list is the one to compare with. The checksum of
  // same.txt matches there, and the file is not requested.
  launch();
  EXPECT_EQ(requests("same.txt"), 0);

  // back.txt returns to the package's content while the installed update still holds "new".
  // Comparing with the package alone would find no difference and leave "new" in use. The single
  // request below is therefore for back.txt.
  publish({{"res/same.txt", "old"}, {"res/back.txt", "old"}, {"res/kept.txt", "new"}}, false,
          kNewVersion + 1);
  launch();
  EXPECT_EQ(requests(".txt"), 1);
  EXPECT_EQ(gFiles->read("back.txt"), "old");
  EXPECT_EQ(gLaunch->kResVersion, kNewVersion + 1);
}

TEST_F(HotUpdate, AListThatIsUnsafeOrUnreadableFailsBeforeAnythingIsWritten) {
  publish({{"res/a.txt", "a"}});
  // The first entry is a valid one, so a list with one bad path has to be refused whole, before
  // res/a.txt is requested.
  const auto listWith = [](const std::string& path) {
    return zlibDeflate(R"({files = {{file = "res/a.txt", md5 = ""}, {file = ")" + path + R"(", md5 = ""}}})");
  };
  const std::string lists[] = {
      listWith((folder / "out.txt").string()),
      listWith("../out.txt"),
      listWith("res/../../out.txt"),
      listWith("res\\out.txt"),
      listWith(std::string("out.txt\0.png", 12)),
      listWith("./ViduvaInfo.txt"),
      zlibDeflate("os.exit()"),
      "not a zlib stream",
  };
  for (const std::string& list : lists) {
    SCOPED_TRACE(zlibInflate(list).value_or(list));
    // answer() adds a fault, so that of the previous list is dropped first.
    server.httpFaults().clear();
    answer("flist.zip", list);
    launch();
    EXPECT_EQ(viduva().getStatus(), ViduvaStatus::FAIL);
    EXPECT_EQ(requests(".txt"), 0);
    EXPECT_FALSE(pathExists(folder / "viduva_temp") || pathExists(folder / "out.txt"));
    // The update is optional, so its failure does not keep the launcher from handing over.
    EXPECT_EQ(handOvers, 1);
  }
}

TEST_F(HotUpdate, DamageInTheTemporaryFolderIsFetchedAgain) {
  // The damage hits in turn the two stored forms of the list and a file that had already been
  // fetched.
  for (const char* damaged : {"flist.zip", "flist.txt", "res/a.txt"}) {
    SCOPED_TRACE(damaged);
    // Without its installed folder the launcher is back at the package's version, so the same
    // published version is an update again in every round.
    removePath(folder / "viduva");
    leaveUnfinishedUpdate();
    store(std::string("viduva_temp/") + damaged, "damaged");
    launch();
    EXPECT_EQ(gLaunch->kResVersion, kNewVersion);
    EXPECT_EQ(stored("viduva/res/a.txt"), "a");
  }
}

TEST_F(HotUpdate, ATemporaryFolderOfAnotherVersionIsDiscarded) {
  leaveUnfinishedUpdate();
  publish({{"res/b.txt", "newer"}}, false, kNewVersion + 1);
  launch();
  EXPECT_EQ(gLaunch->kResVersion, kNewVersion + 1);
  EXPECT_EQ(stored("viduva/res/b.txt"), "newer");
  // Only the abandoned version had res/a.txt, so finding it here would mean that its temporary
  // folder had been reused.
  EXPECT_FALSE(stored("viduva/res/a.txt"));
}

TEST_F(HotUpdate, AnInstallThatCannotWriteFailsLeavesTheOldVersionWholeSaysSoAndCanBeRetried) {
  for (const char* blocked : {"res/c.txt", "flist.txt", "ViduvaInfo.txt"}) {
    SCOPED_TRACE(blocked);
    // Sets up an installed 102002, which is kNewVersion; the update published below is 102003. The
    // version expected after the failure is therefore the old one.
    store("viduva/ViduvaInfo.txt", "1.2,102002");
    store("viduva/res/a.txt", "old");
    // A folder of the installed version that gives way to a file of the new one.
    store("viduva/res/c.txt/kept.txt", "named by no list");
    publish({{"res/a.txt", "new"}, {"res/b.txt", "b"}, {"res/c.txt", "c"}}, /*isForced=*/true,
            kNewVersion + 1);
    start();
    // The new copy lands on a device that answers every write with ENOSPC, as a full disk does.
    const auto obstacle = folder / "viduva" / (std::string(blocked) + ".draft~");
    std::filesystem::create_symlink("/dev/full", obstacle);
    play(2.5);

    EXPECT_EQ(viduva().getStatus(), ViduvaStatus::FAIL);
    EXPECT_EQ(textOf("Text_info"), "更新失败，请检查存储空间后再试");
    EXPECT_THAT(buttons(), ElementsAre("退出游戏", "继续下载"));
    EXPECT_EQ(gLaunch->kResVersion, kNewVersion);
    EXPECT_EQ(stored("viduva/res/a.txt"), "old");
    // b.txt is new in this update, so a rollback has to remove it as well as restore a.txt.
    EXPECT_FALSE(stored("viduva/res/b.txt"));
    EXPECT_EQ(stored("viduva/res/c.txt/kept.txt"), "named by no list");

    removePath(obstacle);
    press("Button_yellow");
    EXPECT_EQ(stored("viduva/ViduvaInfo.txt"), "1.2,102003");
    EXPECT_EQ(stored("viduva/res/c.txt"), "c");
    // The count spans the failed install and the retry: the second attempt installs the copy that
    // was already downloaded.
    EXPECT_EQ(requests("a.txt"), 1);
    EXPECT_EQ(handOvers, 1);
    removePath(folder / "viduva");
  }
}

TEST_F(HotUpdate, ADownloadThatTheDeviceCannotKeepSaysSoAndNotThatTheNetworkFailed) {
  publish({{"res/a.txt", "a"}, {"res/b.txt", "b"}}, /*isForced=*/true);
  server.httpFaults().add({.path = "b.txt", .times = 3});
  launch();
  ASSERT_EQ(viduva().getStatus(), ViduvaStatus::FAIL);
  EXPECT_EQ(textOf("Text_info"), "下载失败，请保持网络畅通再试");

  // The link needs an existing viduva_temp/res, which the failed launch above left behind with
  // a.txt in it.
  std::filesystem::create_symlink("/dev/full", folder / "viduva_temp/res/b.txt.draft~");
  press("Button_yellow");
  ASSERT_EQ(viduva().getStatus(), ViduvaStatus::FAIL);
  EXPECT_EQ(textOf("Text_info"), "更新失败，请检查存储空间后再试");
  EXPECT_THAT(buttons(), ElementsAre("退出游戏", "继续下载"));
  // Three requests met the queued faults. The fourth was answered, but its bytes could not be
  // written, hence the words about storage and not about the network.
  EXPECT_EQ(requests("b.txt"), 4);

  press("Button_yellow");
  EXPECT_EQ(stored("viduva/ViduvaInfo.txt"), "1.2,102002");
  EXPECT_EQ(handOvers, 1);
}

TEST_F(HotUpdate, ASmallUpdateWhoseListArrivesWhileARetryIsUnansweredStillStarts) {
  publish({{"res/a.txt", "a"}});
  server.httpFaults().add(
      {.path = "flist.zip", .response = {.delivery = server::Response::Delivery::Never}, .times = 1});
  launch();
  play(10);
  // Queued only after launch(), when info.json has been answered once, so that it hits the
  // repeated request.
  server.httpFaults().add(
      {.path = "info.json", .response = {.delivery = server::Response::Delivery::Never}, .times = 1});
  press("btnRight");
  // The list was first requested during the 2.5 seconds of launch(). With 10, 1.5 and timeout - 10
  // seconds more, its timeout has passed and it has been asked for again. The repeated info.json
  // has then waited at most timeout - 8.5 seconds and is still open.
  play(HttpRequest().timeout - 10);
  ASSERT_EQ(requests("info.json"), 2) << "the repeated request is still unanswered";
  EXPECT_EQ(requests("a.txt"), 1) << "a small update shows no alert, so nothing would start it later";
  EXPECT_EQ(viduva().getStatus(), ViduvaStatus::COMPLETE);

  // Lets the open info.json request time out too; the hand-over is checked only after that.
  play(HttpRequest().timeout);
  EXPECT_EQ(handOvers, 1);
}

TEST_F(HotUpdate, AForcedUpdateWhoseListFailedOffersRetryAndQuit) {
  publish({{"res/a.txt", "a"}}, /*isForced=*/true);
  server.httpFaults().add({.path = "flist.zip", .times = 3});
  launch();
  EXPECT_THAT(buttons(), ElementsAre("退出游戏", "继续下载"));
  EXPECT_EQ(textOf("Text_progress_point"), "游戏数据加载中:100%")
      << "no file is left to fetch while there is no list";

  press("Button_yellow");
  EXPECT_EQ(gLaunch->kResVersion, kNewVersion);
  EXPECT_EQ(handOvers, 1);
}

TEST_F(HotUpdate, TheAlertOfAForcedUpdateWhoseListFailedLearnsTheSizeOnceTheListArrives) {
  offerBigUpdate(/*isForced=*/true);
  server.httpFaults().add({.path = "flist.zip", .times = 3});
  launch();
  EXPECT_THAT(buttons(), ElementsAre("退出游戏", "继续下载"));

  // The three faults are used up, so this press brings the list. Its size reaches the limit off
  // WiFi, so the alert asks again instead of downloading at once.
  press("Button_yellow");
  EXPECT_THAT(textOf("Text_info"), HasSubstr("更新大小:1.5M"));
  EXPECT_THAT(buttons(), ElementsAre("退出游戏", "立即更新"));
}

TEST_F(HotUpdate, ABigOptionalUpdateWaitsOffWifiAndCanBeSkipped) {
  offerBigUpdate(/*isForced=*/false);
  launch();
  EXPECT_THAT(textOf("Text_info"), HasSubstr("更新大小:1.5M"));
  EXPECT_THAT(buttons(), ElementsAre("暂不更新", "立即更新"));

  press("Button_green");
  EXPECT_EQ(handOvers, 1);
  EXPECT_EQ(requests(".txt"), 0);
}

TEST_F(HotUpdate, ABigForcedUpdatePausedWhenWifiGoesOffersOnlyQuitAndGoesOnAtTheNextStart) {
  offerBigUpdate(/*isForced=*/true);
  setWifi(true);
  start();
  {
    // The listener lives only in this block. Left alive, it would switch WiFi off again during the
    // second launch.
    LaunchListener listener;
    listener.regLaunchMsg(kViduvaDownloading, [this] { setWifi(false); });
    play(2.5);
  }
  EXPECT_EQ(viduva().getStatus(), ViduvaStatus::PAUSE);
  // Counts files, not bytes: a.txt, one of two, is done. By size it would be 1M of 1.5M, about
  // 67%.
  EXPECT_EQ(textOf("Text_progress"), "50%");
  EXPECT_THAT(buttons(), ElementsAre("退出游戏"));
  EXPECT_NEAR(scene().view("Button_yellow")->getWorldBoundingBox().center().x, gDirector->getCenter().x, 1);

  setWifi(true);
  launch();
  EXPECT_EQ(gLaunch->kResVersion, kNewVersion);
  // The finished a.txt is taken from the temporary folder, so only the file that was missing is
  // requested.
  EXPECT_EQ(requests("a.txt"), 0);
  EXPECT_EQ(requests("b.txt"), 1);
  EXPECT_EQ(handOvers, 1);
}

TEST_F(HotUpdate, AHiddenDownloadEndsInTheBackgroundAndIsInstalledAtTheNextStart) {
  offerBigUpdate(/*isForced=*/false);
  // Leaving the first request for b.txt unanswered keeps the download running while the alert is
  // hidden and the launcher hands over.
  server.httpFaults().add(
      {.path = "b.txt", .response = {.delivery = server::Response::Delivery::Never}, .times = 1});
  launch();
  press("Button_yellow");
  EXPECT_THAT(buttons(), ElementsAre("隐藏弹窗"));
  press("Button_green");
  EXPECT_EQ(handOvers, 1);

  // After the timeout b.txt is requested again and arrives. The files then wait in the temporary
  // folder, and the version in use stays the package's.
  play(HttpRequest().timeout);
  EXPECT_EQ(viduva().getStatus(), ViduvaStatus::BACK_COMPLETE);
  EXPECT_EQ(gLaunch->kResVersion, kPackageResVersion);

  launch();
  EXPECT_EQ(viduva().getStatus(), ViduvaStatus::FLIST_COMPLETE) << "it is still big, and off WiFi it waits";
  EXPECT_THAT(buttons(), ElementsAre("暂不更新", "立即更新"));
  press("Button_yellow");
  // Accepting the update now only installs it, since both files are already on the device.
  EXPECT_EQ(requests(".txt"), 0);
  EXPECT_EQ(gLaunch->kResVersion, kNewVersion);
}

TEST_F(HotUpdate, AFileWhoseNameIsNoPlainAddressIsStillFetched) {
  // In a URL, # starts a fragment, ? a query and % an escape, while a space and non-ASCII letters
  // must be encoded. A name put in as it stands would ask for a different path.
  for (const char* name : {"res/a b.txt", "res/a#b.txt", "res/a%b.txt", "res/a?b.txt", "res/中.txt"}) {
    SCOPED_TRACE(name);
    removePath(folder / "viduva");
    publish({{name, "x"}}, /*isForced=*/true);
    launch();
    EXPECT_EQ(viduva().getStatus(), ViduvaStatus::COMPLETE);
    EXPECT_EQ(stored(std::string("viduva/") + name), "x");
  }
}

}  // namespace
}  // namespace sg::launch
