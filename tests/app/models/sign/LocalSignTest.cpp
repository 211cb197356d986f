/*
 * Tests the sign-in rules on their own, with time, draw ticket and tables passed in, so that no
 * game or clock is involved. A day is opened by getSignInfo, signed by signDrawSuccess and then
 * paid by claim, and the tests keep to that order. The record can be written as JSON and read back
 * into another object.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/models/sign/LocalSign.h"

namespace sg {
namespace {

using testing::ElementsAre;
using testing::Field;

constexpr int64_t kNoon = 1767254400;  // 2026-01-01, noon in the game's day
constexpr int64_t kDay = 86400;

RewardItem gold(double count) {
  return {.id = ItemId::kGold, .count = count};
}

// Each item's count equals its row id, so a prize identifies its sector. The first weights add up
// to 40 and the second to 20, with a zero in each column. The reward rows are out of order and
// leave out days 3 and 4, which the reward test relies on.
LocalSign makeSign() {
  return LocalSign({{.id = 1, .fWeight = 10, .cWeight = 0, .item = gold(1)},
                    {.id = 2, .fWeight = 0, .cWeight = 5, .item = gold(2)},
                    {.id = 3, .fWeight = 30, .cWeight = 15, .item = gold(3)}},
                   {{.day = 2, .reward = 0.5}, {.day = 1, .reward = 0.3}, {.day = 5, .reward = 2}});
}

// Register days 1 to 3 use fWeight and day 4 uses cWeight. A ticket is matched against the running
// sum: with weights 10, 0, 30 tickets 0 to 9 give sector 1 and 10 to 39 give sector 3, so a zero
// weight is never drawn. With 0, 5, 15 ticket 4 gives sector 2 and ticket 5 sector 3. A ticket
// past the total, such as 99, lands on the last row.
TEST(LocalSign, TheWheelDrawsByTheWeightsOfTheRegisterDay) {
  const LocalSign sign = makeSign();
  EXPECT_EQ(sign.totalWeight(1), 40);
  EXPECT_EQ(sign.totalWeight(4), 20);
  struct Case {
    int64_t registerDay;
    int ticket;
    int pos;
  };
  for (const Case c : {Case{1, 0, 1}, Case{1, 9, 1}, Case{3, 10, 3}, Case{3, 39, 3}, Case{4, 0, 2},
                       Case{4, 4, 2}, Case{4, 5, 3}, Case{4, 19, 3}, Case{4, 99, 3}}) {
    const SignDraw draw = sign.getDrawResult(c.registerDay, c.ticket);
    EXPECT_EQ(draw.pos, c.pos) << "day " << c.registerDay << ", ticket " << c.ticket;
    EXPECT_THAT(draw.items, ElementsAre(gold(c.pos)));
  }
  // With no rows there is no sector to name, and the position is 0.
  EXPECT_EQ(LocalSign({}, {}).getDrawResult(1, 0).pos, 0);
}

TEST(LocalSign, ARowTakesItsAngleFromItsSectorAndTheGroupPicksTheTable) {
  // The weight given as the text "2" must be read as a number too.
  const SignDrawRow row = SignDrawRow::fromJson(
      Json{{"id", 4}, {"fWeight", 7}, {"cWeight", "2"}, {"item", {{"id", 201}, {"count", 3}}}});
  EXPECT_EQ(row.fWeight, 7);
  EXPECT_EQ(row.cWeight, 2);
  // Sector ids start at 1, so id 4 takes the angle at index 3. An id beyond the table, such as 11,
  // gets 0.
  EXPECT_EQ(row.angle, kSignSectorAngles[3]);
  EXPECT_EQ(row.item, (RewardItem{.id = ItemId::kDiamond, .count = 3}));
  EXPECT_EQ(SignDrawRow::fromJson(Json{{"id", 11}}).angle, 0);
  EXPECT_EQ(signDrawTable('o'), "SignDrawConfigO");
  EXPECT_EQ(signDrawTable('c'), "SignDrawConfigC");
  EXPECT_EQ(signDrawTable('a'), "SignDrawConfig");
}

TEST(LocalSign, AStreakGrowsDayByDayAndPagesAfterFiveDays) {
  LocalSign sign = makeSign();
  for (int day = 1; day <= 5; ++day) {
    const int64_t now = kNoon + (day - 1) * kDay;
    // Asking before the draw opens today as the last entry with state 0. The draw below then has a
    // day to sign.
    EXPECT_EQ(sign.getSignInfo(now, false).gotStates.back(), (SignInfo::DayState{.day = day, .state = 0}));
    sign.signDrawSuccess(now, day);
    EXPECT_EQ(sign.getSignState(day), LocalSign::kSigned);
    EXPECT_EQ(sign.getSignInfo(now, true).totalTimes, day);
  }
  EXPECT_EQ(sign.getSignInfo(kNoon + 4 * kDay, true).gotStates.size(), 5U);
  // Five days fill a page. On the sixth the list starts over with that day alone, while the day
  // number keeps counting.
  EXPECT_THAT(sign.getSignInfo(kNoon + 5 * kDay, false).gotStates,
              ElementsAre(SignInfo::DayState{.day = 6, .state = 0}));
  EXPECT_EQ(sign.getRdSignDay(), 5);
}

// Days 1 and 2 are signed and the third is skipped. On the fourth the total is back to 0 and day 1
// has no state at all; the next query without a draw opens a new day 1.
TEST(LocalSign, AMissedDayRestartsTheStreak) {
  LocalSign sign = makeSign();
  sign.getSignInfo(kNoon, false);
  sign.signDrawSuccess(kNoon, 1);
  sign.getSignInfo(kNoon + kDay, false);
  sign.signDrawSuccess(kNoon + kDay, 2);
  EXPECT_EQ(sign.getSignInfo(kNoon + 3 * kDay, true).totalTimes, 0);
  EXPECT_EQ(sign.getSignState(1), std::nullopt);
  EXPECT_THAT(sign.getSignInfo(kNoon + 3 * kDay, false).gotStates,
              ElementsAre(Field(&SignInfo::DayState::day, 1)));
}

TEST(LocalSign, ADayIsClaimedOnceAndPaysByTheTable) {
  LocalSign sign = makeSign();
  sign.getSignInfo(kNoon, false);
  sign.signDrawSuccess(kNoon, 1);
  // A signed day that has not been claimed counts as one unread, whichever of the two flags is
  // set.
  EXPECT_EQ(sign.getSignUnreadNum(false, true), 1);
  EXPECT_EQ(sign.getSignUnreadNum(true, false), 1);
  EXPECT_EQ(sign.claim(std::nullopt), SignClaim::kBadDay);
  EXPECT_EQ(sign.claim(0), SignClaim::kBadDay);
  EXPECT_EQ(sign.claim(1), SignClaim::kClaimed);
  EXPECT_EQ(sign.claim(1), SignClaim::kAlreadyClaimed);
  EXPECT_EQ(sign.getSignUnreadNum(false, true), 0);

  // Day 3 has no row and pays 0, while day 9 lies past the last row and pays the 2.0 of day 5.
  // With the second argument false every day pays 0.
  for (const auto& [day, reward] : {std::pair{1, 0.3}, {2, 0.5}, {3, 0.0}, {5, 2.0}, {9, 2.0}}) {
    EXPECT_EQ(sign.getSignAward(day, true), reward) << "day " << day;
    EXPECT_EQ(sign.getSignAward(day, false), 0);
  }
}

TEST(LocalSign, TheRecordSurvivesItsStoredForm) {
  LocalSign sign = makeSign();
  sign.getSignInfo(kNoon, false);
  sign.signDrawSuccess(kNoon, 3);
  sign.claim(1);
  // The record goes through text and back, as it would in storage, so a value that does not
  // survive printing would show here.
  const Json stored = parseJson(toJsonText(sign.toJson()));

  // The reading object starts with the same tables but no record, so the values checked below can
  // only come from the JSON.
  LocalSign read = makeSign();
  read.readJson(stored);
  EXPECT_EQ(read.getSignInfo(kNoon, true).lstTime, kNoon);
  EXPECT_EQ(read.getSignState(1), LocalSign::kRewardClaimed);
  EXPECT_EQ(read.getRdSignDay(), 3);
  read.clear();
  EXPECT_EQ(read.getSignInfo(kNoon, true).totalTimes, 0);
  EXPECT_EQ(read.getSignState(1), std::nullopt);
}

}  // namespace
}  // namespace sg
