/*
 * Opens the rule dialog for a level 5 veteran, looks for key phrases of the text and closes it by
 * its button.
 */
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/red/RedPopups.h"
#include "support/Journey.h"
#include "support/Veteran.h"

namespace sg {
namespace {

using HongzuanRule = Journey;

TEST_F(HongzuanRule, ShowsTheThreeRulesAndCloses) {
  player.startPlaying(asVeteran({.guns = {5}}));
  ASSERT_NE(alertRoot().red().showHongzuanRuleAlert(), nullptr);
  player.until("HongzuanRuleAlertLayer");
  player.snapshot("hongzuan-rules");
  for (const char* phrase : {"1.", "2.", "3.", "10级", "30天"}) {
    EXPECT_TRUE(player.reads(phrase)) << phrase;
  }
  // Guards the number of days: the text must say 30, and 40 must not appear anywhere.
  EXPECT_FALSE(player.reads("40天"));
  player.press("HongzuanRuleAlertLayer/btnClose");
  player.untilGone("HongzuanRuleAlertLayer");
}

}  // namespace
}  // namespace sg
