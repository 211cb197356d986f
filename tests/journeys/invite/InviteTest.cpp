#include <string>

#include "app/models/ManagerRegistry.h"
#include "app/models/user/UserManager.h"
#include "support/ChildProcess.h"
#include "support/Journey.h"

namespace sg {
namespace {

/// Two players of one standalone server.
class Invitation : public Journey {
 protected:
  void SetUp() override {
    const std::string greeting = server_.readLine();
    ASSERT_THAT(greeting, testing::StartsWith("listening on http://"));
    player.options.game.serverUrl = greeting.substr(greeting.find("http://"));
  }

  /// Starts as that player, past the tutorial, with the invitations open.
  void openInvitationsAs(const char* name) {
    player.quit();
    player.options.game.dataFolder = dataFolder / name;
    player.finishTutorial();
    player.dismissPopups();
    player.pressInMenu("btnInvite");
    player.until("ShareAlertLayer");
  }

  /// Into a freshly opened popup, so that the field holds nothing else.
  void enter(const std::string& code) {
    player.dismissPopups();
    player.pressInMenu("btnInvite");
    player.until("ShareAlertLayer/btnOk");
    if (!code.empty()) {
      player.tap("editInviter");
      player.type(code);
    }
    player.press("btnOk");
  }

  /// Waits for the toast, and lets it go before the next one.
  bool toasts(const std::string& text) {
    const bool shown = player.waitFor([&] { return player.reads(text); }, 5);
    player.wait(3.5);
    return shown;
  }

  const ChildProcess server_{"sixteen-server", {"--port", "0", "--data-dir", dataFolder / "server"}};
};

TEST_F(Invitation, AnEnteredCodeMakesTheInviteeAFriendAndTheRefusalsSayWhy) {
  openInvitationsAs("ann");
  player.until("labMyCode");
  ASSERT_TRUE(player.waitFor([&] { return player.textOf("labMyCode") != "----"; }, 10));
  const std::string annCode = player.textOf("labMyCode");
  const int64_t annPid = gMgr->getUserManager().getUserData().pid;
  player.press("btnTab3");
  player.wait(1);
  player.snapshot("friends-none");

  openInvitationsAs("bob");
  const std::string bobCode = player.textOf("labMyCode");
  const std::string bobName = gMgr->getUserManager().getUserData().name;
  enter("");
  EXPECT_TRUE(toasts("邀请码不能为空"));
  enter("AB12");
  EXPECT_TRUE(toasts("邀请码不准确"));
  enter(bobCode);
  EXPECT_TRUE(toasts("不能填自己的邀请码"));
  enter(std::string(annCode.size(), 'Z'));
  player.wait(2);
  EXPECT_TRUE(player.sees("btnOk")) << "an unknown code leaves the field open";
  player.snapshot("invite-refused");

  enter(annCode);
  player.until("text:邀请我的人的账号：" + std::to_string(annPid), 10);
  EXPECT_FALSE(player.sees("btnOk"));
  player.snapshot("invite-accepted");

  openInvitationsAs("ann");
  player.press("btnTab3");
  player.until("text:" + bobName, 10);
  player.snapshot("friends-one");
  player.quit();
}

}  // namespace
}  // namespace sg
