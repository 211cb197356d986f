#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "app/controllers/ControllerBase.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/utils/AppBase.h"
#include "app/utils/AssetNames.h"
#include "app/utils/UserDefaults.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/test/TestPages.h"
#include "engine/anim/Skeleton.h"
#include "engine/widgets/EditBox.h"
#include "support/Journey.h"
#include "support/Veteran.h"

namespace sg {
namespace {

// No menu row opens these pages; they are built by the module name that a row would give.
class GunTestPages : public Journey {
 protected:
  void openPage(const char* title, const std::string& page) {
    player.isRelease = false;
    player.startPlaying(asVeteran());
    app->getController()->getAlertRootLayer()->pushAlertLayer(
        createTestPage({.name = title, .viewName = "app.views.test.layers." + page}));
    player.until(page);
  }

  void fill(const std::string& field, const std::string& text) {
    auto* box = static_cast<EditBox*>(screen::find(field + "/input"));
    ASSERT_NE(box, nullptr) << field;
    box->setText(text);
  }

  int64_t count(const char* label) { return std::stoll(player.textOf(label)); }
};

TEST_F(GunTestPages, TheFightSimulatorCountsEveryBattleAndAPauseKeepsTheCounts) {
  openPage("对战模拟", "TestFightLayer");
  EXPECT_EQ(player.textOf("labTeam1Win"), "0");
  EXPECT_EQ(player.textOf("labProgress"), "0/1000");
  player.snapshot("debug-fight");

  fill("nodeTotal", "30");
  player.press("btnOk");
  EXPECT_EQ(player.textOf("btnOk"), "暂 停");
  ASSERT_TRUE(player.waitFor([&] { return player.textOf("btnOk") == "开始对战"; }, 5));
  EXPECT_EQ(player.textOf("labProgress"), "30/30");
  EXPECT_EQ(count("labTeam1Win") + count("labTeam2Win"), 30);

  // A team without fighters loses every battle.
  fill("nodeTeam2", "{}");
  fill("nodeTotal", "1000");
  player.press("btnOk");
  player.wait(0.5);
  player.tap("btnOk");
  player.step();
  EXPECT_EQ(player.textOf("btnOk"), "开始对战");
  const int64_t won = count("labTeam1Win");
  EXPECT_GT(won, 0);
  EXPECT_LT(won, 1000);
  EXPECT_EQ(count("labTeam2Win"), 0);
  EXPECT_EQ(player.textOf("labProgress"), std::to_string(won) + "/1000");
  player.wait(0.5);
  EXPECT_EQ(count("labTeam1Win"), won) << "paused";

  player.tap("btnOk");
  player.step();
  EXPECT_LT(count("labTeam1Win"), won) << "a new run counts from 0";
  EXPECT_EQ(player.textOf("btnOk"), "暂 停");
}

TEST_F(GunTestPages, TheFightSimulatorRefusesWhatItCannotRead) {
  openPage("对战模拟", "TestFightLayer");
  const struct {
    const char* field;
    const char* text;
    const char* toast;
  } cases[] = {
      {"nodeTotal", "ten", "模拟次数要填整数"},
      {"nodeTeam1", "{{30, 2}", "战队1写得不对"},
      {"nodeTeam2", "{{999}}", "战队2写得不对"},
  };
  for (const auto& refused : cases) {
    fill("nodeTeam1", "{{30, 2}, {30, 2}}");
    fill("nodeTeam2", "{{30, 2}, {30, 2}}");
    fill("nodeTotal", "10");
    fill(refused.field, refused.text);
    player.press("btnOk");
    EXPECT_TRUE(player.reads(refused.toast)) << refused.text;
    EXPECT_EQ(player.textOf("btnOk"), "开始对战") << refused.text;
    EXPECT_EQ(player.textOf("labProgress"), "0/1000") << refused.text;
    player.wait(3);
  }
}

TEST_F(GunTestPages, ARunOfNoBattlesClearsTheCountsAndStopsAtOnce) {
  openPage("对战模拟", "TestFightLayer");
  fill("nodeTotal", "20");
  player.press("btnOk");
  ASSERT_TRUE(player.waitFor([&] { return player.textOf("btnOk") == "开始对战"; }, 5));
  ASSERT_EQ(count("labTeam1Win") + count("labTeam2Win"), 20);

  for (const char* none : {"0", "-3"}) {
    fill("nodeTotal", none);
    player.press("btnOk");
    EXPECT_EQ(player.textOf("btnOk"), "开始对战") << none;
    EXPECT_EQ(count("labTeam1Win"), 0) << none;
    EXPECT_EQ(count("labTeam2Win"), 0) << none;
    EXPECT_EQ(player.textOf("labProgress"), "20/20") << none << ": no battle is fought";
    EXPECT_FALSE(player.reads("模拟次数要填")) << none;
  }
}

TEST_F(GunTestPages, ThePlunderPageKeepsOnlyAPositivePlayerId) {
  openPage("定向掠夺", "TestPlunderLayer");
  EXPECT_EQ(player.textOf("inputPid/input"), "00000000");
  player.snapshot("debug-plunder");
  for (const char* refused : {"00000000", "-5", "12ab", ""}) {
    fill("inputPid", refused);
    player.press("btnPlunder");
    EXPECT_TRUE(player.reads("输入的pid不正确，需要是正整数")) << refused;
    EXPECT_EQ(getValue(StoreKey<std::string>{"kPlunderPid"}), "") << refused;
    player.wait(3);
  }

  fill("inputPid", "4098");
  player.press("btnPlunder");
  EXPECT_EQ(getValue(StoreKey<Json>{"kPlunderPid"}), Json(4098)) << "kept as a number";
  EXPECT_EQ(player.scene(), "HomeScene");
  player.press("btnTestClose");
  app->getController()->getAlertRootLayer()->pushAlertLayer(
      createTestPage({.name = "定向掠夺", .viewName = "app.views.test.layers.TestPlunderLayer"}));
  player.until("TestPlunderLayer");
  EXPECT_EQ(player.textOf("inputPid/input"), "4098");
}

TEST_F(GunTestPages, APetPickedOnTheWaySetsOutForThePointAfterTheOneItWasWalkingTo) {
  openPage("走路速度", "TestChangeSpeedLayer");
  const Node* pet = screen::find("runningPet");
  const Size area = screen::find("TestChangeSpeedLayer/pnlWork")->getContentSize();
  player.tap("labPet/input");
  // The last stretch of the track's lower side, before the corner at its right end where it turns up.
  ASSERT_TRUE(player.waitFor(
      [&] {
        return pet->getPositionY() < area.height * 0.21F && pet->getPositionX() > area.width * 0.862F &&
               pet->getPositionX() < area.width * 0.88F;
      },
      20));
  player.type("2");
  player.wait(0.05);
  EXPECT_LT(pet->getPositionX(), area.width * 0.9F);
  EXPECT_GT(pet->getPositionY(), area.height * 0.2F + 1) << "cuts the corner";
}

TEST_F(GunTestPages, TheWalkingPageTurnsTheFigureAtOnceWhereItGoesBackAndTakesNewSpeeds) {
  openPage("走路速度", "TestChangeSpeedLayer");
  const Node* pet = screen::find("runningPet");
  const auto spine = [] { return static_cast<Skeleton*>(screen::find("runningPet/imgSprite/petSpine")); };
  ASSERT_TRUE(pet && spine());
  const Size area = screen::find("TestChangeSpeedLayer/pnlWork")->getContentSize();
  // The pet of the first level's gun, walking, with its bar empty.
  EXPECT_EQ(spine()->getFigureName(), getSpineName(2, gMgr->getGameManager().catalog().getGunPicId(1)));
  EXPECT_EQ(spine()->getAnimationName(), "walk");
  EXPECT_FLOAT_EQ(screen::find("runningPet/imgProg")->getScaleX(), 0);
  EXPECT_FLOAT_EQ(spine()->getTimeScale(), 2);
  EXPECT_EQ(player.textOf("labTotal"), "总路程：xxxx");

  // The lead-in turns back to the left at its fifth point, and the track's lower side goes right again.
  // The figures face left.
  EXPECT_FLOAT_EQ(spine()->getScaleX(), -1);
  // The lead-in is longer on a wider screen.
  EXPECT_TRUE(player.waitFor([&] { return spine()->getScaleX() == 1; }, 3));
  EXPECT_FLOAT_EQ(spine()->getScaleY(), 1);
  ASSERT_TRUE(player.waitFor(
      [&] { return pet->getPositionY() < area.height * 0.25F && pet->getPositionX() > area.width * 0.15F; },
      10));
  EXPECT_FLOAT_EQ(spine()->getScaleX(), -1);
  player.snapshot("debug-walk");

  fill("labWSpeed", "400");
  fill("labASpeed", "0.5");
  player.press("btnOk");
  EXPECT_FLOAT_EQ(spine()->getTimeScale(), 0.5);
  const float x = pet->getPositionX();
  player.wait(0.5);
  EXPECT_NEAR(pet->getPositionX() - x, 200, 8);

  // A new figure goes on at the same speeds. It starts as a figure is made, facing right, and the leg it sets
  // out on turns it: in the middle of the lower side, where the figures face left, by a turn over the leg.
  const Skeleton* before = spine();
  player.tap("labPet/input");
  ASSERT_TRUE(player.waitFor(
      [&] {
        return pet->getPositionY() < area.height * 0.25F && pet->getPositionX() > area.width * 0.3F &&
               pet->getPositionX() < area.width * 0.6F;
      },
      20));
  player.type("2");
  ASSERT_NE(spine(), before);
  EXPECT_EQ(spine()->getFigureName(), getSpineName(2, gMgr->getGameManager().catalog().getGunPicId(12)));
  EXPECT_EQ(spine()->getAnimationName(), "walk");
  EXPECT_FLOAT_EQ(spine()->getTimeScale(), 0.5);
  EXPECT_GT(spine()->getScaleX(), -1) << "the old figure's bearing is not taken over";
  EXPECT_FLOAT_EQ(spine()->getRotation(), 0);
  EXPECT_TRUE(player.waitFor([&] { return spine()->getScaleX() == -1; }, 1));
  const Vec2 here = pet->getPosition();
  player.wait(0.3);
  EXPECT_NE(pet->getPosition(), here);

  // A speed of 0 stops the pet at the end of the leg it is on; the figure goes on at the new pace.
  fill("labWSpeed", "0");
  fill("labASpeed", "0");
  player.press("btnOk");
  EXPECT_FALSE(player.reads("速度要填"));
  EXPECT_FLOAT_EQ(spine()->getTimeScale(), 0);
  player.wait(3);
  const Vec2 stopped = pet->getPosition();
  player.wait(1);
  EXPECT_EQ(pet->getPosition(), stopped);
  EXPECT_FALSE(std::isnan(spine()->getScaleX()));

  fill("labWSpeed", "fast");
  player.press("btnOk");
  EXPECT_TRUE(player.reads("速度要填数字"));
}

}  // namespace
}  // namespace sg
