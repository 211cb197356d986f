#include <fmt/format.h>

#include "HomeJourney.h"
#include "app/models/guide/GuideManager.h"
#include "app/utils/AppBase.h"

namespace sg {
namespace {

using testing::ElementsAre;

class Tutorial : public HomeJourney {
 protected:
  bool isLed() const { return player.sees("MainGuideLayer"); }
  bool isFighting() const { return player.reads("剩余:"); }
  static bool isOver() { return gMgr->getGuideManager().isMainlineGuideFinish(); }
};

TEST_F(Tutorial, LeadsFromTheNewPlayersPacketToTheFirstIncome) {
  player.start();
  ASSERT_TRUE(app->isAlertOpen(AlertId::kRegisterHongzuan));
  EXPECT_FALSE(isLed());
  player.dismissPopups();
  player.wait(3);
  player.snapshot("tutorial-buy");

  player.press("btn_store");
  player.back();
  EXPECT_FALSE(player.hasPopup()) << "only the buy button answers";

  player.buy(2);
  EXPECT_THAT(player.gunLevels(), ElementsAre(1, 1));
  const double goldLeft = gold();
  player.wait(4);
  player.snapshot("tutorial-merge");
  EXPECT_EQ(gold(), goldLeft);
  EXPECT_FALSE(isFighting());

  player.merge(1, 2);
  EXPECT_THAT(player.gunLevels(), ElementsAre(2));
  EXPECT_TRUE(isFighting());
  EXPECT_TRUE(isLed());

  player.press("pnl_fight");
  EXPECT_FALSE(isLed());
  EXPECT_TRUE(isOver());
  EXPECT_TRUE(player.waitFor([&] { return player.sees("seat2/GoldFloat/text:+"); }, 4));
  EXPECT_GT(gold(), goldLeft);
}

TEST_F(Tutorial, GoesOnWhereItWasLeft) {
  player.startPlaying();
  player.buy(2);
  player.restart();
  player.dismissPopups();
  player.until("MainGuideLayer");

  player.merge(2, 1);
  player.restart();
  player.dismissPopups();
  EXPECT_TRUE(isFighting());
  player.press("pnl_fight");
  EXPECT_TRUE(isOver());
}

TEST_F(Tutorial, TheBattleStartsEvenWhenATouchBetweenTheSeatsEndsItEarly) {
  player.startPlaying();
  player.buy(2);
  const Vec2 gap = (*screen::pointOf(seat(1)) + *screen::pointOf(seat(2))) / 2.0F;
  player.press(fmt::format("{},{}", gap.x, gap.y));

  ASSERT_TRUE(isOver());
  EXPECT_FALSE(isLed());
  EXPECT_TRUE(isFighting());
}

TEST_F(Tutorial, AllowsNoMoveButTheMerge) {
  player.startPlaying();
  player.buy(2);
  player.drag(seat(1), seat(7));
  player.drag(seat(2), "btn_buy");
  player.press(seat(1));

  EXPECT_EQ(levelOn(1), 1);
  EXPECT_EQ(levelOn(2), 1);
  EXPECT_FALSE(player.hasPopup());
}

}  // namespace
}  // namespace sg
