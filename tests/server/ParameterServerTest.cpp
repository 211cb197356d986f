/*
 * Starts a server over a temporary folder and reads over HTTP what a client would read: the
 * scrambled info, the tables whose versions it names, hot updates, static files and the log
 * address. The tests change files or publish through the server, often restart it, and read again.
 * The folder, the options and the clock belong to the fixture and outlive a restart, so whatever a
 * new server still knows comes from them.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "common/FileList.h"
#include "common/LogServerEnvelope.h"
#include "common/Scrambling.h"
#include "engine/base/Strings.h"
#include "server/Server.h"
#include "server/http/HttpFaults.h"
#include "server/params/LogServer.h"
#include "server/params/ParameterServer.h"
#include "support/Loopback.h"
#include "support/TempDir.h"

namespace sg::server {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ParameterServerTest : public testing::Test, public Loopback {
 protected:
  ParameterServerTest() {
    // These two stand for what is shipped. The data folder starts without tables of its own, and
    // what a test writes or publishes there takes precedence.
    dir.write("content/GameConfigs.json", R"({"toast": [{"id": 1}], "news": []})");
    dir.write("content/static/icon.png", "shipped");
    // The server is looked up at each call, so the lambda still works after a restart has replaced
    // it. Nothing may be fetched between reset() and the next emplace(), while the optional is
    // empty.
    pollPeer = [this] { return server->poll(); };
    restart();
  }

  void restart() {
    server.reset();
    server.emplace(options, clock);
  }

  HttpResponse get(const std::string& path) { return fetch({.url = server->url() + path}); }
  Json getScrambled(const std::string& path) {
    return parseJson(decodeByteData(get(path).body, options.settings.descrambleKey));
  }
  Json info() { return getScrambled("pdenv/info.json"); }
  int64_t dataVersion() { return info()["data_ver_num"]; }
  // The version is part of the file's name, so the info has to be asked first; a name kept from
  // before a change is answered with 404.
  Json gameTables() { return getScrambled(fmt::format("pdenv/data/GameConfigs{}.json", dataVersion())); }
  Json customTables() {
    return getScrambled(fmt::format("dev/data/CustDatas{}.json", info()["cust_ver_num"].get<int64_t>()));
  }

  TempDir dir;
  // The order of the members matters: these initialisers read dir, which must therefore exist
  // first, and the server comes last so that it is destroyed before its folder and options.
  ServerOptions options{
      .settings = Settings::load(), .dataFolder = dir / "data", .contentFolder = dir / "content"};
  std::optional<Server> server;
};

TEST_F(ParameterServerTest, AnnouncesItselfUnderTheNameThatTheClientUsed) {
  // The request goes to the loopback address and only the Host header names another, so the
  // addresses below can have come from nowhere but the header.
  const auto reply = fetch({.url = server->url() + "dev/info.json", .headers = {{"Host", "games.lan:80"}}});
  Json fields = parseJson(decodeByteData(reply.body, options.settings.descrambleKey));
  EXPECT_EQ(fields["login_list"], parseJson(R"([{"addr": "ws://games.lan:80/dev/game", "wt": 1}])"));
  EXPECT_EQ(fields["dt_log_list"][0]["addr"], "http://games.lan:80/dev/log");
  EXPECT_EQ(fields["sdk_login_list"][0]["addr"], "http://games.lan:80/dev/auth");
}

TEST_F(ParameterServerTest, AVersionRisesWhenItsTablesChangeAndOnlyThen) {
  const Json first = info();
  // Only time passes before this restart, and the tables are the same, so the version must be too.
  clock.advance(100'000);
  restart();
  EXPECT_EQ(dataVersion(), first["data_ver_num"]);

  dir.write("data/GameConfigs.json", R"({"toast": [{"id": 2}]})");
  // The clock goes back to zero together with the change. A version taken from the time alone
  // would fall here, and clients holding the higher one would miss the new tables.
  clock.setWallTime(0);
  restart();
  EXPECT_GT(dataVersion(), first["data_ver_num"]);
  EXPECT_EQ(info()["cust_ver_num"], first["cust_ver_num"]);
  // Tables are replaced one by one and whole: toast has only the new row with id 2, while news,
  // which the data folder does not mention, still comes from the shipped file.
  EXPECT_EQ(gameTables(), parseJson(R"({"toast": [{"id": 2}], "news": []})"));
  EXPECT_EQ(get("pdenv/data/GameConfigs" + first["data_ver_num"].dump() + ".json").status, 404);
}

TEST_F(ParameterServerTest, AnAddressInATableFollowsTheServerToItsNextPort) {
  // The server puts its own address in place of {server} when it hands out the table.
  server->parameters().publishAppUpdate({{"channels", {997}}, {"newAppBanner", "{server}static/icon.png"}});
  const Json before = info()["cust_ver_num"];
  const uint16_t oldPort = server->port();
  server.reset();
  // The old port is free only after the reset above. The squatter holds it, which forces the
  // restarted server onto another one.
  const Server squatter({.dataFolder = dir / "other", .port = oldPort}, clock);
  restart();

  // Nobody edited the table, but the address filled into it has changed, so its version has to
  // rise for clients to fetch it again.
  EXPECT_GT(info()["cust_ver_num"], before);
  const Json row = customTables()["upd_config"][0];
  EXPECT_EQ(fetch({.url = row["newAppBanner"]}).body, "shipped");
  EXPECT_EQ(parseJson(get("pdenv/version_update?platform=3&channel=997").body)["params"], row);
  // Channel 1 is not among the row's channels, which is answered as a success without an update
  // and not as an error.
  EXPECT_EQ(get("pdenv/version_update?channel=1").body, R"({"code":200,"params":{}})");
}

TEST_F(ParameterServerTest, OffersTheNewestCompleteHotUpdate) {
  EXPECT_EQ(info()["res_ver"], Json::object());
  server->parameters().publishHotUpdate({.resVersion = 99});
  server->parameters().publishHotUpdate(
      {.resVersion = 102002, .files = {{"res/a.txt", "new"}}, .isForced = true});
  // This folder has the highest number but was not published, only begun by hand. It must not be
  // offered, so 102002 remains the newest.
  dir.write("data/res/1.2/102003/res/a.txt", "still being copied");
  restart();

  EXPECT_EQ(info()["res_ver"]["1.2"]["res_code"], 102002);
  // The forced update 102002 is announced as the number just below it, 102001.
  EXPECT_EQ(info()["lastForceVer"], 102001);
  EXPECT_EQ(FileList::unpack(get("pdenv/res/1.2/102002/flist.zip").body).value().files.size(), 1);
  EXPECT_EQ(get("pdenv/res/1.2/102002/res/a.txt").body, "new");
}

TEST_F(ParameterServerTest, PublishesNoticesPicturesAndFields) {
  server->parameters().publishLoginNotice("维护中");
  EXPECT_EQ(get("pdenv/login_block_notice.json").body, R"({"content":"维护中"})");
  server->parameters().publishLoginNotice("");
  EXPECT_EQ(get("pdenv/login_block_notice.json").status, 404);

  // A published file hides the shipped one of the same name.
  server->parameters().publishStatic("icon.png", "published");
  EXPECT_EQ(get("static/icon.png").body, "published");

  // A null takes the field out of the info altogether, so dataVersion() cannot be used after this.
  server->parameters().patchInfo({{"data_ver_num", nullptr}});
  EXPECT_FALSE(info().contains("data_ver_num"));
}

TEST_F(ParameterServerTest, NoPathLeavesItsFolder) {
  const std::string secret = dir.write("data/secret.txt", "secret");
  // Both folders get a file that can be fetched, so that a 404 below is due to the name asked for
  // and not to a missing folder.
  dir.write("data/static/a.txt", "");
  dir.write("data/res/a.txt", "");
  // The names climb out by an encoded slash or encoded dots, give the full path plainly and
  // encoded, or add a zero byte to a name that exists.
  const std::string outside[] = {
      "..%2fsecret.txt", "%2E%2E%2Fsecret.txt", secret, urlEncode(secret), "a.txt%00", ""};
  for (const std::string folder : {"static/", "pdenv/res/"}) {
    ASSERT_EQ(get(folder + "a.txt").status, 200);
    for (const std::string& name : outside) {
      EXPECT_EQ(get(folder + name).status, 404) << folder << name;
    }
  }
  EXPECT_EQ(get("pdenv/secret.txt").status, 404);
}

TEST_F(ParameterServerTest, TakesOnlySignedStatistics) {
  const auto post = [&](const std::string& salt) {
    const std::string body = LogServerEnvelope::seal({.events = {{.id = 100}}}, 5, salt).toText();
    return fetch({.url = info()["dt_log_list"][0]["addr"], .method = HttpMethod::Post, .body = body}).body;
  };
  EXPECT_EQ(post(options.settings.logSalt), R"({"E":0})");
  EXPECT_EQ(post("WRONG"), R"({"E":1})");
  // Two envelopes were posted and one line is logged: the one sealed with the wrong salt left
  // nothing. The event has no time of its own and is written as the epoch at UTC+8, hence eight
  // o'clock.
  EXPECT_THAT(server->logs().eventLines(), ElementsAre("1970-01-01 08:00:00;0;100;"));
}

TEST_F(ParameterServerTest, AFaultHitsAsOftenAsAsked) {
  // The path is matched as a part of the request's path: "icon" hits static/icon.png and leaves
  // pdenv/info.json alone.
  server->httpFaults().add({.path = "icon", .response = Response::bytes("garbage"), .times = 1});
  EXPECT_EQ(get("pdenv/info.json").status, 200);
  EXPECT_EQ(get("static/icon.png").body, "garbage");
  EXPECT_EQ(get("static/icon.png").body, "shipped");
  // Requests are counted whether or not the fault still acts, so the one answered with the shipped
  // file counts too.
  EXPECT_EQ(server->httpFaults().countRequests("icon"), 2);
}

TEST_F(ParameterServerTest, SaysWhyItCannotStart) {
  const auto start = [&] { const Server another(options, clock); };
  options.port = server->port();
  EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(HasSubstr("cannot listen on 127.0.0.1:")));
  // The port in the options is still the taken one, yet the complaint is now about the table: the
  // tables are read before the server tries to listen.
  dir.write("data/CustDatas.json", "{");
  EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(HasSubstr("CustDatas.json is not a JSON object")));
  // A file stands where a parent folder would be needed, so this folder cannot be created.
  options.dataFolder = dir / "data/CustDatas.json/below";
  EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(HasSubstr("cannot write to")));
}

}  // namespace
}  // namespace sg::server
