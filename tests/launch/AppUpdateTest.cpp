/*
 * Follows an app update from the row published among the server's parameters to the alert, the top
 * bar and the messages sent to listeners. Tests of the rules hand an UpdateOffer straight to the
 * update manager, while tests of the screens publish a row with offer() and then call launch().
 * Download progress comes in as text through the native callback, and the manager turns it into
 * statuses that the alert and the bar follow. What the platform answers about version and network
 * is set before start().
 */
#include <filesystem>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "LaunchFixture.h"
#include "engine/files/Files.h"
#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"
#include "launch/models/update/UpdateManager.h"
#include "launch/views/update/UpdateProgressMediator.h"

namespace sg::launch {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AppUpdate : public LaunchFixture {
 protected:
  // Fetched again on every call, so that no test keeps a reference from before another start().
  static UpdateManager& update() { return gLaunchMgr->getUpdateManager(); }

  /// An optional update for the desktop, with further fields.
  void offer(const Json& fields = Json::object()) {
    // The fields passed in replace those of the same name and add the rest, so a test states only
    // what it cares about.
    Json row = {
        {"channels", {997}}, {"min_ver", "t.1.2.0"}, {"max_ver", "t.1.3.0"}, {"new_url", "http://a/b"}};
    row.update(fields);
    server.parameters().publishAppUpdate(row);
  }

  // An event reads name|code|text, as in "update.downloadFail|3|no room". The short play lets the
  // screen react before the test looks at it.
  void report(const std::string& nativeEvent) {
    native.invokeCallback("Event_callBack", nativeEvent);
    play(0.2);
  }

