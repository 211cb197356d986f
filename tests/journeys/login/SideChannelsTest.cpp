/*
 * Exercises the traffic beside play against the test server: event uploads, HTTP requests, the
 * phone login, share links, and downloaded pictures and videos. Events queue in `gXKSTMgr` until a
 * batch goes up, while downloads land in the cache of `gDownloadMgr` and are then announced or
 * shown. Replies arrive only as game time passes, so the tests step or wait before they look. Two
 * tests take an address out of the shared `gLaunch` and must put it back for what follows.
 */
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/configs/GameStateConfig.h"
#include "app/models/st/STManager.h"
#include "app/network/DownloadManager.h"
#include "app/network/HttpClient.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/NetVideo.h"
#include "app/utils/UserDefaults.h"
#include "engine/base/FileIo.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "journeys/login/LoginJourney.h"
#include "launch/LaunchManager.h"
#include "launch/configs/LaunchGlobals.h"
#include "server/params/ParameterServer.h"

namespace sg {
namespace {

class SideChannels : public LoginJourney {
 protected:
  SideChannels() { player.start(); }

  server::HttpFaults& httpFaults() { return player.server().httpFaults(); }
  // Answers the address at which the server hands out these bytes. The name may hold folders, as
  // in "a/pic.png".
  std::string publish(const std::string& name, const std::string& bytes) {
    player.server().parameters().publishStatic(name, bytes);
    return player.server().url() + "static/" + name;
  }
  // Queues one event for each click; the caption follows ";120;" in the uploaded line.
  static void click(int times, const std::string& caption) {
    for (int i = 0; i < times; ++i) gXKSTMgr->stLEHomeButtonClicked(caption);
  }
};

TEST_F(SideChannels, EventsGoUpInBatches) {
  // The size of the queue decides the wait: 11 events are up within 5.1 seconds, while 3 are still
  // held after 28 seconds and are up after 36.
  click(11, "many");
  ASSERT_TRUE(player.waitFor([&] { return countEvents(";120;many") == 11; }, 5.1));

  click(3, "few");
  player.wait(28);
  EXPECT_EQ(countEvents(";120;few"), 0);
  player.wait(8);
  EXPECT_EQ(countEvents(";120;few"), 3);

  // So many equal events are not sent one by one: a single line with count=101 stands for them.
  click(101, "flood");
  player.wait(5.1);
  EXPECT_EQ(countEvents(";120;flood"), 0);
  EXPECT_THAT(player.server().logs().eventLines(), testing::Contains(testing::HasSubstr(";120;count=101,")));
}

TEST_F(SideChannels, AnEventGoesUpUnderThePlayerWhoMadeIt) {
  const int64_t pid = getValue(kPid);
  // The pid is set back before anything is sent, so the uid=0 in the first line can only have been
  // taken when the event was made.
  setValue(kPid, int64_t{0});
  click(1, "before");
  setValue(kPid, pid);
  click(1, "after");
  ASSERT_TRUE(player.waitFor([&] { return countEvents(";120;after") == 1; }, 35));
  EXPECT_EQ(countEvents(";120;before,uid=0"), 1);
}

TEST_F(SideChannels, AnUploadThatCannotStartStillRestartsTheWait) {
  click(11, "kept");
  ASSERT_TRUE(player.waitFor([&] { return countEvents(";120;kept") == 11; }, 5.1));

  // Without an address the upload cannot start, yet its events leave the queue and are not sent
  // later.
  const auto logUrl = std::exchange(gLaunch->LaunchLogUrl, std::nullopt);
  click(11, "lost");
  ASSERT_TRUE(player.waitFor([] { return gXKSTMgr->getAllEvent().empty(); }, 5.1));
  gLaunch->LaunchLogUrl = logUrl;

  // The wait runs from the failed upload: after 26 seconds nothing has come, after 31 all three
  // have.
  click(3, "late");
  player.wait(26);
  EXPECT_EQ(countEvents(";120;late"), 0);
  player.wait(5);
  EXPECT_EQ(countEvents(";120;late"), 3);
  EXPECT_EQ(countEvents(";120;lost"), 0);
}

TEST_F(SideChannels, LabelsAndSequenceNumbers) {
  gXKSTMgr->clearAllEvent();
  // Sequence numbers end at 9999 and begin again at 0, so the first two events get 9999 and 0.
  setValue(kStnumber, 9998);
  gXKSTMgr->stLEGameGuide(22, 1, "x");
  gXKSTMgr->stLEGameGuide(21, 1, "x");
  gXKSTMgr->stLERmbFuncActived("4_0", 1.0);
  // A semicolon separates the fields of a label, so the one inside the error text becomes "*". The
  // "##" of the ad below is turned into a semicolon instead, and gives two fields, "a" and "b".
  gXKSTMgr->stLEClientError("a;b");
  gXKSTMgr->stLEAdShow({.id = 1, .positionId = kAdPosOffline, .awardGold = true}, "a##b");

  std::vector<std::string> lines;
  for (const auto& record : gXKSTMgr->getAllEvent()) {
    lines.push_back(fmt::format("{} {} {}", record.event.seq, record.event.id, record.event.label));
  }
  EXPECT_THAT(lines, testing::ElementsAre("9999 111 22;1;x", "0 111 21;1", "1 130 4_0;1;nil;nil",
                                          "2 104 HomeScene;a*b", "3 0 1,4,nil,nil;a;b;true;nil"));
  // Five characters are replaced one for one: the semicolon, the comma, the dollar sign, the quote
  // and the line break. The Chinese character stays.
  EXPECT_EQ(STManager::changeString("a;b,$\"\n好"), "a*b****好");
}

TEST_F(SideChannels, TheStoredLaunchFactsReadNilUntilTheyAreSetAndQueueNothing) {
  // Events left from the start of the game would hide whether the setters below queue any.
  gXKSTMgr->clearAllEvent();
  EXPECT_EQ(gXKSTMgr->getHasUpdate().text, "nil");
  gXKSTMgr->stSetHasUpdate(true);
  gXKSTMgr->stSetUpdateType(2);
  gXKSTMgr->stSetUpdateEntry("alert");
  gXKSTMgr->stSetStartGameId(int64_t{7});
  EXPECT_EQ(gXKSTMgr->getHasUpdate().text, "true");
  EXPECT_EQ(gXKSTMgr->getUpdateType().text, "2");
  EXPECT_EQ(gXKSTMgr->getUpdateEntry().text, "alert");
  EXPECT_EQ(gXKSTMgr->getStartGameId().text, "7");
  EXPECT_TRUE(gXKSTMgr->getAllEvent().empty());
}

TEST_F(SideChannels, WhatAnHttpReplyBecomes) {
  using server::Response;
  // Answers the code that the handler was given, or nothing if it was not called. The fault serves
  // one request, so each probe gets the reply meant for it.
  const auto codeFor = [&](const Response& response) {
    std::optional<int> code;
    httpFaults().add({.path = "/probe", .response = response, .times = 1});
    gHttpClient->send_json_request(
        player.server().url() + "probe", {}, [&](const RequestBase& holder) { code = holder.getCode(); },
        "Probe");
    player.wait(0.1);
    return code;
  };
  const StoreKey<std::string> session{"kHostSession"};
  // A reply without a body gets 300. Where there is a JSON object its "E" decides: 0 becomes 200,
  // while 1 and 2 are passed on as they are.
  EXPECT_EQ(codeFor({.status = 204}), 300);
  // A body that is no JSON object is dropped: its handler is never called.
  EXPECT_EQ(codeFor(Response::bytes("<html>")), std::nullopt);
  EXPECT_EQ(codeFor(Response::bytes("[0]")), std::nullopt);
  EXPECT_EQ(codeFor(Response::bytes(R"({"E": 1, "D": {"session": "no"}})")), 1);
  EXPECT_EQ(getValue(session), "");
  EXPECT_EQ(codeFor(Response::bytes(R"({"E": 0, "D": {"session": "yes"}})")), 200);
  EXPECT_EQ(getValue(session), "yes");
  EXPECT_EQ(codeFor(Response::bytes(R"({"E": 2})")), 2);
  EXPECT_EQ(faults().countRequests("Auth"), 2);
}

TEST_F(SideChannels, AnHttpRequestWithoutAnAddressIsRefusedAndNeverAnswered) {
  const std::string address = std::exchange(gLaunch->LaunchAuthHttpUrl, "");
  bool answered = false;
  const SendResult result = gHttpClient->sendSdkAuthServer(
      {.ticket = "t", .platform = "p"}, [&](const RequestBase&) { answered = true; }, "SdkAuthLogin");
  // Restored before the wait, so that a request which was merely held back would now go out and be
  // noticed.
  gLaunch->LaunchAuthHttpUrl = address;
  EXPECT_FALSE(result);
  EXPECT_EQ(result.reason, "请求的数据是nil类型");
  player.wait(0.5);
  EXPECT_FALSE(answered);
}

TEST_F(SideChannels, APhoneCodeLogsIn) {
  const std::string phone = "13800000016";
  login().authorizer().requestPhoneCode(phone);
  login().authorizer().requestLoginByPhone(phone, "wrong");
  player.until("text:Check mobile verify code error! (21)", 1);
  EXPECT_EQ(Authorizer::getLoginType(), LoginType::kDevice);

  // The server still knows the code it sent to this phone: the wrong try before has not used it
  // up.
  login().authorizer().requestLoginByPhone(phone, game().sms().codeSentTo(phone).value());
  player.step();
  EXPECT_EQ(Authorizer::getLoginType(), LoginType::kPhone);
}

TEST_F(SideChannels, TheShareLinkCarriesTheInviteCode) {
  const auto linkFor = [&](const std::string& appId) {
    // A preset text, so that a reply without a link can be told from no reply at all.
    std::string link = "never answered";
    gHttpClient->sendSdkShareServer({{"app_id", appId}, {"link_attach", R"({"code": "AB12CD34"})"}},
                                    [&](JsonView reply) { link = reply["data"]["option"]["link"].text(); });
    player.step();
    return link;
  };
  EXPECT_THAT(linkFor(gLaunchMgr->getSettings().appId), testing::EndsWith("code=AB12CD34"));
  EXPECT_EQ(linkFor("another game"), "");
}

TEST_F(SideChannels, OneDownloadTellsEveryAddressOfItsName) {
  // The cache goes by the last part of an address, so the two pic.png share one file. Only the
  // first is fetched, both addresses are announced, and the second also reads "bytes", not
  // "other". The missing file is announced to nobody.
  const std::string urls[] = {publish("a/pic.png", "bytes"), publish("b/pic.png", "other"),
                              player.server().url() + "static/missing.png"};
  std::vector<std::string> arrived;
  MsgListener view;
  for (const std::string& url : urls) {
    view.regMsg(downloadEvent(url), [&] { arrived.push_back(url); });
    gDownloadMgr->downloadImage(url);
  }
  player.step();
  EXPECT_THAT(arrived, testing::UnorderedElementsAre(urls[0], urls[1]));
  EXPECT_EQ(httpFaults().countRequests("pic.png"), 1);
  EXPECT_EQ(readFile(gDownloadMgr->findCachedFile(urls[1]).value()), "bytes");
  EXPECT_FALSE(gDownloadMgr->findCachedFile(urls[2]));

  // The game's own file lookup must not find a download, or one could take the place of a picture
  // with the same name.
  for (const char* name : {"pic.png", "image/pic.png"}) EXPECT_FALSE(gFiles->exists(name)) << name;
}

TEST_F(SideChannels, ACachedFilesNameStaysInTheCache) {
  const std::string& folder = gDownloadMgr->getImageDirPath();
  // What follows the last slash names the file, and ".jpg" is added unless that ends in a plain
  // extension: "a.b.c" stays, "b.png?x=1" gains it. An address without any slash gains it too.
  const std::pair<const char*, const char*> names[] = {
      {"http://h/a.b.c", "a.b.c"}, {"http://h/pic", "pic.jpg"}, {"http://h/b.png?x=1", "b.png?x=1.jpg"},
      {"http://h/", ".jpg"},       {"b.png", "b.png.jpg"},      {"http://h/..", "...jpg"}};
  for (const auto& [url, name] : names) EXPECT_EQ(gDownloadMgr->getImageFullPathWithUrl(url), folder + name);
  // Names with a slash or a backslash, and a lone dot, give way to a hexadecimal name, so the path
  // cannot leave the folder.
  for (const char* name : {"../../gp_uf1001.data", "/etc/passwd", "..\\x.png", "."}) {
    EXPECT_THAT(gDownloadMgr->getImageSavePath(name).substr(folder.size()),
                testing::MatchesRegex("[0-9a-f]+.jpg"));
  }
}

TEST_F(SideChannels, TheHeadPictureCleanUpTakesEveryNameThatEndsSo) {
  const std::string& folder = gDownloadMgr->getImageDirPath();
  // The character before "jpg" may be any, not just a dot, so "3_b_jpg" and "4_sxjpg" go as well.
  // What counts is the "_b" or "_s" in front of it.
  const std::vector<std::string> heads = {"1_b.jpg", "2_s.jpg", "3_b_jpg", "4_sxjpg", "5_b.jpg", "6_s.jpg"};
  const std::vector<std::string> others = {"7_c.jpg", "8_b.png", "pic.jpg"};
  for (const auto* names : {&heads, &others}) {
    for (const std::string& name : *names) ASSERT_TRUE(replaceFile(folder + name, "x")) << name;
  }
  gDownloadMgr->removeUserHeaderIcon();
  player.wait(1.2);
  for (const std::string& name : heads) EXPECT_FALSE(pathExists(folder + name)) << name;
  for (const std::string& name : others) EXPECT_TRUE(pathExists(folder + name)) << name;
}

TEST_F(SideChannels, ANetImageShowsItsLatestAddressFitted) {
  const std::string picture = gFiles->read("image/scene_bg/scene_bg_04.jpg").value();
  auto* image = gDirector->getRunningScene()->add<NetImage>(publish("first.jpg", picture), kLoadingPicture);
  image->setContentSize({100, 50});
  // The size of the loading picture, which later tells whether another picture has taken its
  // place.
  const Size standIn = image->getSprite()->getContentSize();
  EXPECT_FLOAT_EQ(image->getSprite()->getScale() * standIn.height, 50);

  // No time has passed since the first address was set, so its picture arrives when the image no
  // longer wants it. The bytes of the new address are no picture either, and the loading picture
  // stays.
  image->setUrl(publish("broken.png", "no picture"));
  player.wait(0.2);
  EXPECT_EQ(image->getSprite()->getContentSize().height, standIn.height);

  // The first picture was cached although it was not shown, so going back to it costs no second
  // request.
  image->setUrl(player.server().url() + "static/first.jpg");
  player.wait(0.2);
  EXPECT_GT(image->getSprite()->getContentSize().height, standIn.height);
  EXPECT_FLOAT_EQ(image->getSprite()->getBoundingBox().height, 50);
  EXPECT_EQ(httpFaults().countRequests("first.jpg"), 1);
}

TEST_F(SideChannels, ANetVideoGoesToThePlayerOnceItIsHere) {
  std::vector<VideoEvent> events;
  // Both videos report to this one listener, so a second event from either would fail the test.
  const auto listener = [&](VideoEvent event) { events.push_back(event); };
  gDirector->getRunningScene()->add<NetVideo>(publish("clip.mp4", "frames"), Size{544, 976}, listener);
  gDirector->getRunningScene()->add<NetVideo>(player.server().url() + "static/none.mp4", Size{544, 976},
                                              listener);
  player.wait(0.2);
  EXPECT_THAT(events, testing::ElementsAre(VideoEvent::kUnavailable));
}

}  // namespace
}  // namespace sg
