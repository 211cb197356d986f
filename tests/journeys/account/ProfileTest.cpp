/*
 * Covers the profile popup and the rename popup that opens over it: what they show, how keys edit
 * the name field, and what becomes of a new name. A rename passes the checks on the device first,
 * then shows at once in the profile, and is kept or taken back when the server answers. Tests
 * follow openProfile, openRename and commit in that order, because each step needs the popup of
 * the one before. Refusals are planned through GameFaults, and the stored nickname and the user's
 * data are read directly to see what was really kept.
 */
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/configs/GameStateConfig.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/alert/AlertLayerBase.h"
#include "app/utils/AppBase.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/account/AccountPopups.h"
#include "app/views/alert/account/ChangeNameAlertLayer.h"
#include "engine/input/Touch.h"
#include "engine/native/Platform.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Widget.h"
#include "server/Server.h"
#include "server/game/GameFaults.h"
#include "server/game/GameServer.h"
#include "support/Journey.h"
#include "support/Veteran.h"

namespace sg {
namespace {

UserManager& user() {
  return gMgr->getUserManager();
}

// There is no SetUp that starts the game, because the tests differ in build, platform and guns,
// and these are chosen before the start.
class Profile : public Journey {
 protected:
  server::GameFaults& faults() { return player.server().game().faults(); }

