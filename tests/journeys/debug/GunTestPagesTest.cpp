#include <string>

#include "app/controllers/ControllerBase.h"
#include "app/utils/AppBase.h"
#include "app/utils/UserDefaults.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/test/TestPages.h"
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
  player.wait(0.3);
  player.tap("btnOk");
  player.wait(0.5);
}

TEST_F(GunTestPages, TheFightSimulatorRefusesWhatItCannotRead) {
  openPage("对战模拟", "TestFightLayer");
  const struct {
    const char* field;
    const char* text;
    const char* toast;
  } cases[] = {
      {"nodeTotal", "0", "模拟次数需要是正整数"},
      {"nodeTotal", "ten", "模拟次数需要是正整数"},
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
  EXPECT_EQ(getValue(StoreKey<std::string>{"kPlunderPid"}), "4098");
  EXPECT_EQ(player.scene(), "HomeScene");
  player.press("btnTestClose");
  app->getController()->getAlertRootLayer()->pushAlertLayer(
      createTestPage({.name = "定向掠夺", .viewName = "app.views.test.layers.TestPlunderLayer"}));
  player.until("TestPlunderLayer");
  EXPECT_EQ(player.textOf("inputPid/input"), "4098");
}

}  // namespace
}  // namespace sg
