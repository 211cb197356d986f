/*
 * Checks how a spoilt reply is made from a good one, first on plain JSON and then through a
 * logged-in client, where what the handler did to the player outlasts the spoiling of its reply.
 */
#include <nlohmann/json.hpp>

#include "support/GameServerFixture.h"

namespace sg::server {
namespace {

using Effect = GameFault::Effect;

TEST(SpoiltReplies, LoseOrChangeEveryValueAndKeepTheirShape) {
  const Json data = parseJson(R"({"amount": 5, "name": "a", "ok": true, "none": null,
                                  "list": [1, {"id": 2, "tags": ["x"]}]})");
  // Numbers, texts, booleans and nulls go, while objects and lists stay: the 1 leaves the list,
  // and the object beside it keeps only its emptied tags.
  EXPECT_EQ(GameFaults::spoil(data, Effect::DropFields), parseJson(R"({"list": [{"tags": []}]})"));
  EXPECT_EQ(GameFaults::spoil(data, Effect::WrongTypes),
            parseJson(R"({"amount": "5", "name": 1, "ok": "true", "none": [],
                          "list": ["1", {"id": "2", "tags": [1]}]})"));
  EXPECT_EQ(GameFaults::spoil(data, Effect::Answer), data);
  // A null in the patch removes the key, and any other value replaces the old one whatever its
  // type.
  EXPECT_EQ(GameFaults::patch(data, parseJson(R"({"amount": "abc", "none": 1, "list": null})")),
            parseJson(R"({"amount": "abc", "name": "a", "ok": true, "none": 1})"));
}

class SpoiltReply : public GameServerFixture {};

TEST_F(SpoiltReply, ComesAfterTheHandlerHasDoneItsWork) {
  const auto client = logIn();
  game().faults().add({.message = "UpdateDiamond", .effect = Effect::DropFields, .times = 1});
  game().faults().add({.message = "FetchDiamondData", .effect = Effect::WrongTypes, .times = 1});

  const ServerReply dropped = client->ask("UpdateDiamond", {{"event", 5}, {"add_val", 10}});
  EXPECT_EQ(dropped.code, 0);
  EXPECT_FALSE(dropped.data.contains("diamond"));
  // The 10 diamonds were added although the reply above lacked them. The fault on this fetch turns
  // them into a text once, so the same question then gets the number.
  EXPECT_EQ(client->ask("FetchDiamondData").data["diamond"], "10");
  EXPECT_EQ(client->ask("FetchDiamondData").data["diamond"], 10);
}

TEST_F(SpoiltReply, LeavesARefusalAlone) {
  const auto client = logIn();
  game().faults().add({.message = "UpdateDiamond", .effect = Effect::WrongTypes, .times = 1});
  EXPECT_EQ(client->ask("UpdateDiamond", {{"event", 0}, {"add_val", 10}}).code, 2103);
  EXPECT_EQ(game().player().diamond, 0);
}

}  // namespace
}  // namespace sg::server
