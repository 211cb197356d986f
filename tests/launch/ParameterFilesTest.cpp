/*
 * Checks how a launch fetches, decodes, stores and hands over its server information and the two
 * downloads GameConfigs and CustDatas. The first test reads a JSON text directly; the others
 * prepare replies or stored files, run a launch and then look at request counts, the parameter
 * manager's state and `handOvers`. Faults have to be in place before the launch or retry that is
 * to meet them, and are cleared before a case that needs others.
 */
#include "LaunchFixture.h"
#include "launch/models/ServerInfo.h"
#include "launch/network/ParameterFiles.h"
#include "launch/utils/LaunchMsgManager.h"
#include "launch/utils/LaunchOnlineParamManager.h"

namespace sg::launch {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class Parameters : public LaunchFixture {
 protected:
  static LaunchOnlineParamManager& params() { return gLaunchMgr->getOnlineParamManager(); }
  static std::string storedName() {
    return "GameConfigs/GameConfigs" + std::to_string(gLaunch->LaunchDataVerNum) + ".json";
  }
};

// The weight 3 replaces the earlier 1 of `a`, `b` goes because its weight is 0, and the entry
// without an address is dropped despite its 9. The version arrives as the text "7" and is read as
// a number; the `res_ver` entry under 1.1 leaves `resCode` at 0.
TEST(ServerInfo, AnAddressHasItsLastWeightAndOneWithoutWeightIsLeftOut) {
  const Json json = parseJson(R"({"data_ver_num": "7", "res_ver": {"1.1": {"res_code": 5}}, "login_list": [
      {"addr": "a", "wt": 1}, {"addr": "b", "wt": 0}, {"addr": "a", "wt": 3}, {"wt": 9}]})");
  const auto info = ServerInfo::read(json);
  ASSERT_TRUE(info);
  EXPECT_THAT(info->loginServers, ElementsAre(Pair("a", 3)));
  EXPECT_EQ(info->dataVerNum, 7);
  EXPECT_EQ(info->viduva.resCode, 0);
}

TEST_F(Parameters, AnUnusableReplyChangesNoGlobal) {
  const Json servers = {{{"addr", "ws://a"}, {"wt", 1}}};
  // Three ways to be unusable: no `data_ver_num`, a login server whose only weight is 0, and an
  // array instead of an object. The first two carry good values as well, so a reader that set
  // globals as it went along would leave some behind.
  const Json replies[] = {
      {{"login_list", servers}, {"dt_log_list", servers}, {"cust_ver_num", 3}},
      {{"login_list", {{{"addr", "ws://a"}, {"wt", 0}}}}, {"dt_log_list", servers}, {"data_ver_num", 3}},
      Json::array({1, 2}),
  };
  for (const Json& reply : replies) {
    SCOPED_TRACE(reply);
    server.httpFaults().clear();
    answer("info.json", scrambled(reply));
    launch();
    EXPECT_EQ(status(), LaunchStatus::SHOWTRANSITION);
    EXPECT_FALSE(gLaunch->LaunchUserUrl || gLaunch->LaunchLogUrl);
    EXPECT_EQ(gLaunch->LaunchDataVerNum + gLaunch->LaunchCustVerNum, 0);
  }
}

TEST_F(Parameters, AStoredFileThatIsMissingOrDamagedIsFetchedAgain) {
  launch();
  const Json tables = *params().getGameParams();

  // The first round deletes the file, the second leaves it with text that is not the tables. Both
  // must end in one request and one hand-over.
  for (const bool isMissing : {true, false}) {
    store(storedName(), "not the tables");
    if (isMissing) removePath(folder / storedName());
    launch();
    EXPECT_EQ(requests("GameConfigs"), 1);
    EXPECT_EQ(handOvers, 1);
    EXPECT_EQ(*params().getGameParams(), tables);
  }
}

