#include <string>
#include <vector>

#include "app/models/game/GameSpeedManager.h"
#include "app/models/game/RulesFixture.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/boosts/BoostPopups.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace sg {
namespace {

/// The speed-up popup over the small ladder of the rules' tables: step 1 is 10 minutes of X2 and +50%, step
/// 2 10 minutes of +150% without a battle speed, and steps 3 to 5 a minute each without either.
class SpeedupPopup : public RulesFixture {
 protected:
  static GameSpeedManager& speedUp() { return gMgr->getSpeedCtrlManager(); }

  std::string textOf(const std::string& target) const { return player.textOf("SpeedupAlertLayer/" + target); }
  bool sees(const std::string& target) const { return player.sees("SpeedupAlertLayer/" + target); }
  static float progress() {
    return dynamic_cast<FillBar&>(*screen::find("SpeedupAlertLayer/LoadingBar_1")).getPercent();
  }
};

TEST_F(SpeedupPopup, ShowsTheStepThatRanLastAndOffersTheNextUntilTheFifthHasRun) {
  begin();
  ASSERT_NE(alertRoot().boosts().showGameSpeedUpAlert(), nullptr);
  player.wait(0.5);

  const std::vector<std::string> bonuses = {"+50%", "+150%", "+0%", "+0%", "+0%"};
  const std::vector<std::string> lengths = {"10分钟", "10分钟", "1分钟", "1分钟", "1分钟"};
  for (int step = 1; step <= 5; ++step) {
    const std::string box = "Panel_kbox_" + std::to_string(step) + "/";
    EXPECT_EQ(textOf(box + "Text_value_1"), bonuses[step - 1]) << step;
    EXPECT_EQ(textOf(box + "Text_value_2"), lengths[step - 1]) << step;
  }

  struct Shown {
    const char* fightSpeed;
    const char* goldBonus;
  };
  // Before the day's first step, the first one's effect.
  const std::vector<Shown> effects = {{"X2", "+50%"}, {"X2", "+50%"}, {"X1", "+150%"},
                                      {"X1", "+0%"},  {"X1", "+0%"},  {"X1", "+0%"}};
  for (int ran = 0; ran <= 5; ++ran) {
    SCOPED_TRACE(ran);
    if (ran > 0) {
      speedUp().startAttachSpeedAction();
      player.wait(1);
      EXPECT_EQ(textOf("btnWait"), "正在加速");
      EXPECT_FALSE(sees("btnDiamond"));
      EXPECT_EQ(textOf("Text_des").rfind("当前加速效果持续时间 ", 0), 0) << textOf("Text_des");
      // The countdown ends by itself, and the popup offers what comes next without being opened again.
      player.wait(speedUp().getAttachSpeedState().cdTime);
    }
    EXPECT_FLOAT_EQ(progress(), 20.0F * static_cast<float>(ran));
    EXPECT_EQ(textOf("Image_icon_1/Text_3"), std::string("战斗速度 ") + effects[ran].fightSpeed);
    EXPECT_EQ(textOf("Image_icon_2/Text_3_0_0"), effects[ran].goldBonus);
    EXPECT_EQ(textOf("Text_des"), "当前无加速效果");
    if (ran < 5) {
      ASSERT_TRUE(sees("btnDiamond"));
      EXPECT_EQ(textOf("btnDiamond/labValue"), ran == 0 ? "10" : "0");
    } else {
      EXPECT_FALSE(sees("btnDiamond"));
      EXPECT_FALSE(sees("btnAD"));
      EXPECT_EQ(textOf("btnWait"), "明天继续");
    }
  }
}

}  // namespace
}  // namespace sg
