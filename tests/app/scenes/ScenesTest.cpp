/*
 * Talks to the running scene directly and by broadcast messages, then checks the texts or the
 * scene that the player gets. The release flag comes off before the base set-up runs, so that the
 * stored debug parameters can steer the login cases.
 */
#include <string>

#include <nlohmann/json.hpp>

#include "app/utils/OnlineParamManager.h"
#include "app/utils/UserDefaults.h"
#include "app/views/public/LoadingLayer.h"
#include "support/BlankStage.h"

namespace sg {
namespace {

class Scenes : public BlankStage {
 protected:
  void SetUp() override {
    // For the switches of the debug panel.
    player.isRelease = false;
    BlankStage::SetUp();
  }

  static SceneBase& scene() { return *dynamic_cast<SceneBase*>(gDirector->getRunningScene()); }

  static void setSingleOpen(bool isOpen) {
    setValue(kDebugOlineParamOpen, true);
    setValue(kDebugOlineParamConfig, Json{{"singleOpen", isOpen}});
  }
};

TEST_F(Scenes, ForwardToastsAndLoadingToTheirController) {
  scene().addToast("一路顺风", 1);
  scene().showLoading({.text = "正在加载……"});
  player.wait(0.1);
  EXPECT_TRUE(player.reads("一路顺风"));
  EXPECT_TRUE(player.reads("正在加载……"));

  scene().hideLoading();
  // Long enough for the toast to go by itself; only the loading text was told to hide.
  player.wait(1.5);
  EXPECT_FALSE(player.reads("一路顺风"));
  EXPECT_FALSE(player.reads("正在加载……"));
}

TEST_F(Scenes, AnAuthorisationLogsInOrLeavesThePlayerToPlayAlone) {
  for (const auto& [isSingleOpen, toast] :
       {std::pair{true, "当前未登录账号,只能进行单机游戏"}, std::pair{false, "当前未登录账号"}}) {
    // The round before ended on another scene, so its fade gets its time before the stage is set
    // again.
    player.wait(kSceneFadeTime);
    showBlankStage();
    setSingleOpen(isSingleOpen);
    sendMsg(kAuthSwitchAccountFinished, {.code = 3});
    player.until("ToastNode");
    EXPECT_EQ(player.scene(), "HomeScene");
    EXPECT_EQ(player.textOf("ToastNode"), toast);
  }

  player.wait(kSceneFadeTime);
  showBlankStage();
  sendMsg(kAuthFinished, {.code = 200});
  player.until("LoginScene");
}

}  // namespace
}  // namespace sg
