/*
 * Puts two launcher views into the scene and checks their texts: a tip that is replaced by the
 * next, and the debug overlay after a finished hot update.
 */
#include "LaunchFixture.h"
#include "launch/views/public/TipsLabelNode.h"
#include "launch/views/viduva/ViduvaDebugInfoLayer.h"

namespace sg::launch {
namespace {

using LaunchViews = LaunchFixture;

TEST_F(LaunchViews, ANewTipReplacesTheOldOneAndTheSameTipChangesNothing) {
  auto* tips = scene().add<TipsLabelNode>();
  tips->showTip("一");
  tips->showTip("一");
  EXPECT_EQ(tips->getChildren().size(), 1);

  tips->showTip("二");
  // Gives the replaced tip time to go before the children are counted.
  wait(0.6);
  EXPECT_EQ(tips->getChildren().size(), 1);
  EXPECT_EQ(textOf("Text_tip"), "二");
}

TEST_F(LaunchViews, TheDebugOverlayFollowsTheHotUpdate) {
  publish({{"res/a.txt", "a"}});
  launch();
  scene().add<ViduvaDebugInfoLayer>();
  step();
  EXPECT_THAT(textOf("Text_debug"),
              testing::EndsWith("热更新后资源号: 102002\n待更新文件数量: 0\n状态: 2已完成"));
}

}  // namespace
}  // namespace sg::launch
