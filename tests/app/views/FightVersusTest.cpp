/*
 * Checks that the two letters of a versus node start far apart and come to rest 36 to either side
 * of its origin.
 */
#include "app/views/public/FightVSNode.h"
#include "support/BlankStage.h"

namespace sg {
namespace {

using FightVersus = BlankStage;

TEST_F(FightVersus, TheLettersRushInAndMeetOnTheNode) {
  auto* versus = stage().add<FightVSNode>();
  versus->setPosition(stage().getContentSize().center());
  Node* v = versus->view("labV");
  Node* s = versus->view("labS");
  // Kept short to catch the letters on their way; after 1.55 s in all they must stand still.
  player.wait(0.05);
  EXPECT_LT(v->getPositionX(), -100);
  EXPECT_GT(s->getPositionX(), 100);
  player.wait(0.3);
  player.snapshot("versus");
  player.wait(1.2);
  EXPECT_FLOAT_EQ(v->getPositionX(), -36);
  EXPECT_FLOAT_EQ(s->getPositionX(), 36);
  EXPECT_TRUE(player.reads("V"));
  EXPECT_TRUE(player.reads("S"));
}

}  // namespace
}  // namespace sg