  void openProfile() {
    // A failed ASSERT leaves only this helper; the test that called it runs on.
    ASSERT_NE(alertRoot().account().showProfileAlert(), nullptr);
    player.until("ProfileAlertLayer/labName");
  }
  void openRename() {
    player.press("ProfileAlertLayer/btnChange");
    player.until("ChangeNameAlertLayer/inputName");
  }
  void commit(const std::string& name) {
    auto& input = dynamic_cast<EditBox&>(*screen::find("inputName"));
    // The field opens with the present nickname in it and typing appends, so it is emptied before
    // the new name goes in.
    input.setText("");
    player.press("inputName");
    player.type(name);
    player.press("btnCommit");
  }
  // Joins the three labels of one line of the earnings table. For a best level of 9, row(1) gives
  // "9 50% 2.0小时".
  std::string row(int number) {
    return fmt::format("{} {} {}", player.textOf(fmt::format("labLevel{}", number)),
                       player.textOf(fmt::format("labReward{}", number)),
                       player.textOf(fmt::format("labTime{}", number)));
  }
  // The popup's name in front keeps nodes of the same name elsewhere on the screen from counting.
  bool isShown(const std::string& target) { return player.sees("ProfileAlertLayer/" + target); }
};

TEST_F(Profile, ShowsThePlayerAndTheEarningsOfTheNextLevels) {
  const struct {
    int best;
    // The rows start at the best level and go up by one, but not past 100: a best of 9 gives 9, 10
    // and 11, while 99 gives 99, 100 and 100 again.
    const char* rows[3];
  } cases[] = {
      {9, {"9 50% 2.0小时", "10 50% 3.0小时", "11 50% 3.0小时"}},
      {99, {"99 50% 4.0小时", "100 50% 4.0小时", "100 50% 4.0小时"}},
  };
  for (const auto& [best, rows] : cases) {
    // The second gun has level 2, so the level shown must come from the higher of the two.
    player.startPlaying(asVeteran({.guns = {best, 2}}));
    openProfile();
    player.snapshot(fmt::format("profile-{}", best));
    EXPECT_EQ(player.textOf("labLevel"), std::to_string(best));
    for (int number = 1; number <= 3; ++number) EXPECT_EQ(row(number), rows[number - 1]) << best;
    EXPECT_EQ(player.textOf("labUid"), std::to_string(getValue(kPid)));
    EXPECT_EQ(player.textOf("labName"), getValue(kNickname));
    EXPECT_EQ(player.textOf("labAddress"), "");
    player.press("ProfileAlertLayer/btnClose");
    player.untilGone("ProfileAlertLayer");
    // Each case is a session of its own, so the game is ended before the next pass starts it with
    // other guns.
    player.quit();
  }
}

TEST_F(Profile, ADebugBuildAddsTheChannelAndGroupToTheId) {
  // Must be set before the start, and it is what makes the id carry the bracketed part that the
  // release build above lacks.
  player.isRelease = false;
  player.startPlaying(asVeteran());
  openProfile();
  EXPECT_EQ(player.textOf("labUid"),
            fmt::format("{} ({}-a)", getValue(kPid), gAppMiddleMgr->device_getChannelId()));
}

TEST_F(Profile, AnAttestationFromTheProfileTurnsItsRealNameLine) {
  player.startPlaying(asVeteran());
  openProfile();
  // Before the attestation one pair of nodes shows, and after it the other pair; both are checked
  // each time so that they never show together.
  EXPECT_TRUE(isShown("imgRZ") && isShown("nodeArw"));
  EXPECT_FALSE(isShown("imgYRZ") || isShown("labYLQ"));

  player.press("ProfileAlertLayer/btnAttest");
  // The first press leads to the fields, and the same button sends them further down.
  player.press("AttestAlertLayer/btnRight");
  for (const auto& [field, text] :
       {std::pair{"nodeName", "张三"}, std::pair{"nodeUid", "11010519491231002X"}}) {
    player.press(field);
    player.type(text);
  }
  player.press("AttestAlertLayer/btnRight");
  player.untilGone("AttestAlertLayer");
  player.snapshot("profile-attested");
  // The profile stayed open under the form, so its line has to change without being opened again.
  EXPECT_TRUE(isShown("imgYRZ") && isShown("labYLQ"));
  EXPECT_FALSE(isShown("imgRZ") || isShown("nodeArw"));
  // The button is still there but takes no more presses, which rules out a second attestation from
  // here.
  EXPECT_FALSE(dynamic_cast<Widget&>(*screen::find("btnAttest")).isEnabled());
}

TEST_F(Profile, KeysInTheNameFieldEditItWithoutClosingThePopupEvenWhereBackspaceIsTheBackKey) {
  for (const Platform platform : {Platform::Linux, Platform::Android}) {
    SCOPED_TRACE(platform == Platform::Android ? "Android" : "Linux");
    player.platform = platform;
    if (platform == Platform::Android) {
      logInOnAndroid(asVeteran());
    } else {
      player.startPlaying(asVeteran());
    }
    // Set before the profile opens, because the rename field takes its first text from the
    // nickname.
    setValue(kNickname, std::string("老枪"));
    openProfile();
    openRename();
    player.press("inputName");
    player.type("王x");
    player.key(Key::kBackspace);
    // The field began with 老枪, the typing added 王x, and one Backspace took only the x.
    EXPECT_EQ(player.textOf("inputName"), "老枪王");
    // Enter ends the editing, and a key has no field to go to then.
    player.key(Key::kEnter);
    EXPECT_THROW(player.key(Key::kBackspace), tools::DriverError);
    // On Android the same key could have closed the popup as the back key; the editing must have
    // kept it to itself.
    EXPECT_TRUE(player.sees("ChangeNameAlertLayer"));
    EXPECT_EQ(player.textOf("inputName"), "老枪王");
    player.quit();
  }
}

TEST_F(Profile, BackspaceErasesAnEmojiOfSeveralCharactersWhole) {
  player.startPlaying(asVeteran());
  setValue(kNickname, std::string("枪"));
  openProfile();
  openRename();
  player.press("inputName");
  // Two code points, a hand and a skin tone. Removing just the last would leave a plain hand
  // behind.
  player.type("👍🏽");
  player.key(Key::kBackspace);
  EXPECT_EQ(player.textOf("inputName"), "枪");
  // Three people held together by two joiners, five code points in all, and still one press.
  player.type("👨‍👩‍👧");
  player.key(Key::kBackspace);
  EXPECT_EQ(player.textOf("inputName"), "枪");
  // A flag of two code points is followed by a keycap of three. One press must stop at the border
  // between them and leave the flag whole.
  player.type("🇨🇳1️⃣");
  player.key(Key::kBackspace);
  EXPECT_EQ(player.textOf("inputName"), "枪🇨🇳");
}

TEST_F(Profile, ANameThatTheDeviceRefusesStaysTypedAndIsNotSent) {
  player.startPlaying(asVeteran());
  const std::string nickname = "老枪";
  setValue(kNickname, nickname);
  openProfile();
  openRename();
  player.snapshot("rename");
  EXPECT_EQ(player.textOf("labLimit"), "昵称只能修改3次哦！");
  EXPECT_EQ(player.textOf("inputName"), nickname);

  commit("枪王 小明");
  // A space inside the name is reported in the popup's own notice line, not as a toast, and the
  // typed text stays for correction.
  EXPECT_EQ(player.textOf("labNotice"), "昵称中不能包含空格");
  player.snapshot("rename-refused");
  EXPECT_EQ(player.textOf("inputName"), "枪王 小明");
  player.press("inputName");
  player.type("x");
  // The next character typed clears the notice.
  EXPECT_EQ(player.textOf("labNotice"), "");

  // The outer spaces are cut off before the comparison, so this counts as the present name and not
  // as one with spaces.
  commit(" " + nickname + " ");
  player.until("text:新昵称和现在的一样");
  EXPECT_TRUE(player.sees("ChangeNameAlertLayer"));
  EXPECT_EQ(faults().countRequests("ChangeName"), 0);
  EXPECT_EQ(player.textOf("ProfileAlertLayer/labName"), nickname);

  player.press("btnCancel");
  player.untilGone("ChangeNameAlertLayer");
  EXPECT_TRUE(player.sees("ProfileAlertLayer"));
}

TEST_F(Profile, AfterThreeRenamesEvenAFaultyNameIsRefusedForTheCount) {
  player.startPlaying(asVeteran());
  // Puts the count at the limit without renaming three times.
  user().setValueForKey(kChangeNameTime, 3);
  openProfile();
  openRename();
  EXPECT_EQ(player.textOf("labLimit"), "昵称只能修改3次(您已经修改3次)");
  // The name is faulty too, but the notice line stays empty and only the toast about the count
  // appears: the count is checked before the name.
  commit("a.b");
  player.until("text:改名次数已经用完了");
  EXPECT_EQ(player.textOf("labNotice"), "");
  EXPECT_EQ(faults().countRequests("ChangeName"), 0);
}

/// Stands for a screen that opens the profile and wants to hear of a new name.
struct NameListener : AlertDelegate, ChangeNameDelegate {
  virtual ~NameListener() = default;
  // The alert's clicks arrive here once this is its target, and hiding it is how the profile can
  // still be closed at the end of the test.
  void alertDidClickedClose(AlertLayerBase& alert) override { alert.hide(); }
  void alertDidClickedLeft(AlertLayerBase& alert) override { alert.hide(); }
  void alertDidClickedRight(AlertLayerBase& alert) override { alert.hide(); }
  // Names are collected rather than overwritten, so a second report of the same rename would be
  // seen.
  void changeNameAlertCommitDidClicked(const std::string& name) override { names.push_back(name); }
  std::vector<std::string> names;
};

TEST_F(Profile, AnAcceptedNameShowsAtOnceAndCountsAgainstTheLimit) {
  player.startPlaying(asVeteran());
  NameListener listener;
  openProfile();
  // The last alert is the newest, which is the profile only as long as the rename popup isn't open
  // yet.
  alertRoot().getAlertArr().back()->setTarget(&listener);
  openRename();
  commit(" 快枪手 ");
  // These three checks come before the wait for the success message: the popup closes, the label
  // changes and the listener hears the name without its outer spaces.
  EXPECT_FALSE(player.sees("ChangeNameAlertLayer"));
  EXPECT_EQ(player.textOf("labName"), "快枪手");
  EXPECT_THAT(listener.names, testing::ElementsAre("快枪手"));

  player.until("text:昵称修改成功");
  EXPECT_EQ(user().getUserData().name, "快枪手");
  EXPECT_EQ(player.textOf("labName"), "快枪手");
  openRename();
  // One accepted rename has raised the count from 0 to 1, and the hint changes its wording from
  // the first opening.
  EXPECT_EQ(player.textOf("labLimit"), "昵称只能修改3次(您已经修改1次)");
  EXPECT_EQ(player.textOf("inputName"), "快枪手");
  // The profile was given the address of a local variable, so it is closed before the test leaves
  // and the listener ends.
  player.press("btnClose");
  player.press("ProfileAlertLayer/btnClose");
  player.untilGone("ProfileAlertLayer");
}

TEST_F(Profile, ARefusedNameGoesBackToTheOldOneWithTheReason) {
  player.startPlaying(asVeteran());
  const std::string nickname = getValue(kNickname);
  openProfile();
  const struct {
    int code;
    // Codes 91 to 93 each have their own reason, and 500 gets the general message.
    const char* toast;
  } cases[] = {{91, "新昵称和现在的一样"},
               {92, "改名次数已经用完了"},
               {93, "这个昵称已经有人用了"},
               {500, "昵称修改失败，请稍后再试"}};
  for (const auto& [code, toast] : cases) {
    faults().add({.message = "ChangeName", .code = code, .times = 1});
    openRename();
    commit("快枪手");
    player.until(std::string("text:") + toast);
    // The new name shows as soon as it is committed, so by the time of the toast it must have been
    // taken back.
    EXPECT_EQ(player.textOf("labName"), nickname) << code;
    // Waiting for the toast to go keeps one pass from overlapping with the next.
    player.untilGone(std::string("text:") + toast);
  }
  // Four refused attempts have used up none of the three renames.
  EXPECT_EQ(user().getValueForKey(kChangeNameTime), 0);
}

TEST_F(Profile, AloneTheNameIsSentWithoutAConnectionCheckAndThePopupClosesButTheNameIsNotTaken) {
  player.startPlaying(asVeteran());
  setValue(kNickname, "老枪");
  player.server().setDown(true);
  // The connection error takes time to be noticed, so the wait allows up to 60 before it gives up.
  ASSERT_TRUE(player.waitFor([] { return app->isAlertOpen(AlertId::kNetworkError); }, 60));
  // Puts the error away and goes on without a server, which is the state this test is about.
  player.press("NormalAlertLayer/btnLeft");
  player.dismissPopups();

  openProfile();
  openRename();
  commit("快枪手");
  player.wait(0.5);
  EXPECT_FALSE(player.sees("ChangeNameAlertLayer"));
  // Sending the name must not bring the connection error back, although nothing answers.
  EXPECT_FALSE(app->isAlertOpen(AlertId::kNetworkError));
  // Neither the stored nickname nor the user's data takes the new name, as no server accepted it.
  EXPECT_EQ(getValue(kNickname), "老枪");
  EXPECT_NE(user().getUserData().name, "快枪手");
}

}  // namespace
}  // namespace sg
