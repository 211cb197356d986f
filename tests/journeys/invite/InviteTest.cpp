/*
 * Tests the invitation popup from both ends. Invitation runs a separate server process and
 * switches one game between two data folders, so that one player can enter the other's code and
 * then turn up in that player's friends list. The remaining tests use the journey's built-in
 * server, whose faults and stored records let them force a failed request, a long friends list or
 * an oversized name. The last one also measures the time and memory that the oversized name costs.
 */
#include <chrono>
#include <cstdio>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/user/UserManager.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/widgets/EditBox.h"
#include "main/Runtime.h"
#include "server/Server.h"
#include "server/game/GameFaults.h"
#include "server/game/GameServer.h"
#include "server/game/features/InviteState.h"
#include "server/store/Accounts.h"
#include "support/ChildProcess.h"
#include "support/Journey.h"
#include "support/ProcessMemory.h"

namespace sg {
namespace {

/// Two players of one standalone server.
class Invitation : public Journey {
 protected:
  // The server picks its own port, so its address is known only from the greeting. It has to be
  // stored in the options before the game first starts.
  void SetUp() override {
    const std::string greeting = server_.readLine();
    ASSERT_THAT(greeting, testing::StartsWith("listening on http://"));
    player.options.game.serverUrl = greeting.substr(greeting.find("http://"));
  }

  /// Starts as that player, past the tutorial, with the invitations open.
  void openInvitationsAs(const char* name) {
    // The running game is quit before its folder changes. Each name has a folder of its own and so
    // its own account, which is why a later call with "ann" finds the first player again.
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
    // An empty code leaves the field untouched, so the button is pressed on an empty field.
    if (!code.empty()) {
      player.tap("editInviter");
      player.type(code);
    }
    player.press("btnOk");
  }

  /// Waits for the toast, and lets it go before the next one.
  bool toasts(const std::string& text) {
    const bool shown = player.waitFor([&] { return player.reads(text); }, 5);
    // Waits even when the text never showed, so that the next check starts from the same point
    // either way.
    player.wait(3.5);
    return shown;
  }

