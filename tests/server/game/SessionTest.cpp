/*
 * Checks whom a request is taken to come from and what outlives a connection or the server.
 * Clients log in, reconnect or send frames made by hand, and startServer in the middle of a test
 * stands for a restart. The tests then compare reply codes, the player data of a fresh login and
 * the files on disk.
 */
#include "common/GameCalendar.h"
#include "support/GameServerFixture.h"

namespace sg::server {
namespace {

using Sessions = GameServerFixture;

TEST_F(Sessions, TheSignIsTheDigestThatMd5sumGives) {
  settings.socketSalt = "pepper";
  startServer();
  // printf '%s' '{"F":"Auth","D":{"t":0,"udid":"a"}}18000000001oldsessionpepper' | md5sum
  Json frame{{"tp", 1800000000},
             {"proId", 1},
             {"session", "oldsession"},
             {"body", R"({"F":"Auth","D":{"t":0,"udid":"a"}})"},
             {"sign", "5ecb939080f34c5ca9dba3b5df7faca2"}};
  EXPECT_EQ(connect()->exchange(frame.dump())->code, 0);

  // The signed text is body, tp, proId, session and salt in that order, so changing the session
  // alone spoils the sign.
  frame["session"] = "another";
  EXPECT_EQ(connect()->exchange(frame.dump())->code, code::kBadSign);
}

TEST_F(Sessions, PlayersAreKeptApartAndOutliveTheServer) {
  const auto ann = logIn("ann");
  const auto bob = logIn("bob");
  // The data names the other player's pid, but the diamonds go to the sender, whose session it is.
  ann->ask("UpdateDiamond", {{"event", "5"}, {"add_val", 30}, {"pid", bob->pid}});

  startServer();
  const Json again = connect()->logIn("ann");
  EXPECT_EQ(again["player"]["pid"], ann->pid);
  EXPECT_EQ(again["player"]["diamond"], 30);
  EXPECT_EQ(again["svr_tp"], link.clock.now());
  EXPECT_EQ(connect()->logIn("bob")["player"]["diamond"], 0);
  // The same device name in another environment is another player.
  EXPECT_EQ(connect("dev")->logIn("ann")["player"]["diamond"], 0);
}

TEST_F(Sessions, TheEmbeddedServerHasOnePlayerWhateverTheDevice) {
  startServer(/*isEmbedded=*/true);
  const Json first = connect()->logIn("here")["player"];
  EXPECT_EQ(first["level"], 1);
  EXPECT_EQ(first["new_amount_flag"], 0);
  EXPECT_EQ(first["logout_tp"], 0);
  EXPECT_EQ(logIn("moved")->pid, first["pid"]);
}

TEST_F(Sessions, ARequestNeedsItsSocketsOwnSession) {
  const auto ann = logIn("ann");
  const auto stranger = connect();
  EXPECT_EQ(stranger->ask("FetchData").code, code::kBadSession);
  EXPECT_EQ(stranger->ask("Auth", {{"t", 0}}).code, code::kUnknownAccount);

  const auto bob = logIn("bob");
  EXPECT_EQ(stranger->ask("Reconnect", {{"pid", ann->pid}, {"session", bob->session}}).code,
            code::kBadSession);
  // The session is a valid one, but it was given to another socket.
  bob->session = ann->session;
  EXPECT_EQ(bob->ask("FetchData").code, code::kBadSession);

  const auto annsOtherDevice = logIn("ann");
  EXPECT_EQ(ann->ask("FetchData").code, code::kLoggedInElsewhere);
}

TEST_F(Sessions, ReconnectWorksAcrossARestartOfTheServer) {
  const auto before = logIn();
  startServer();
  const auto after = connect();
  // The new client must take over the session before it asks, as its frames carry it.
  after->session = before->session;
  EXPECT_EQ(after->ask("Reconnect", {{"pid", before->pid}, {"session", before->session}}).data["session"],
            before->session);
  EXPECT_EQ(after->ask("FetchDiamondData").code, 0);
}

TEST_F(Sessions, ABadRequestIsAnsweredOrCutOffAndChangesNothing) {
  const auto client = logIn();
  // Kept as text so that the very same frame can be sent twice. The repeat is refused, and the
  // record must not gain another 7.
  const std::string gain = client->frameOf("UpdateDiamond", {{"event", "5"}, {"add_val", 7}});
  ASSERT_EQ(client->exchange(gain)->code, 0);
  const std::string record = game().player().toText();

  link.clock.advance(5);
  EXPECT_EQ(client->exchange(gain)->code, code::kMalformed);
  EXPECT_EQ(client->ask("NoSuchMessage").code, code::kUnknownMessage);
  EXPECT_EQ(client->ask("UpdateDiamond", "a text").code, code::kMalformed);
  EXPECT_EQ(client->exchange(R"({"proId": 99, "body": 5})")->code, code::kBadSign);

  const std::string oversized = client->frameOf("ChangeName", {{"name", std::string(100'000, 'a')}});
  // Each goes over a connection of its own, because the server cuts it off without an answer.
  for (const std::string& frame : {std::string("garbage"), std::string(R"({"proId": -1})"), oversized}) {
    EXPECT_FALSE(connect()->exchange(frame).has_value());
  }
  EXPECT_EQ(game().player().toText(), record);
}

TEST_F(Sessions, TheLogoutIsWhenThePlayerWasLastHeard) {
  const auto client = logIn();
  link.clock.advance(10);
  client->exchange("ping");
  const int64_t lastHeard = link.clock.now();

  link.clock.advance(kSecondsPerDay);
  startServer();
  // A login that gets no further than this must not use the absence up.
  const auto halfway = connect();
  halfway->session = halfway->ask("Auth", {{"udid", "device"}}).data["session"];
  halfway->ask("Switch");
  halfway->exchange("ping");

  const Json player = connect()->logIn()["player"];
  EXPECT_EQ(player["logout_tp"], lastHeard);
  EXPECT_EQ(player["login_day_total"], 2);
  // The login just before was itself heard at the present time, so the day's absence is reported
  // once.
  EXPECT_EQ(connect()->logIn()["player"]["logout_tp"], link.clock.now());
}

TEST_F(Sessions, NoFileHoldsASessionOrAnIdentityNumber) {
  const auto client = logIn("secret-device");
  client->ask("AuthId", {{"name", "张三"}, {"id", "11010519491231002X"}});
  server.reset();

  const std::string stored = readFile(folder / "accounts-pdenv.db").value();
  // Shows that the identity was stored at all; without this, the searches below would also pass on
  // an empty file.
  ASSERT_THAT(stored, testing::HasSubstr("id_card"));
  for (const std::string& secret : {client->session, std::string("secret-device"), std::string("19491231")}) {
    EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
  }
}

TEST_F(Sessions, ADamagedDatabaseIsMovedAside) {
  // These bytes are no database, so the server begins a new one and numbers its players from
  // kFirstPid.
  folder.write("accounts-pdenv.db", std::string(4096, 'x'));
  EXPECT_EQ(logIn()->pid, kFirstPid);
  EXPECT_TRUE(pathExists(folder / "accounts-pdenv.db.damaged"));
}

}  // namespace
}  // namespace sg::server