  // A downloaded banner hides the placeholder of the layout, so the placeholder's visibility gives
  // the answer.
  bool showsOwnBanner() { return !scene().view("ImageView_banner")->isVisible(); }
};

TEST_F(AppUpdate, ComparesVersionsByTheirCodes) {
  struct Case {
    const char* installed;
    UpdateOffer offer;
    const char* verdict;
  };
  const auto between = [](const char* min, const char* max, const char* url = "http://a") {
    return UpdateOffer{.minVer = min, .maxVer = max, .newUrl = url};
  };
  // An installed version below the minimum is forced, one from the minimum up to below the maximum
  // is optional, and anything higher gets no offer. Versions are not compared part by part: 1.3
  // falls below 1.2.9, just as 13 is less than 129, and 1.10 lies above 1.9 as 110 does above 19.
  // An empty address, an empty minimum or a malformed version such as 1..3 cancels the offer.
  const Case cases[] = {
      {"1.2", between("1.3", "1.5"), "forced"},   {"1.2", between("1.2", "1.3"), "optional"},
      {"1.3", between("1.2.9", "1.4"), "forced"}, {"1.10", between("1.2", "1.9"), "none"},
      {"t.1", between("1.0", "999.0"), "none"},   {"1.2", between("1.3", "1.5", ""), "none"},
      {"1.2", between("1..3", "1.5"), "none"},    {"1.2", between("", "1.5"), "none"},
  };
  usePhone();
  for (const auto& [installed, offer, verdict] : cases) {
    native.answers["device_getVersion"] = std::string(installed);
    // Each case needs a fresh start for the changed version to take effect.
    start();
    update().didGetData(offer);
    // Whether there is an update is asked first, because the force flag means something only if
    // there is one.
    EXPECT_STREQ(!update().hasUpdate()       ? "none"
                 : update().getNewAppForce() ? "forced"
                                             : "optional",
                 verdict)
        << installed << " against " << offer.minVer << " to " << offer.maxVer;
  }
}

TEST_F(AppUpdate, TheAlertFollowsThePlatformsDownload) {
  offer({{"new_info", "notes"}});
  launch();
  EXPECT_EQ(textOf("Text_info"), "发现新版本 t.1.3.0，是否立即更新？\nnotes");

  report("update.downloadUpdateProgress|0|30");
  // A lower figure after a higher one is ignored, so the progress never runs backwards and stays
  // at 30.
  report("update.downloadUpdateProgress|0|20");
  EXPECT_EQ(update().getProgress(), 30);
  EXPECT_THAT(buttons(), ElementsAre("隐藏弹窗"));

  report("update.downloadFail|3|no room");
  EXPECT_THAT(buttons(), ElementsAre("继续下载"));
  // The only button left moves to the middle of the screen, within one unit.
  EXPECT_NEAR(scene().view("Button_yellow")->getWorldBoundingBox().center().x, gDirector->getCenter().x, 1);

  // Going on with the download leads to the choice of installing, and the green button hands over
  // to the platform exactly once.
  press("Button_yellow");
  EXPECT_THAT(buttons(), ElementsAre("暂不安装", "立即安装"));
  press("Button_green");
  EXPECT_EQ(handOvers, 1);
}

TEST_F(AppUpdate, EachDownloadReportCarriesTheNewStatusAndWhatThePlatformSaid) {
  launch();
  // Declared before the listener, whose callbacks refer to it, so that it is destroyed after them.
  std::vector<std::pair<DownloadStatus, std::string>> reports;
  LaunchListener listener;
  // One list collects all kinds of event, which makes their order part of what is checked.
  for (const auto event : kDownloadEvents) {
    listener.regLaunchMsg(event, [&](const DownloadReport& report) {
      // Stays empty if the message is none of the three kinds below.
      std::string said;
      if (const auto* status = std::get_if<NativeDownloadStatus>(&report.msg)) said = status->msg;
      if (const auto* progress = std::get_if<NativeDownloadProgress>(&report.msg))
        said = std::to_string(static_cast<int>(progress->progress));
      if (const auto* result = std::get_if<NativeDownloadResult>(&report.msg))
        said = "result " + std::to_string(result->result);
      reports.emplace_back(report.status, said);
    });
  }

  report("update.downloadStart|0|begun");
  report("update.downloadUpdateProgress|0|30");
  report("update.downloadUpdateProgress|0|20");
  report("update.downloadUpdateProgress|0|40");
  report("update.downloadPause|0|held");
  report("update.downloadUpdateProgress|0|35");
  report("update.downloadFail|3|no room");
  report("update.downloadFinished|1|");
  using enum DownloadStatus;
  // Eight events give six reports. The 20 after 30 and the 35 after 40 are dropped for being
  // lower, and the 35 does not end the pause either.
  EXPECT_THAT(reports, ElementsAre(testing::Pair(START, "begun"), testing::Pair(DOWNLOADING, "30"),
                                   testing::Pair(DOWNLOADING, "40"), testing::Pair(PAUSE, "held"),
                                   testing::Pair(FAIL, "no room"), testing::Pair(FINISH, "result 1")));
}

TEST_F(AppUpdate, AnOfferTellsItsKindAndTheGameNeverShowsIt) {
  usePhone();
  native.answers["device_getVersion"] = std::string("1.2");
  native.answers["device_getApnType"] = int64_t{4};
  start();
  UpdateOffer offer{.minVer = "1.3", .maxVer = "1.5", .newUrl = "http://a", .newInfo = "notes"};
  update().didGetData(offer);
  EXPECT_EQ(update().getUpdateType(), UpdateType::FORCED);
  EXPECT_EQ(update().getNewVerInfo(), "notes");
  // Lowering the minimum to the installed 1.2 turns the same offer from forced to optional, and
  // the second call replaces the first result.
  offer.minVer = "1.2";
  update().didGetData(offer);
  EXPECT_EQ(update().getUpdateType(), UpdateType::OPTIONAL);
  EXPECT_FALSE(update().getNewAppSilence());
  EXPECT_FALSE(update().isNeedShowUpdateAtApp());
  EXPECT_FALSE(update().getDownloadedPath());

  update().hideUpdate();
  EXPECT_TRUE(update().getIsHideUpdate());
  EXPECT_FALSE(update().isWifi());
  // Type 4 did not count as Wi-Fi and type 1 does, once the app has started again.
  native.answers["device_getApnType"] = int64_t{1};
  start();
  EXPECT_TRUE(update().isWifi());
}

TEST_F(AppUpdate, OneAwardIsShownBigAPairSmallAndAnyOtherListAsTheLayoutHasIt) {
  struct Case {
    const char* award;
    const char* shown;
  };
  // Describes the award area as text: a visible icon adds its name, a visible label adds "=" and
  // its content, and the dividing line adds " |".
  const auto shown = [this] {
    std::string parts;
    for (const char* kind : {"goldBig", "goldSmall", "diamondSmall"}) {
      if (scene().view(std::string("ImageView_") + kind)->isRealVisible()) parts += std::string(" ") + kind;
      if (const Node* label = scene().view(std::string("BitmapFontLabel_") + kind); label->isRealVisible())
        parts += "=" + label->getDisplayedText();
    }
    if (scene().view("LineSprite")->isRealVisible()) parts += " |";
    return parts;
  };
  // A pair is placed by kind, so gold comes first even if the list begins with diamonds. An id
  // without a place, such as 7, leaves its label empty. No award, or three of them, leaves the
  // layout untouched with everything visible.
  const Case cases[] = {
      {"[]", " goldBig= goldSmall= diamondSmall= |"},
      {R"([{"id": 1, "count": 9000}])", " goldBig=9000"},
      {R"([{"id": 2, "count": 50}, {"id": 1, "count": 9000}])", " goldSmall=9000 diamondSmall=50 |"},
      {R"([{"id": 1, "count": 9000}, {"id": 7, "count": 3}])", " goldSmall=9000 diamondSmall= |"},
      {R"([{"id": 1, "count": 1}, {"id": 2, "count": 2}, {"id": 1, "count": 3}])",
       " goldBig= goldSmall= diamondSmall= |"},
  };
  for (const auto& [award, expected] : cases) {
    offer({{"newAppAward", award}});
    launch();
    EXPECT_EQ(shown(), expected) << award;
  }

  // A single award of diamonds takes the big gold place, with the icon exchanged.
  offer({{"newAppAward", R"([{"id": 2, "count": 50}])"}});
  launch();
  EXPECT_EQ(textOf("BitmapFontLabel_goldBig"), "50");
  EXPECT_EQ(scene().view<Sprite>("ImageView_goldBig")->getSpriteFrame().source,
            "#launch_update_award_icon_02.png");
}

TEST_F(AppUpdate, ABannerIsKeptOnlyWhenItIsAPictureAndShadowsNoGameFile) {
  offer({{"newAppBanner", server.url() + "static/ViduvaInfo.png"}});
  // The download succeeds but is no picture, so it is neither shown nor left in the folder, and
  // the next launch can fetch the proper one.
  server.parameters().publishStatic("ViduvaInfo.png", "<html>no picture</html>");
  launch();
  EXPECT_FALSE(showsOwnBanner());
  EXPECT_TRUE(std::filesystem::is_empty(folder / "update_banners"));

  ASSERT_TRUE(Image::filled({52, 20}, kWhite).savePng(serverFolder / "banner.png"));
  server.parameters().publishStatic("ViduvaInfo.png", *readFile(serverFolder / "banner.png"));
  launch();
  EXPECT_TRUE(showsOwnBanner());
  // The kept banner must not be found under its bare name, or it could stand in for a game file
  // called the same.
  EXPECT_FALSE(gFiles->exists("ViduvaInfo.png"));
  // The picture stands where the placeholder did, at its own size.
  const Node* placeholder = scene().view("ImageView_banner");
  // The banner is added to the placeholder's parent last, which is why it is the final child.
  const Node* banner = placeholder->getParent()->getChildren().back().get();
  EXPECT_EQ(banner->getPosition(), placeholder->getPosition());
  EXPECT_EQ(banner->getAnchorPoint(), placeholder->getAnchorPoint());
  EXPECT_EQ(banner->getScaleX(), 1);
  EXPECT_EQ(banner->getScaleY(), 1);

  // The picture kept by the launch before is shown without asking the server again.
  launch();
  EXPECT_TRUE(showsOwnBanner());
  EXPECT_EQ(requests("ViduvaInfo.png"), 0);
}

TEST_F(AppUpdate, TheTopBarDimsWhileDownloadingAndAsksForTheAlertWhenItEnds) {
  offer();
  launch();
  Node* bar = scene().view("Panel_progress");
  mediate<UpdateTopProgressMediator>(*bar->getParent());
  std::vector<DownloadStatus> asked;
  LaunchListener listener;
  listener.regLaunchMsg(kUpdateAutoShowAlert, [&](DownloadStatus status) { asked.push_back(status); });

  // The half is cut off, not rounded, so 67.5 reads 67%.
  report("update.downloadUpdateProgress|0|67.5");
  play(2);
  EXPECT_EQ(bar->view("Text_progress")->getDisplayedText(), "67%");
  EXPECT_EQ(bar->getOpacity(), 150);
  EXPECT_THAT(asked, IsEmpty());

  // A report without code and text is understood too. The bar returns to full opacity and asks for
  // the alert once, naming the pause as the reason.
  report("update.downloadPause");
  EXPECT_EQ(bar->getOpacity(), 255);
  EXPECT_THAT(asked, ElementsAre(DownloadStatus::PAUSE));
}

TEST_F(AppUpdate, AVersionQueryAnnouncesItsOutcome) {
  // Launching before the listener exists keeps the launch's own query out of the list.
  launch();
  std::vector<std::pair<int, bool>> checks;
  LaunchListener listener;
  listener.regLaunchMsg(kResponseCheckUpdate,
                        [&](const UpdateCheck& c) { checks.emplace_back(c.code, c.hasUpdate); });

  offer();
  update().requestVersion(false);
  play(0.2);
  // An answer that cannot be read is still announced, with code 0 and no update, so whoever waits
  // for the outcome gets one.
  answer("version_update", "garbage");
  update().requestVersion(false);
  play(0.2);
  EXPECT_THAT(checks, ElementsAre(testing::Pair(200, true), testing::Pair(0, false)));
}

}  // namespace
}  // namespace sg::launch
