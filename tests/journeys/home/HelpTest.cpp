/*
 * Opens the rules popup from the home menu and checks that its first tab shows the merging text
 * and no gun pictures, once on opening and once after a visit to the third tab.
 */
#include <string>

#include "HomeJourney.h"
#include "driver/Screen.h"
#include "engine/scene/Sprite.h"

namespace sg {
namespace {

using Help = HomeJourney;

/// The pictures of guns that show in the popup.
int gunPicturesShown() {
  int count = 0;
  for (const char* kind : {"Sprite", "ImageView"}) {
    for (Node* node : screen::findAll(std::string("HelpAlertLayer/") + kind)) {
      const auto* picture = dynamic_cast<Sprite*>(node);
      if (picture && picture->getSpriteFrame().source.starts_with("#gun_")) ++count;
    }
  }
  return count;
}

TEST_F(Help, TheRulesOpenOnTheFirstTabWithItsTextAlone) {
  startWith({.guns = {3}});
  player.press("btn_more");
  player.press("btnRule");
  player.until("HelpAlertLayer");
  player.wait(0.5);
  player.snapshot("help-first-tab");
  EXPECT_TRUE(player.sees("HelpAlertLayer/text:两把低等级的枪械可以合成"));
  EXPECT_EQ(gunPicturesShown(), 0);

  // Coming back from another tab would expose pictures left behind by it, which a fresh popup
  // cannot show.
  player.press("HelpAlertLayer/btnTab3");
  player.press("HelpAlertLayer/btnTab1");
  EXPECT_TRUE(player.sees("HelpAlertLayer/text:两把低等级的枪械可以合成"));
  EXPECT_EQ(gunPicturesShown(), 0);
}

}  // namespace
}  // namespace sg
