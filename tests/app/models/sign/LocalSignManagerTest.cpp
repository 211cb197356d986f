/*
 * Exercises the local sign-in manager inside a running game, where it works with the stored player
 * record, the player's gold and the message bus. The usual course is to ask for the sign-in info,
 * report a successful draw, then claim that day's gold. Replies arrive as broadcast messages,
 * which the fixture collects for the tests to compare.
 */
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/sign/LocalSignManager.h"
#include "app/models/sign/SignManager.h"
#include "app/models/user/UserManager.h"
#include "app/network/NetCode.h"
#include "app/utils/MsgManager.h"
#include "app/utils/UserDefaults.h"
#include "support/BlankStage.h"

namespace sg {
namespace {

using namespace testing;

class LocalSignModel : public BlankStage {
 protected:
  // The base comes first because the manager and the listener need the running game. Clearing
  // after init drops any record an earlier run left in storage, so every test begins with no
  // streak.
  void SetUp() override {
    BlankStage::SetUp();
    sign = &made.emplace();
    sign->init();
    sign->clearLocalData();
    heard.emplace().regMsg(kResponseSignAward,
                           [this](const LocalSignAward& award) { awards.push_back(award); });
    heard->regMsg(kResponseSignInfo, [this](const Reply<SignInfo>& reply) { infos.push_back(reply); });
  }
  // Undoes SetUp in reverse: the record is cleared while the manager still exists, and the
  // listener and the manager are gone before the game shuts down.
  void TearDown() override {
    sign->clearLocalData();
    heard.reset();
    made.reset();
    BlankStage::TearDown();
  }

  // Held as optionals so that they are built in SetUp and destroyed in TearDown, not with the
  // fixture object, which outlives the game on both sides.
  std::optional<LocalSignManager> made;
  LocalSignManager* sign = nullptr;
  std::optional<MsgListener> heard;
  std::vector<LocalSignAward> awards;
  std::vector<Reply<SignInfo>> infos;
};

TEST_F(LocalSignModel, ADaysGoldIsPaidOnceAndTheRecordIsKept) {
  sign->requestSignInfo();
  // The reply is there without any waiting, since the manager answers within the call.
  ASSERT_THAT(infos, ElementsAre(Field(&Reply<SignInfo>::code, NetCode::OK)));
  EXPECT_TRUE(sign->isDidGetSignInfo());
  EXPECT_EQ(sign->getSignState(1), LocalSign::kDue);
  EXPECT_EQ(sign->getSignUnreadNum(), 1);

  sign->signDrawSuccess(1);
  // A draw sets a flag for today and another that is not tied to the day.
  EXPECT_TRUE(getTodayValue(kTodayDrawed));
  EXPECT_TRUE(getValue(kFirstDrawFlag));
  EXPECT_EQ(sign->getSignState(1), LocalSign::kSigned);

  const double gold = gMgr->getUserManager().getUserGold();
  // A missing day and day 0 are refused with false and announce nothing, so awards ends up with
  // just the two replies for day 1.
  EXPECT_FALSE(sign->requestGetSignAward(std::nullopt, 50));
  EXPECT_FALSE(sign->requestGetSignAward(0, 50));
  EXPECT_TRUE(sign->requestGetSignAward(1, 50));
  // The repeated claim also returns true, because it is answered. The refusal is in the reply's
  // code, and the gold rises by 50 once, not by 100.
  EXPECT_TRUE(sign->requestGetSignAward(1, 50));
  EXPECT_THAT(awards, ElementsAre(Field(&LocalSignAward::code, NetCode::OK),
                                  Field(&LocalSignAward::code, NetCode::SIGN_ROULETTE::AWARD_ALREADY)));
  EXPECT_EQ(gMgr->getUserManager().getUserGold(), gold + 50);
  EXPECT_EQ(sign->getSignState(1), LocalSign::kRewardClaimed);

  // A second manager shares nothing with the first in memory, so what it knows after init must
  // come from storage.
  LocalSignManager again;
  again.init();
  EXPECT_EQ(again.getSignState(1), LocalSign::kRewardClaimed);
  EXPECT_EQ(again.getSignInfo().totalTimes, 1);
}

TEST_F(LocalSignModel, TheDrawGoesNowhereAndAClearForgetsTheStreak) {
  EXPECT_FALSE(sign->requestGetSignDrawAward());
  sign->signDrawSuccess(1);
  // Clearing takes away today's draw flag along with the streak, so day 1 is due again although a
  // draw was made moments ago.
  sign->clearLocalData();
  EXPECT_FALSE(getTodayValue(kTodayDrawed));
  EXPECT_FALSE(sign->isDidGetSignInfo());
  EXPECT_EQ(sign->getSignInfo().totalTimes, 0);
  EXPECT_EQ(sign->getSignState(1), LocalSign::kDue);
}

}  // namespace
}  // namespace sg
