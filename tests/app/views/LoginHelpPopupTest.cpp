/*
 * Opens the login help popup over a question table that the test supplies, or over the shipped
 * one, and reads what its list shows. The table has to be in place before the popup is opened, so
 * the tests start the player first, then show the blank stage, then open the popup.
 */
#include <string>

#include <nlohmann/json.hpp>

#include "app/views/AlertRootLayer.h"
#include "app/views/alert/login/LoginPopups.h"
#include "server/Server.h"
#include "server/params/Tables.h"
#include "support/BlankStage.h"

namespace sg {
namespace {

using testing::HasSubstr;

/// The popup on its own, over the questions of a table that the test writes.
class LoginHelpPopup : public BlankStage {
 protected:
  // Empty on purpose: each test starts the player itself, as the questions are handed over at that
  // start.
  void SetUp() override {}

  void startWithQuestions(const char* rows) {
    // The callback gets the server during the start and replaces the whole FAQConfig table, so no
    // shipped question mixes with the rows given.
    player.start([rows](server::Server& server) {
      server.tables().replace(server::Tables::Set::GameConfigs, "FAQConfig", parseJson(rows));
    });
    showBlankStage();
  }
};

TEST_F(LoginHelpPopup, ListsTheDevicesQuestionsNumberedWithTheirAnswersAndCloses) {
  // The second row names a channel of its own and must be left out. Numbers follow the rows shown,
  // not their ids: id 7 becomes 1 and id 9 becomes 2.
  startWithQuestions(R"([
      {"id": 7, "question": "无法登录怎么办？", "answer": "请检查网络后重新打开游戏。"},
      {"id": 8, "question": "别的渠道的问题", "answer": "不该出现", "channel": [12]},
      {"id": 9, "question": "进度还在吗？",
       "answer": "进度会保存在账号里。在新手机上用原来的账号登录，进度会自动恢复；很长的回答会在卡片里换行，卡片随之长高。"}])");
  ASSERT_NE(alertRoot().login().showLoginHelpAlertLayer(), nullptr);
  player.wait(0.5);
  player.snapshot("alert-login-help");

  const std::string shown = player.textOf("listQuestions");
  EXPECT_THAT(shown, HasSubstr("1. 无法登录怎么办？"));
  EXPECT_THAT(shown, HasSubstr("请检查网络后重新打开游戏。"));
  EXPECT_THAT(shown, HasSubstr("2. 进度还在吗？"));
  EXPECT_FALSE(player.reads("不该出现"));
  EXPECT_FALSE(player.sees("labEmpty"));

  player.press("btnClose");
  EXPECT_EQ(controller().getAlertCount(), 0);
}

TEST_F(LoginHelpPopup, SaysSoWhenThereAreNoQuestions) {
  startWithQuestions("[]");
  alertRoot().login().showLoginHelpAlertLayer();
  player.wait(0.5);
  EXPECT_TRUE(player.sees("labEmpty"));
  player.back();
  EXPECT_EQ(controller().getAlertCount(), 0);
}

TEST_F(LoginHelpPopup, TheShippedQuestionsScrollIntoViewToTheLast) {
  player.start();
  showBlankStage();
  alertRoot().login().showLoginHelpAlertLayer();
  player.wait(0.5);
  player.snapshot("alert-login-help-shipped");
  EXPECT_TRUE(player.reads("1. 打开游戏后一直无法登录怎么办？"));
  EXPECT_FALSE(player.sees("labEmpty"));

  // They are more than the list shows at once: a drag brings the last of them in whole.
  const Rect list = screen::find("listQuestions")->getWorldBoundingBox();
  // Looks the cards up anew at each call, so the box is the current one after the drag.
  const auto lastCard = [] { return screen::findAll("listQuestions/pnlCard").back()->getWorldBoundingBox(); };
  EXPECT_LT(lastCard().y, list.y);
  // The finger moves up by 600 in two strokes; the wait after it lets the list come to rest before
  // the last card is measured.
  stroke({{list.center().x, list.y + 100}, {list.center().x, list.y + 400}, {list.center().x, list.y + 700}});
  player.wait(1);
  player.snapshot("alert-login-help-shipped-end");
  EXPECT_GE(lastCard().y, list.y - 0.5F);
  EXPECT_LE(lastCard().maxY(), list.maxY() + 0.5F);
}

}  // namespace
}  // namespace sg
