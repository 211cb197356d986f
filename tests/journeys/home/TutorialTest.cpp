/*
 * Plays the tutorial from the first purchase through the merge to the battle, including restarts,
 * early endings and moves it must refuse. The fixture judges progress from two sides: isLed and
 * isFighting look at the screen, while isOver asks the guide manager. Three more tests put up
 * guides or notices directly through the controller and the home layer, and check which touches
 * they let through or react to.
 */
#include <fmt/format.h>

#include "HomeJourney.h"
#include "app/controllers/HomeController.h"
#include "app/models/guide/GuideManager.h"
#include "app/utils/AppBase.h"
#include "app/views/GuideRootLayer.h"
#include "app/views/guide/GuideLayer.h"
#include "app/views/guide/HomeGuideNode.h"
#include "app/views/home/HomeMainLayer.h"
#include "app/views/public/GunNode.h"
#include "engine/scene/Label.h"

namespace sg {
namespace {

using testing::ElementsAre;

class Tutorial : public HomeJourney {
 protected:
  bool isLed() const { return player.sees("MainGuideLayer"); }
  bool isFighting() const { return player.reads("剩余:"); }
  static bool isOver() { return gMgr->getGuideManager().isMainlineGuideFinish(); }
};

TEST_F(Tutorial, TheOlderGuideAndTheTutorialsPagesShowOverTheHomeScreen) {
  startWith({.guns = {3}});
  GuideRootLayer& guides = *app->getController()->getGuideRootLayer();
  for (int step = 1; step <= 6; ++step) {
    // The steps all point at the store button, so only the step number changes between the
    // pictures.
    guides.executeGuideStep(step, {.node = *screen::find("btn_store")});
    player.wait(1);
    player.snapshot(fmt::format("older-guide-{}", step));
    EXPECT_TRUE(player.sees("GuideLayer/imgGlow")) << step;
    // Step 1 has no hand; steps 2 to 6 must show one.
    EXPECT_EQ(player.sees("GuideLayer/nodeHand"), step != 1) << step;
    EXPECT_TRUE(player.reads("秒")) << step;
  }
  guides.removeGuideLayer();

  const Node& buy = *screen::find("btn_buy");
  const Vec2 corner = buy.convertToWorldSpace({0, 0});
  const Size size = buy.getContentSize();
  // The hole is the button's own rectangle in world space, and the hand points at its centre: a
  // corner at (100, 50) and a size of 200 by 80 put the hand at (200, 90).
  const GuideLayerOptions around{.hole = {corner.x, corner.y, size.width, size.height},
                                 .handPos = corner + Vec2{size.width / 2, size.height / 2}};
  ASSERT_TRUE(guides.executeGameTutorialGuide(around));
  player.wait(1);
  player.snapshot("tutorial-page-1");
  EXPECT_TRUE(
      player.reads(gMgr->getGuideManager().getConfigGuideStepById(MainGuideStep::kFirstBuy)->content));
  guides.removeGuideLayer();
  player.buy();
  EXPECT_THAT(player.gunLevels(), ElementsAre(3, 1)) << "the older guide blocks nothing";
}

TEST_F(Tutorial, ChoosingTheHallGuideHoldsTheStepOnScreenStill) {
  player.start();
  player.dismissPopups();
  player.wait(3);
  ASSERT_TRUE(isLed());
  auto& home = dynamic_cast<HomeController&>(*app->getController());
  // Accepted while a guide is on screen; once the layer is removed below, the same call is
  // refused.
  EXPECT_TRUE(home.clickChooseHallGuideBtn("hall"));
  player.tap("btn_buy");
  player.wait(1);
  EXPECT_THAT(player.gunLevels(), ElementsAre()) << "the hole takes the touch too";

  home.getGuideRootLayer()->removeGuideLayer();
  EXPECT_FALSE(home.clickChooseHallGuideBtn("hall"));
}

TEST_F(Tutorial, ATouchOnASeatClosesTheGuideNoticeBesideIt) {
  startWith({.guns = {3}});
  auto& screen = dynamic_cast<HomeMainLayer&>(*screen::find("HomeMainLayer"));
  // No table fills the notices, so this one is put up by hand.
  Node* notice = screen::find("HomeMainLayer")->findDescendant("pnl_guide")->add<Node>();
  // The name ends in the id passed to showNotice, and the two children carry the names of a
  // notice's background and text.
  notice->setName("notice7");
  notice->add<Node>()->setName("imgBg");
  notice->add<Label>()->setName("labContent");
  screen.guideNotices().showNotice(7);
  ASSERT_EQ(notice->getOpacity(), 255);

  // Only seat 2 is tied to the notice, so the tap on seat 1 must leave it at full opacity.
  dynamic_cast<GunNode&>(*screen::find(seat(2))).setGuideNoticeId(7);
  player.tap(seat(1));
  EXPECT_EQ(notice->getOpacity(), 255);
  player.tap(seat(2));
  EXPECT_EQ(notice->getOpacity(), 0);
}

TEST_F(Tutorial, LeadsFromTheNewPlayersPacketToTheFirstIncome) {
  player.start();
  // The guide waits behind this alert and appears only after it is dismissed.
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
  // Read after both purchases: the four seconds that follow must earn nothing, as income starts
  // only with the battle.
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
  // The merge moved the gun from seat 1 onto seat 2, so the income label is looked for there.
  EXPECT_TRUE(player.waitFor([&] { return player.sees("seat2/text:+"); }, 4));
  EXPECT_GT(gold(), goldLeft);
}

TEST_F(Tutorial, GoesOnWhereItWasLeft) {
  player.startPlaying();
  player.buy(2);
  player.restart();
  player.dismissPopups();
  player.until("MainGuideLayer");

  // Nothing is bought after the restart, so this merge also proves that both guns were kept.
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
  // The midpoint of the two seats: x of 100 and 200 gives 150. It is passed to press as a pair of
  // coordinates.
  const Vec2 gap = (*screen::pointOf(seat(1)) + *screen::pointOf(seat(2))) / 2.0F;
  player.press(fmt::format("{},{}", gap.x, gap.y));

  ASSERT_TRUE(isOver());
  EXPECT_FALSE(isLed());
  EXPECT_TRUE(isFighting());
}

TEST_F(Tutorial, AllowsNoMoveButTheMerge) {
  player.startPlaying();
  player.buy(2);
  // Three ways to stray from the merge: moving a gun to another seat, dropping one on the buy
  // button, and pressing one. Both guns must stay where they are.
  player.drag(seat(1), seat(7));
  player.drag(seat(2), "btn_buy");
  player.press(seat(1));

  EXPECT_EQ(levelOn(1), 1);
  EXPECT_EQ(levelOn(2), 1);
  EXPECT_FALSE(player.hasPopup());
}

}  // namespace
}  // namespace sg
