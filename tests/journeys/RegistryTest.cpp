/*
 * Checks the manager registry behind gMgr, the record base DataBase and the online parameters
 * behind gParamsManager. The tests named Registry run a whole game through the Journey fixture:
 * they set build or platform on the player, start it, and then call the globals, which need a
 * running game. The tests named Record and OnlineSwitch work on plain JSON and static functions
 * and start nothing. Diary is a sample manager that logs its callbacks, and Prize is a sample
 * record whose listed properties drive reading, writing and logging.
 */
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/configs/EventConfig.h"
#include "app/models/DataBase.h"
#include "app/models/ManagerRegistry.h"
#include "app/network/NetEvents.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/Utils.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "common/log/Dump.h"
#include "common/store/GameState.h"
#include "engine/base/FileIo.h"
#include "engine/scene/Engine.h"
#include "launch/models/CustDatas.h"
#include "server/Server.h"
#include "server/params/Tables.h"
#include "support/Journey.h"

namespace sg {
namespace {

using testing::ElementsAre;
using testing::Field;

// Writes one word for each callback, so that a test can compare both the number and the order of
// what a manager was told.
struct Diary : ManagerBase {
  std::vector<std::string> entries;

  void initConfig() override { entries.emplace_back("init"); }
  void didChangeDay() override { entries.emplace_back("day"); }
  void didDisconnectedHttp() override { entries.emplace_back("http"); }
};

// The listed name "daily_limit" is the key in the tables, while output uses "dailyLimit". The
// tests below read both spellings and expect only the second in what is written.
struct Prize : DataBase<Prize> {
  int id = 0;
  // No table in these tests gives a limit of 5, so a 5 in a result means that the row had no such
  // field.
  int dailyLimit = 5;

  static constexpr std::string_view kClassName = "Prize";
  static constexpr auto properties() {
    return std::tuple{Property{"id", &Prize::id}, Property{"daily_limit", &Prize::dailyLimit}};
  }
};

using Registry = Journey;

TEST_F(Registry, AManagerIsMadeOnceAndHearsWhatHappensFromThenOn) {
  player.start();
  // Sent before a Diary exists, so it must leave no entry. The list below holds one "day" and not
  // two.
  sendMsg(EVENT_CHANGE_DAY);
  // The first request makes the manager and runs initConfig; the later getManager calls return the
  // same object with its entries kept.
  gMgr->getManager<Diary>();
  sendMsg(EVENT_CHANGE_DAY);
  // A failed request that asks for no disconnect must not reach didDisconnectedHttp, hence no
  // "http" in the list.
  sendMsg(EVENT_HTTP_REQUEST_FAIL, {.needDisconnect = false});
  EXPECT_THAT(gMgr->getManager<Diary>().entries, ElementsAre("init", "day"));

  // Clearing drops the object with its entries. The next request makes a new one, which starts
  // again from "init".
  gMgr->clearManager<Diary>();
  EXPECT_THAT(gMgr->getManager<Diary>().entries, ElementsAre("init"));
}

TEST_F(Registry, TablesAreReadByGroupAndSettingsWithTheirDefaults) {
  // The lambda changes the tables on the server, so the rows reach the client by its usual way of
  // reading configs.
  player.start([](server::Server& server) {
    using enum server::Tables::Set;
    server.tables().replace(GameConfigs, "prize", parseJson(R"([
        {"id": 1, "group_tag": "a"}, {"id": 2, "group_tag": "b"}, {"id": 3, "group_tag": "a"}])"));
    // A setting's value is JSON kept as text inside the row. The second row holds text that
    // doesn't parse, to show what a lookup makes of it.
    server.tables().replace(GameConfigs, "setting", parseJson(R"([
        {"id": "box", "value": "{\"limit\": 0}"}, {"id": "broken", "value": "{limit"}])"));
  });
  const auto hasId = [](int id) { return Field(&Prize::id, id); };
  EXPECT_THAT(gMgr->getGroupConfigs<Prize>("prize", "b"), ElementsAre(hasId(2)));
  // No row has the group "z", and the result is the rows of group "a", 1 and 3, rather than an
  // empty list.
  EXPECT_THAT(gMgr->getGroupConfigs<Prize>("prize", "z"), ElementsAre(hasId(1), hasId(3)));
  EXPECT_TRUE(gMgr->getConfigs<Prize>("no_such_table").empty());

  // A stored 0 is a value like others. The default of 10 stands in only for a missing key or, as
  // in the last check, for a setting that can't be parsed.
  EXPECT_EQ(gMgr->getSettingParam("box", "limit", 10), 0);
  EXPECT_EQ(gMgr->getSettingParam("box", "other", 10), 10);
  EXPECT_EQ(gMgr->getSettingParam("broken", "limit", 10), 10);
}

TEST_F(Registry, ARecordIsReadWrittenAndLoggedFromItsListOfFields) {
  player.start();
  // Four rows give two records: the second row with id 1 replaces the first, and the bare 7 is
  // skipped because it is no table. The text "3" is read as the number 3, and the unknown "x" is
  // dropped.
  const Json rows = parseJson(R"([{"id":1,"daily_limit":2},{"id":1,"daily_limit":"3","x":0},{"id":2},7])");
  const auto prizes = Prize::createDataDictWithList<int>(rows, "id");
  ASSERT_EQ(prizes.size(), 2);
  EXPECT_EQ(prizes.at(2).dailyLimit, 5);
  EXPECT_EQ(prizes.at(1).tostring(), R"({"dailyLimit":3,"id":1})");
  // A round trip through the written form. A limit of 3 instead of the default 5 shows that
  // fromJson also understands the key "dailyLimit".
  EXPECT_EQ(Prize::fromJson(prizes.at(1).totable()).dailyLimit, 3);
  EXPECT_EQ(prizes.at(1).getLogString(), "Prize");
  // The log form carries the class name alone, under "cname", and none of the field values.
  EXPECT_EQ(toJsonText(prizes.at(1).getLogTable()), R"({"cname":"Prize"})");
}

TEST(Record, ListsTheNamedPropertiesLessTheExcludedOnes) {
  const Prize prize = Prize::fromJson(parseJson(R"({"id": 4, "daily_limit": 2})"));
  constexpr std::string_view kIdAndLimit[] = {"id", "dailyLimit"};
  constexpr std::string_view kLimit[] = {"dailyLimit"};
  constexpr std::string_view kUnknown[] = {"seq"};
  // The first list picks the properties and the second takes some away again: id and dailyLimit
  // less dailyLimit leaves id. A name that the record lacks is passed over without an error.
  EXPECT_EQ(toJsonText(prize.getProperties(kIdAndLimit, kLimit)), R"({"id":4})");
  EXPECT_EQ(toJsonText(prize.getProperties(kUnknown)), "{}");
  // Without a list of names, all properties are taken before the exclusion applies.
  EXPECT_EQ(prize.tostring(std::nullopt, kLimit), R"({"id":4})");
  EXPECT_EQ(toJsonText(Prize::fromJson(Json::object()).totable()), R"({"dailyLimit":5,"id":0})");
}

TEST(Record, ListsAndMapsAreBuiltFromTheirTablesAlone) {
  const Json rows = parseJson(R"([{"id": 1}, 5, {"id": 2, "daily_limit": 7}])");
  // The 5 in the middle is skipped, so three elements give a list of two.
  const auto list = newList<Prize>(rows);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 2);
  EXPECT_EQ(toJsonText(newTableList(*list)), R"([{"dailyLimit":5,"id":1},{"dailyLimit":7,"id":2}])");
  // An empty array yields no list at all, not an empty one, so callers must test the result before
  // they use it.
  EXPECT_FALSE(newList<Prize>(Json::array()));
  EXPECT_FALSE(Prize::create(Json("text")));