TEST_F(Parameters, AFailedServerInformationIsToldOnTheConsole) {
  const std::pair<server::Response, const char*> cases[] = {
      {server::Response::error(500), "Error: LaunchMain:onRequestFinished statusCode 500 4"},
      {server::Response::bytes("<html>"), "Error: LaunchMain:tryCatch"},
      {server::Response::bytes(scrambled({{"data_ver_num", 3}})), "Error: LaunchMain:tryCatch"},
  };
  for (const auto& [response, line] : cases) {
    SCOPED_TRACE(line);
    server.httpFaults().clear();
    server.httpFaults().add({.path = "info.json", .response = response, .times = 1});
    testing::internal::CaptureStderr();
    launch();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(std::string(line) + "\n"));
    play(2);
    EXPECT_EQ(handOvers, 1) << "the retry two seconds later is answered";
  }
}

TEST_F(Parameters, DataThatDoNotParseStayOutstandingUnannouncedAndAreFetchedAgain) {
  // The two replies fail at different depths: the first is not scrambled at all, the second
  // decodes to a JSON string where an object is wanted.
  answer("GameConfigs", "garbage");
  answer("CustDatas", scrambled("no object"));
  start();
  int announcements = 0;
  {
    LaunchListener listener;
    listener.regLaunchMsg(kResponseGameParameters, [&] { ++announcements; });
    listener.regLaunchMsg(kResponseCustomiseDatas, [&] { ++announcements; });
    play(2.5);
  }
  EXPECT_EQ(announcements, 0);
  EXPECT_EQ(params().getParamsStatus(), ParamStatus::kWaiting);
  EXPECT_EQ(params().getCustmdStatus(), ParamStatus::kWaiting);
  // The bad bytes reach the disk, so the next launch finds a file of the right name and must still
  // fetch it again.
  EXPECT_EQ(stored(storedName()), "garbage");
  EXPECT_EQ(handOvers, 0);

  server.httpFaults().clear();
  launch();
  EXPECT_EQ(requests("GameConfigs"), 1);
  EXPECT_EQ(requests("CustDatas"), 1);
  EXPECT_EQ(handOvers, 1);
}

TEST_F(Parameters, ARetryAsksAgainForAFailedDownloadEvenWhenItsVersionIsNoNewer) {
  server.parameters().patchInfo({{"cust_ver_num", 0}});
  // The one-time fault takes the first request, and the answer added after it serves the retry.
  server.httpFaults().add({.path = "CustDatas", .times = 1});
  answer("CustDatas", scrambled(Json::object()));
  launch();
  play(10);
  EXPECT_EQ(handOvers, 0);

  press("btnRight");
  EXPECT_EQ(requests("CustDatas"), 2);
  EXPECT_EQ(requests("GameConfigs"), 1);
  EXPECT_EQ(handOvers, 1);
}

TEST_F(Parameters, GameParametersThatCannotBeStoredCountAsFailed) {
  store("GameConfigs", "a file where the folder should be");
  launch();
  EXPECT_EQ(params().getParamsStatus(), ParamStatus::kFailed);
  EXPECT_EQ(handOvers, 0);
}

TEST_F(Parameters, AChannelGetsTheFirstRowThatNamesIt) {
  // The second and third `sdk_config` rows both list 997, and the earlier one wins with `sdkId` 2.
  // The only `upd_config` row names 9999, so `newUrl` stays empty.
  answer("CustDatas",
         scrambled(parseJson(R"({"upd_config": [{"channels": [9999], "new_url": "x"}], "sdk_config": [
      {"channels": [1], "sdk_id": 1}, {"channels": [5, 997], "sdk_id": 2}, {"channels": [997], "sdk_id": 3}]})")));
  launch();
  EXPECT_EQ(params().getSdkData().sdkId, 2);
  EXPECT_EQ(params().getUpdData().newUrl, "");
  EXPECT_TRUE(params().getOnlineParams().empty());
}

TEST_F(Parameters, AnUnansweredRetryDoesNotLetAForcedUpdateSlipBy) {
  publish({{"res/a.txt", "a"}}, /*isForced=*/true);
  server.httpFaults().add({.path = "flist.zip", .response = {.delivery = server::Response::Delivery::Never}});
  launch();
  play(10);
  // Added after the first attempt, so that it meets the retry's request while the file list is
  // still unanswered.
  server.httpFaults().add({.path = "info.json"});
  press("btnRight");
  EXPECT_EQ(handOvers, 0);
}

}  // namespace
}  // namespace sg::launch