  // Port 0 asks the system for any free port, so runs side by side do not collide.
  const ChildProcess server_{"sixteen-server", {"--port", "0", "--data-dir", dataFolder / "server"}};
};

TEST_F(Invitation, AnEnteredCodeMakesTheInviteeAFriendAndTheRefusalsSayWhy) {
  openInvitationsAs("ann");
  player.until("labMyCode");
  EXPECT_EQ(dynamic_cast<EditBox&>(*screen::find("editInviter")).getFontName(), "Arial");
  // The label shows dashes until the invitation data arrives; read earlier, they would be taken
  // for the code.
  ASSERT_TRUE(player.waitFor([&] { return player.textOf("labMyCode") != "----"; }, 10));
  const std::string annCode = player.textOf("labMyCode");
  // Kept now, because the user manager describes whoever is playing, and that will soon be the
  // other player.
  const int64_t annPid = gMgr->getUserManager().getUserData().pid;
  player.press("btnTab3");
  player.wait(1);
  player.snapshot("friends-none");
  // A page without invitees says so in one line at its middle.
  const Rect page = screen::find("ShareAlertLayer/panel3")->getWorldBoundingBox();
  const Rect line = screen::find("panel3/text:您还没有成功邀请过任何玩家")->getWorldBoundingBox();
  EXPECT_NEAR(line.center().x, page.center().x, 1);
  EXPECT_NEAR(line.center().y, page.center().y, 1);
  // Beyond its position, the line must be the only text on the page.
  EXPECT_THAT(screen::textsOf(*screen::find("ShareAlertLayer/panel3")),
              testing::ElementsAre("您还没有成功邀请过任何玩家"));

  openInvitationsAs("bob");
  const std::string bobCode = player.textOf("labMyCode");
  const std::string bobName = gMgr->getUserManager().getUserData().name;
  enter("");
  EXPECT_TRUE(toasts("邀请码不能为空"));
  enter("AB12");
  EXPECT_TRUE(toasts("邀请码不准确"));
  enter(bobCode);
  EXPECT_TRUE(toasts("不能填自己的邀请码"));
  // Only the same text is known for the player's own; the server tells the rest.
  enter(toLower(bobCode));
  EXPECT_TRUE(toasts("邀请码处理错误(code=306)"));
  // As long as a real code, so its length gives no reason to refuse it.
  enter(std::string(annCode.size(), 'Z'));
  player.wait(2);
  EXPECT_TRUE(player.sees("btnOk")) << "an unknown code leaves the field open";
  player.snapshot("invite-refused");

  enter(annCode);
  player.until("text:邀请我的人的账号：" + std::to_string(annPid), 10);
  EXPECT_FALSE(player.sees("btnOk"));
  player.snapshot("invite-accepted");

  // Back to the inviter's folder, to see the friendship from the other side.
  openInvitationsAs("ann");
  player.press("btnTab3");
  player.until("text:" + bobName, 10);
  player.snapshot("friends-one");
  player.quit();
}

TEST_F(Journey, OnTheDesktopAnInvitationIsOnlyNamedAndNothingIsCopied) {
  player.finishTutorial();
  player.dismissPopups();
  player.pressInMenu("btnInvite");
  player.until("ShareAlertLayer/btnCopy");
  ASSERT_TRUE(player.waitFor([&] { return player.textOf("labMyCode") != "----"; }, 10));
  player.press("btnCopy");
  EXPECT_TRUE(player.waitFor([&] { return player.reads("第三方分享:快来和我一起玩十六枪"); }, 5));
  // Neither outcome of a copy may be announced, since none is attempted.
  EXPECT_FALSE(player.reads("复制成功"));
  EXPECT_FALSE(player.reads("复制失败"));
}

TEST_F(Journey, TheInvitationDataIsAskedForAtMostOnceAMinuteWhateverBecameOfTheLastRequest) {
  player.finishTutorial();
  player.dismissPopups();
  server::GameFaults& faults = player.server().game().faults();
  // Only the first request fails; later ones get a real answer.
  faults.add({.message = "FetchInviteData", .code = 14, .times = 1});
  // Clears the count, so that requests made while starting up are not included in the numbers
  // below.
  faults.forgetRequests();
  const auto openAfter = [&](double seconds) {
    player.dismissPopups();
    player.wait(seconds);
    player.pressInMenu("btnInvite");
    player.until("ShareAlertLayer/labMyCode");
    player.wait(1);
    return faults.countRequests("FetchInviteData");
  };

  // The failed request still starts the minute. The second opening comes about 31 seconds later
  // and asks nothing, so the label keeps its dashes. The third comes after more than 60 seconds,
  // asks again and gets the code.
  EXPECT_EQ(openAfter(0), 1);
  EXPECT_TRUE(player.reads("网络处理异常，请稍后再试(code=14)"));
  EXPECT_EQ(openAfter(30), 1);
  EXPECT_EQ(player.textOf("labMyCode"), "----");
  EXPECT_EQ(openAfter(30), 2);
  EXPECT_NE(player.textOf("labMyCode"), "----");
}

/// A player who has invited so many, here all the player's own account, which is as good a friend as any.
class InviteeList : public Journey {
 protected:
  void openFriendsOf(int invitees) {
    player.finishTutorial();
    player.server().game().editPlayer([&](server::Player& record) {
      auto& children = record.state<server::InviteState>().children;
      // Replaces the whole list with equal entries, before the popup opens and asks for it.
      children.assign(invitees, {.pid = server::kFirstPid, .inviteTp = 1799028000});
    });
    player.dismissPopups();
    player.pressInMenu("btnInvite");
    player.press("ShareAlertLayer/btnTab3");
  }

  /// Pulls the list up until its end stays put.
  void scrollToTheEnd() {
    const Rect list = screen::find("ShareAlertLayer/panel3")->getWorldBoundingBox();
    const auto at = [&](float height) { return fmt::format("{},{}", list.center().x, list.y + height); };
    // Each pull moves the finger from 20% to 90% of the panel's height, so twelve of them cover up
    // to 8.4 heights, and pulls past the end change nothing.
    for (int pull = 0; pull < 12; ++pull) {
      player.drag(at(list.height * 0.2F), at(list.height * 0.9F));
      player.wait(0.5);
    }
  }