  const auto map = newMap<Prize>(parseJson(R"({"a": {"id": 3}, "b": "no"})"));
  ASSERT_TRUE(map);
  EXPECT_EQ(toJsonText(newTableMap(*map)), R"({"a":{"dailyLimit":5,"id":3}})");
  // A list is a map from positions.
  const auto byPosition = newMap<Prize>(rows);
  ASSERT_TRUE(byPosition);
  // Keys count from 1 and follow the place in the source. The skipped 5 keeps its place, so the
  // records get "1" and "3", not "1" and "2".
  EXPECT_EQ(toJsonText(newTableMap(*byPosition)),
            R"({"1":{"dailyLimit":5,"id":1},"3":{"dailyLimit":7,"id":2}})");
  EXPECT_FALSE(newMap<Prize>(Json("text")));
}

TEST(OnlineSwitch, MatchesByChannelOrVersionAndWithTypeTwoByBoth) {
  // Every row is matched against channel 997 and version "1.2". The first passes by its channel
  // alone, though "2.0" doesn't fit; with type 2 the same lists fail, since both must match. The
  // third passes both tests. The fourth sets no type and passes by its version alone, and a row
  // with empty lists matches nothing.
  const std::pair<launch::OnOffRow, bool> cases[] = {
      {{.type = 1, .channels = {9999}, .vers = {"2.0"}}, true},
      {{.type = 2, .channels = {9999}, .vers = {"2.0"}}, false},
      {{.type = 2, .channels = {997}, .vers = {"9.99.99"}}, true},
      {{.channels = {1}, .vers = {"1.2"}}, true},
      {{}, false},
  };
  for (const auto& [row, matches] : cases)
    EXPECT_EQ(OnlineParamManager::getParamResult(row, 997, "1.2"), matches);

  // A channel written as text names none, not even every channel.
  const auto row = [](const char* channels) {
    // The doubled braces are fmt's escape for single ones; only the pair after "channels" takes
    // the argument.
    return launch::OnOffRow::fromJson(
        parseJson(fmt::format(R"({{"id":1,"type":1,"channels":{}}})", channels)));
  };
  EXPECT_FALSE(OnlineParamManager::getParamResult(row(R"(["9999"])"), 997, "1.2"));
  EXPECT_FALSE(OnlineParamManager::getParamResult(row(R"(["997"])"), 997, "1.2"));
  // The text entry is ignored without spoiling the list, so the number 9999 after it still
  // matches.
  EXPECT_TRUE(OnlineParamManager::getParamResult(row(R"(["997", 9999])"), 997, "1.2"));

  // A leading -1 turns the list round: the listed 20501 is refused and the unlisted 20503 is
  // accepted. Without it, a value must equal a whole entry, so 2050 isn't found in 20501.
  EXPECT_FALSE(OnlineParamManager::isContainValue("-1,20501,20502", "20501"));
  EXPECT_TRUE(OnlineParamManager::isContainValue("-1,20501,20502", "20503"));
  EXPECT_FALSE(OnlineParamManager::isContainValue("20501,20502", "2050"));
}

TEST_F(Registry, AConfigFileHoldsATableAsJsonAndALiteralReadsBackAsItsTable) {
  player.start();
  const Json table = parseJson(R"({"payTypeList": ["wx", "ali"], "status": 3, "title": "say \"hi\""})");
  // A table is written as compact JSON, but a bare text goes into the file without quotes. All
  // three cases use the same file, so each save must replace what the one before it wrote.
  const std::pair<Json, std::string> saved[] = {
      {table, R"({"payTypeList":["wx","ali"],"status":3,"title":"say \"hi\""})"},
      {Json("plain text"), "plain text"},
      {Json(12), "12"},
  };
  for (const auto& [data, written] : saved) {
    ASSERT_TRUE(saveLuaConfigFile("/params.lua", data));
    EXPECT_EQ(readFile(getFilePath("params.lua")), written);
  }

  // The title with quotes inside is the hard part of this round trip, as it has to be escaped and
  // read back unchanged.
  EXPECT_EQ(OnlineParamManager::getLuaTable(tostring(table)), table);
  EXPECT_EQ(OnlineParamManager::getLuaTable(std::nullopt), std::nullopt);
  EXPECT_EQ(OnlineParamManager::getLuaTable("return {}"), std::nullopt);
}

