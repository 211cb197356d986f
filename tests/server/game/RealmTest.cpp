/*
 * Drives a Realm directly, without sockets, through one made-up message. The handler changes two
 * players and may then refuse, and the test reads both back from the accounts to see that accepted
 * gifts were stored whole and refused ones left no trace.
 */
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "common/Settings.h"
#include "engine/base/Clock.h"
#include "server/game/Realm.h"
#include "server/params/Tables.h"
#include "support/TempDir.h"

namespace sg::server {
namespace {

// The fields differ in kind, a daily counter, a map with number keys, a set and an optional, so
// that reading a player back tries several.
struct GiftState {
  static constexpr std::string_view kName = "gift";

  Daily<int> given;
  std::map<int64_t, std::vector<Reward>> received;
  std::set<int> seen;
  std::optional<std::string> note;

  void fields(auto field) {
    field("given", given);
    field("received", received);
    field("seen", seen);
    field("note", note);
  }
};

struct GiftRow {
  int price = 0;
  std::vector<Reward> rewards;

  void fields(auto field) {
    field("price", price);
    field("reward_list", rewards);
  }
};

/// Changes both players before it checks anything, so that every refusal has something to undo.
Answer give(Call& call) {
  const GiftRow gift = call.findRow<GiftRow>("gift", "id", 1).value();
  Player* other = call.findPlayer(call["to"].get<int64_t>());
  if (!other) return refuse(1);

  other->receive(gift.rewards);
  other->state<GiftState>().received[call.player().pid] = gift.rewards;
  call.player().diamond -= gift.price;
  // Counts first and compares after: with a limit of 1, the second gift of a day makes 2 and is
  // refused.
  if (++call.state<GiftState>().given.on(call.today()) > call.setting("gift", "daily_limit"))
    return refuse(2);
  return {};
}

TEST(Realm, AFeatureChangesSeveralPlayersAtOnceOrNotAtAll) {
  const TempDir folder;
  // The row tagged b comes first but costs 99, more than the 25 diamonds of a new player, so the
  // gifts go through only if the row tagged a is chosen.
  folder.write("GameConfigs.json", R"({
    "setting": [{"id": "gift", "value": "{\"daily_limit\": 1}"}],
    "gift": [{"id": 1, "group_tag": "b", "price": 99},
             {"id": 1, "group_tag": "a", "price": 10, "reward_list": [{"id": 202, "count": 5}]}]})");
  const Settings settings;
  VirtualClock clock(1'800'000'000);
  Random random(1);
  Tables tables(folder.path(), folder.path());
  const Context context{settings, clock, random, tables, folder.path()};

  Handlers handlers;
  handlers.on("Give", give);
  handlers.onNewPlayer([](Call& call) {
    call.player().diamond = 25;
    call.state<GiftState>() = {.seen = {3}, .note = "hello"};
  });
  Realm realm(context, handlers, "pdenv");
  const int64_t ann = realm.logIn(Json{{"udid", "ann"}})->pid;
  const int64_t bob = realm.logIn(Json{{"udid", "bob"}})->pid;
  const auto giveTo = [&](int64_t pid) { return realm.answer(ann, "Give", Json{{"to", pid}}, true).code(); };

  EXPECT_EQ(giveTo(7), 1);
  EXPECT_EQ(giveTo(bob), 0);
  EXPECT_EQ(giveTo(bob), 2);
  clock.advance(86400);
  EXPECT_EQ(giveTo(bob), 0);
  clock.advance(86400);
  // Two paid gifts took 25 to 15 and then to 5. A third would leave -5, which give does not check
  // itself.
  EXPECT_EQ(giveTo(bob), code::kCannotAfford);

  EXPECT_EQ(realm.accounts().load(ann)->diamond, 5);
  Player receiver = realm.accounts().load(bob).value();
  // Two gifts of 5 arrived. The two refused after the handler had already paid them out added
  // nothing.
  EXPECT_EQ(receiver.amount, 10);
  EXPECT_EQ(receiver.addAmountTotal, 10);
  const GiftState& state = receiver.state<GiftState>();
  EXPECT_EQ(state.received.at(ann).at(0).count, 5);
  EXPECT_THAT(state.seen, testing::ElementsAre(3));
  EXPECT_EQ(state.note, "hello");
}

}  // namespace
}  // namespace sg::server
