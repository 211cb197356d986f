/*
 * Plays through the attestation form, the settings and the feedback popup by pressing and typing
 * as a user would. SetUp starts every test in a running game, and the helpers open the form, fill
 * it and send it. The server's GameFaults both counts requests and plans refusals, which lets a
 * test tell a check made on the device from an answer of the server. Where something must last,
 * the test restarts the player and looks again.
 */
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/configs/GameStateConfig.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/account/AccountPopups.h"
#include "engine/audio/Audio.h"
#include "engine/widgets/EditBox.h"
#include "server/Server.h"
#include "server/game/GameFaults.h"
#include "server/game/GameServer.h"
#include "support/Journey.h"
#include "support/Veteran.h"

namespace sg {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class Account : public Journey {
 protected:
  // The level 7 given to the gun is the one that the settings later show as the user's level.
  void SetUp() override { player.startPlaying(asVeteran({.guns = {7}})); }

  server::GameFaults& faults() { return player.server().game().faults(); }

  // An attestation takes btnRight twice: here it leads on to the fields, and in submit it sends
  // them.
  void openForm() {
    player.pressInMenu("btnSmrz");
    player.press("btnRight");
  }
  void fill(const std::string& field, const std::string& text) {
    // Typing adds to what the field holds, so the field is emptied first; otherwise a second
    // submit would append to the first. The field must be on the screen, because the found node is
    // used without a check.
    dynamic_cast<EditBox&>(*screen::find(field)).setText("");
    player.press(field);
    player.type(text);
  }
  void submit(const std::string& name, const std::string& id) {
    fill("nodeName", name);
    fill("nodeUid", id);
    player.press("btnRight");
  }
};

TEST_F(Account, AFaultyFormIsNotSentAndAGoodOneAttestsForGood) {
  openForm();
  // Each row breaks one rule. The first two pair a bad name with the bad number "1" and still
  // expect the message about the name, so the name is checked first. A lone space counts as empty.
  // The last number has the right length but a wrong final character: its weighted sum is 167,
  // which leaves 2 when divided by 11 and calls for an X, not a 1.
  const std::string refusals[][3] = {{" ", "1", "姓名不能为空"},
                                     {"张 三", "1", "姓名必须是汉字"},
                                     {"张三", " ", "身份证号码不能为空"},
                                     {"张三", "110105194912310021", "身份号码填写错误5"}};
  for (const auto& [name, id, toast] : refusals) {
    submit(name, id);
    player.until("text:" + toast);
  }
  // All four refusals came from the device; none of the forms reached the server.
  EXPECT_EQ(faults().countRequests("AuthId"), 0);

  // Spaces around the name and a small x at the end are both accepted, unlike the space inside the
  // name above.
  submit(" 张三 ", "11010519491231002x");
  player.until("text:实名认证完成");
  EXPECT_FALSE(player.sees("AttestAlertLayer"));

  // The attestation has to outlive the process: after the restart the menu button gives only a
  // message and opens no form.
  player.restart();
  player.dismissPopups();
  player.pressInMenu("btnSmrz");
  player.until("text:已经进行过实名认证");
  EXPECT_FALSE(player.sees("AttestAlertLayer"));
}

TEST_F(Account, OnlyASuccessOrAnEarlierAttestationClosesTheForm) {
  openForm();
  for (const int refused : {500, 521}) {
    // With times set to 1 the refusal is used up by one request, so each pass needs its own.
    faults().add({.message = "AuthId", .code = refused, .times = 1});
    submit("张三", "11010519491231002x");
    player.wait(0.5);
    EXPECT_TRUE(player.sees("AttestAlertLayer")) << refused;
    // The form keeps what was typed after a refusal and shows the final x as a capital.
    EXPECT_EQ(player.textOf("nodeUid"), "11010519491231002X") << refused;
  }
  // This message answers code 521, for which the form stayed open. Code 101 below brings the same
  // message but closes the form.
  player.until("text:已经进行过实名认证");

  faults().add({.message = "AuthId", .code = 101, .times = 1});
  // Nothing is typed again here, since the fields still hold the last entry.
  player.press("btnRight");
  player.until("text:已经进行过实名认证");
  EXPECT_FALSE(player.sees("AttestAlertLayer"));
}

TEST_F(Account, TheSwitchesSilenceTheGameAndSurviveARestart) {
  player.pressInMenu("btnSetting");
  EXPECT_THAT(player.textOf("labVerInfo"),
              HasSubstr(fmt::format("用户账号：{}\n用户等级：7\n", getValue(kPid))));
  EXPECT_THAT(player.textOf("labVerInfo"), EndsWith("(997a)"));
  player.press("btnMusic");
  player.press("btnEffect");
  // Switching the music off pauses it, so that it can go on when the switch is pressed again after
  // the restart.
  EXPECT_EQ(gAudio->getMusicState(), Audio::MusicState::Paused);

  player.restart();
  player.dismissPopups();
  player.pressInMenu("btnSetting");
  // The two labels are joined to check both at once: each must read 关闭.
  EXPECT_EQ(player.textOf("labMusic") + player.textOf("labEffect"), "关闭关闭");
  EXPECT_TRUE(player.sees("btnMusic/btn_switch_off"));
  player.press("btnMusic");
  EXPECT_EQ(gAudio->getMusicState(), Audio::MusicState::Playing);
  player.tap("btnEffect");
  // The tap that turns the effects on again is itself followed by the click sound, so the switch
  // works from that very tap.
  EXPECT_THAT(gAudio->getLastEffectName(), HasSubstr("sound/click"));
}

TEST_F(Account, TheSettingsLeadToTheAgreementsAndOutOfTheGame) {
  player.pressInMenu("btnSetting");
  player.press("btnServer");
  player.press("btnSecret");
  // Exact and in order: each button opens one page, first the service terms and then the privacy
  // page.
  EXPECT_THAT(native.openedUrls, ElementsAre(EndsWith("service.html"), EndsWith("privacy.html")));

  player.press("btnExitGame");
  // The settings give way to a question, and the game ends only when its right button is tapped.
  EXPECT_FALSE(player.sees("SettingAlertLayer"));
  player.tap("NormalAlertLayer/btnRight");
  player.wait(0.5);
  EXPECT_FALSE(player.isRunning());
}

TEST_F(Account, FeedbackNeedsSomeTextAndItsContactsCantBeCopiedOnTheDesktop) {
  alertRoot().account().showFeedbackAlert();
  player.press("btnCopy2");
  EXPECT_TRUE(player.reads("复制失败，请再试一次")) << "the desktop has no pasteboard";

  player.press("btnSubmit");
  EXPECT_TRUE(player.sees("FeedbackAlertLayer"));
  // One space is enough for the feedback to be taken, while the attestation form treats it as
  // empty. Only a field with nothing in it keeps the popup open.
  fill("pnlInput", " ");
  player.press("btnSubmit");
  EXPECT_FALSE(player.sees("FeedbackAlertLayer"));
}

}  // namespace
}  // namespace sg