TEST_F(Registry, TheSelfCheckFindsItsTwelveLookupsRightAndGivesTheChannelBack) {
  player.isRelease = false;
  player.start();
  // Taken before the self-check runs, so that the lookups after it can prove that this channel is
  // in force again.
  const int channel = gAppMiddleMgr->device_getChannelId();
  const auto checks = gParamsManager->test();
  ASSERT_EQ(checks.size(), 12);
  for (const ParamCheck& check : checks) EXPECT_TRUE(check.isExpected) << check.lookup;
  // This pair belongs together: a row for the remembered channel matches, and a row for channel 1
  // doesn't.
  EXPECT_TRUE(gParamsManager->getParamResult({.type = 1, .channels = {channel}}));
  EXPECT_FALSE(gParamsManager->getParamResult({.type = 1, .channels = {1}}));

  // The saved state is read while the game is in the background. The game must come back to the
  // front before the second self-check below.
  gEngine->enterBackground();
  Json cache;
  GameState(stateFile(kOnlineConfigFileName)).load(cache);
  EXPECT_EQ(cache["verNum"], 1);
  EXPECT_EQ(cache["params"].size(), 5) << "the sample stays";
  gEngine->enterForeground();

  // A name that the debug build gives in place of the package's is reported.
  setValue(kDebugOlineParamConfig, parseJson(R"({"authorizeName": "游客"})"));
  // The override needs both values: the table with the replaced name and the switch that opens it.
  setValue(kDebugOlineParamOpen, true);
  std::vector<std::string> unexpected;
  for (const ParamCheck& check : gParamsManager->test()) {
    if (!check.isExpected) unexpected.push_back(check.lookup);
  }
  EXPECT_THAT(unexpected, ElementsAre("authorizeName"));
}

TEST_F(Registry, ThePlatformTypeIsTwoOnThisDesktopAndNoPlaceSwitchIsKnown) {
  player.start();
  EXPECT_EQ(gParamsManager->getOSPlatformType(), "2");
  // The answer is nullopt, neither true nor false, so a caller can tell an unknown switch from one
  // that is off.
  EXPECT_EQ(gParamsManager->getBoolValueWithCity(kConfigAdOpen), std::nullopt);
  EXPECT_EQ(gParamsManager->getBoolValueWithProvince(kConfigAdOpen), std::nullopt);
}

TEST_F(Registry, ThePlatformTypeIsOneOnAndroid) {
  player.platform = Platform::Android;
  player.launch();
  // This test uses launch() instead of start(), so it has to wait until the manager exists before
  // it may use the pointer.
  ASSERT_TRUE(player.waitFor([] { return gParamsManager != nullptr; }));
  EXPECT_EQ(gParamsManager->getOSPlatformType(), "1");
}

}  // namespace
}  // namespace sg
