/*
 * Puts the rules for accounts to a running server: diamonds, the cloud copy, names, attestation,
 * platform tickets and phone codes. Game messages go through a connected client, while tickets and
 * phone codes are checked by HTTP posts. The two meet in the platform login, where the ticket that
 * a post returns is what Auth accepts.
 */
#include "common/Signatures.h"
#include "support/GameServerFixture.h"

namespace sg::server {
namespace {

class Account : public GameServerFixture {
 protected:
  Json post(const std::string& path, const std::string& body) {
    return parseJson(
        link.fetch({.url = server->url() + path, .method = HttpMethod::Post, .body = body}).body);
  }

  Json checkTicket(const std::string& ticket, const std::string& salt) {
    // The body is turned into text once, and that same text is both signed and sent; the t and tp
    // in the envelope must also be those in the signature.
    const std::string body = Json{{"ticket", ticket}, {"platform", "p"}, {"app_id", settings.appId}}.dump();
    return post("pdenv/auth",
                Json{{"t", 1}, {"tp", 5}, {"body", body}, {"sign", signSdkAuth(1, body, 5, salt)}}.dump());
  }

  // Returns the reply's E, which is 0 on success.
  int sms(const std::string& kind, const std::string& code = {}) {
    const std::string sign = signSmsAuth(kind, kPhone, code, settings.smsSalt);
    return post("sms", Json{{"mt", kind}, {"phone", kPhone}, {"code", code}, {"sign", sign}}.dump())["E"];
  }

  static constexpr const char* kPhone = "13800000016";
};

TEST_F(Account, DiamondsChangeOnlyWithinTheRules) {
  struct Case {
    const char* reason;
    Json change;
    int code;
    int balance;
  };
  // The rows run in order on one balance: 0 + 50 = 50, then 50 - 20 = 30. A refusal leaves the 30
  // as it is, so taking 31 is one too many and taking 30 at the end reaches exactly 0. A gain
  // under the spending reason "-2" is malformed, as are a huge amount and a text.
  const Case cases[] = {{"5", 50, 0, 50},
                        {"-2", -20, 0, 30},
                        {"-2", -31, code::kCannotAfford, 30},
                        {"-1", 0, 0, 30},
                        {"-2", 5, code::kMalformed, 30},
                        {"5", 1e15, code::kMalformed, 30},
                        {"5", "many", code::kMalformed, 30},
                        {"999", 5, 2103, 30},
                        {"-9", -30, 0, 0}};
  const auto client = logIn();
  for (const Case& c : cases) {
    EXPECT_EQ(client->ask("UpdateDiamond", {{"event", c.reason}, {"add_val", c.change}}).code, c.code)
        << c.change;
    EXPECT_EQ(client->ask("FetchDiamondData").data["diamond"], c.balance) << c.change;
  }
}

TEST_F(Account, TheCloudCopyComesDownAsTextsAndSetsTheLevel) {
  const auto client = logIn();
  // The gold is far beyond a 64-bit integer and must survive as a floating-point number. The guns
  // go up as a list and the train as a text, to show that both come down as texts.
  const Json copy{{"gold", 1e40},
                  {"level", 7},
                  {"stage_id", 12},
                  {"gun_list", Json::parse(R"([{"lv":7}])")},
                  {"train", R"([{"id":1,"lv":2}])"}};
  ASSERT_EQ(client->ask("SyncClientExtData", {{"json_data", copy.dump()}}).code, 0);
  // A copy that cannot be parsed is refused whole, and the fetch below still returns the earlier
  // one.
  EXPECT_EQ(client->ask("SyncClientExtData", {{"json_data", "{"}}).code, code::kMalformed);

  const Json down = client->ask("FetchClientExtData").data;
  EXPECT_EQ(down["gold"], 1e40);
  EXPECT_EQ(down["stage_id"], 12);
  EXPECT_EQ(down["gun_list"], R"([{"lv":7}])");
  EXPECT_EQ(down["train"], copy["train"]);
  EXPECT_EQ(down["boughts"], "");
  EXPECT_EQ(game().player().level, 7);
}

TEST_F(Account, ANameIsItsOwnersAndChangesThreeTimes) {
  const auto client = logIn("ann");
  logIn("bob")->ask("ChangeName", {{"name", "快枪手"}});
  // Only successful changes count towards the three. The first three names and the repeated one
  // are refused without using any up, so the fourth new name is the first to meet the limit, 106.
  const std::pair<const char*, int> steps[] = {{"快枪手", 110}, {"玩家123", 108}, {"<div>", 107},
                                               {"一", 0},       {"一", 105},      {"二", 0},
                                               {"三", 0},       {"四", 106}};
  for (const auto& [name, code] : steps)
    EXPECT_EQ(client->ask("ChangeName", {{"name", name}}).code, code) << name;
  EXPECT_EQ(game().player().name, "三");
}

TEST_F(Account, APlayerIsAttestedOnce) {
  const auto client = logIn();
  const auto attest = [&](const char* id) {
    return client->ask("AuthId", {{"name", "张三"}, {"id", id}}).code;
  };
  // A malformed number does not use up the single attestation: the valid one after it is still
  // accepted.
  EXPECT_EQ(attest("123"), code::kMalformed);
  EXPECT_EQ(attest("11010519491231002X"), 0);
  EXPECT_EQ(attest("11010519491231002X"), 521);
  EXPECT_EQ(client->ask("FetchData").data["player"]["id_card"], "11**************2X");
}

TEST_F(Account, APlatformLoginNeedsATicketThatWasChecked) {
  const auto auth = [&](const Json& ticket) {
    // Each try opens a connection of its own, so no login carries over from one ticket to the
    // next.
    return connect()->ask("Auth", {{"t", 3}, {"udid", "device"}, {"svr_ticket", ticket}}).code;
  };
  EXPECT_EQ(checkTicket("ann", "wrong salt")["E"], code::kBadSign);
  EXPECT_NE(checkTicket("", settings.sdkSalt)["E"], 0);
  EXPECT_EQ(auth("made up"), code::kUnknownAccount);

  const Json first = checkTicket("ann", settings.sdkSalt)["D"];
  // Checking the same ticket again keeps the account but issues a new server ticket, and from then
  // on the first is refused. Both are fetched before either is used, to show that the later one
  // replaces the earlier.
  const Json second = checkTicket("ann", settings.sdkSalt)["D"];
  EXPECT_EQ(first["uuid"], second["uuid"]);
  EXPECT_EQ(auth(first["svr_ticket"]), code::kUnknownAccount);
  EXPECT_EQ(auth(second["svr_ticket"]), 0);
}

TEST_F(Account, APhoneCodeWorksOnceAndNotAfterGuessingOrWaiting) {
  const auto freshCode = [&] {
    sms("get_code");
    // The code is read from the server's own record. If none was sent, value() throws and the test
    // fails here.
    return game().sms().codeSentTo(kPhone).value();
  };
  std::string code = freshCode();
  EXPECT_EQ(sms("check_code", code), 0);
  EXPECT_NE(sms("check_code", code), 0);

  code = freshCode();
  // Five wrong guesses spend the code, so the right one is refused afterwards although it was
  // never used.
  for (int i = 0; i < 5; ++i) EXPECT_NE(sms("bind", "guess"), 0);
  EXPECT_NE(sms("bind", code), 0);

  code = freshCode();
  // This code is neither used nor guessed at, so its age alone makes the server refuse it.
  link.clock.advance(301);
  EXPECT_NE(sms("bind", code), 0);
}

}  // namespace
}  // namespace sg::server