  /// Whether the text shows while a finger pulls the list's end up into sight.
  bool readsWhilePulling(const std::string& text) {
    const Rect list = screen::find("ShareAlertLayer/panel3")->getWorldBoundingBox();
    const Vec2 from{list.center().x, list.y + list.height * 0.5F};
    // Sends the touches by hand instead of using drag, because the text has to be read while the
    // finger is still down. Ten frames of 20 units move it 200 upwards.
    gInput->touchBegan(from);
    for (int frame = 1; frame <= 10; ++frame) {
      gInput->touchMoved(from + Vec2{0, frame * 20.0F});
      player.step();
    }
    // Must come before the touch ends: once released, the list springs back and hides the line.
    const bool seen = player.reads(text);
    gInput->touchEnded(from + Vec2{0, 200});
    player.wait(1);
    return seen;
  }
};

TEST_F(InviteeList, AListOfMoreThanTenEndsWithALineThatAPullPastTheEndShows) {
  openFriendsOf(23);
  scrollToTheEnd();
  player.snapshot("invitees-end");
  // At rest the closing line stays out of sight; only the pull in the next check reveals it.
  EXPECT_FALSE(player.reads("已经到底啦^_^"));
  EXPECT_TRUE(readsWhilePulling("已经到底啦^_^"));
  EXPECT_FALSE(player.reads("正在加载更多好友..."));
}

TEST_F(InviteeList, ANameOfAMillionCharactersIsCutToTheLongestThatAPlayerMayChoose) {
  const std::string name(1'000'000, 'a');
  player.finishTutorial();
  player.dismissPopups();
  // The fault replaces one reply with a list of a single invitee, whose name is far longer than
  // any the game would accept.
  player.server().game().faults().add({.message = "FetchInviteChildList",
                                       .data = nlohmann::json{{"child_list",
                                                               {{{"idx", 1},
                                                                 {"name", name},
                                                                 {"invite_tp", 1799028000},
                                                                 {"login_tp", 1799028000},
                                                                 {"level", 3}}}}}
                                                   .dump(),
                                       .times = 1});
  player.press("btn_more");
  player.until("pnl_more/btnInvite");
  Engine& engine = player.runtime().engine();
  // One picture is taken before the peak is reset, so that memory needed by the first capture is
  // not charged to the name.
  engine.capture();
  [[maybe_unused]] const double before = restartPeak();

  // Every frame from here, as the popup asks for the list and shows it, is played and drawn.
  std::chrono::steady_clock::duration slowest{};
  ThreadClock::duration slowestOnProcessor{};
  const auto frame = [&] {
    const auto start = std::chrono::steady_clock::now();
    const auto startOnProcessor = ThreadClock::now();
    player.step();
    engine.capture();
    // The two maxima are kept separately and may come from different frames.
    slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
    slowestOnProcessor = std::max(slowestOnProcessor, ThreadClock::now() - startOnProcessor);
  };
  // Plays the tap frame by frame, because a plain press would let frames pass unmeasured. It
  // allows 90 frames for the target to show, then plays 30 more to catch work that follows its
  // appearance.
  const auto tapAndPlay = [&](std::string_view target, std::string_view until) {
    const Vec2 point = screen::find(target)->getWorldBoundingBox().center();
    gInput->touchBegan(point);
    frame();
    gInput->touchEnded(point);
    for (int played = 0; played < 90 && !player.sees(until); ++played) frame();
    ASSERT_TRUE(player.sees(until));
    for (int played = 0; played < 30; ++played) frame();
  };
  tapAndPlay("pnl_more/btnInvite", "ShareAlertLayer/btnTab3");
  // A level label appears only with a row of the list, so seeing it means the reply has been laid
  // out.
  tapAndPlay("ShareAlertLayer/btnTab3", "labLevel");
  player.snapshot("invitee-long-name");
  // The peak since the reset, less the level at that moment, leaves what opening the list added.
  [[maybe_unused]] const double peak = residentMegabytes("VmHWM") - before;
  std::printf("a frame at most %.0f ms, %.0f ms of them on the processor, %.1f MB more at the peak\n",
              std::chrono::duration<double, std::milli>(slowest).count(),
              std::chrono::duration<double, std::milli>(slowestOnProcessor).count(), peak);

  EXPECT_TRUE(player.reads("aaaaaaaaaaaaaa...")) << "fourteen units, as a rename allows";
  // Fifteen in a row nowhere on screen proves that the cut comes after exactly fourteen.
  EXPECT_FALSE(player.reads("aaaaaaaaaaaaaaa"));
#ifndef SIXTEEN_ASAN
  // The frame that brings the reply holds the built-in server's writing of the megabyte and the game's two
  // readings of it; laying out the list takes next to nothing. Timed on the processor, a busy machine's other
  // programs are left out.
  EXPECT_LT(slowestOnProcessor, std::chrono::milliseconds(100));
  // One plain copy of the name is about a megabyte, so a few dozen copies alive at once would
  // break this limit.
  EXPECT_LT(peak, 40);
#endif
}

}  // namespace
}  // namespace sg
