/*
 * Walks through the home screen's buttons in three situations: a new player logged in, the same
 * player cut off from the server, and a veteran with long lists. openEverything does the walking
 * and ends by checking that the game counted no errors and nothing missing; closeAll brings the
 * screen back between buttons. The pictures are named by prefix, button and tab, so the prefixes
 * keep the three tours apart.
 */
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "HomeJourney.h"
#include "app/utils/AppBase.h"
#include "app/views/AlertRootLayer.h"
#include "server/game/GameServer.h"
#include "server/game/features/CashoutState.h"
#include "server/game/features/MailState.h"

namespace sg {
namespace {

/// The buttons of the home layout, then a gun's seat, which the board makes.
std::vector<HomeButton> features() {
  std::vector<HomeButton> all = homeButtons();
  all.push_back({.name = "seat2"});
  return all;
}

class Tour : public HomeJourney {
 protected:
  /// Presses every button of the home screen and of its menu, goes through the tabs of what opens, pictures
  /// each, and closes it again. A new player sees fewer buttons, and alone, a button may answer with a toast.
  void openEverything(std::string_view prefix, bool isAlone = false, bool isNew = false) {
    for (const HomeButton& feature : features()) {
      const std::string name = fmt::format("{}-{}", prefix, feature.name);
      if (feature.inMenu) player.press("btn_more");
      const std::string button = feature.inMenu ? fmt::format("pnl_more/{}", feature.name) : feature.name;
      if (!player.sees(button)) {
        EXPECT_TRUE(isNew) << feature.name << " is missing";
        // The menu was opened just for this button, so it is closed before the next one is tried.
        if (feature.inMenu) player.press("btnCatcher");
        continue;
      }
      player.press(button);
      // A button with a toast must not open a popup, so there is nothing to close before moving
      // on.
      if (!feature.toast.empty()) {
        EXPECT_TRUE(player.waitFor([&] { return player.reads(feature.toast); }, 2)) << feature.name;
        EXPECT_FALSE(player.hasPopup()) << feature.name;
        player.snapshot(name);
        continue;
      }
      const bool opened = player.waitFor([&] { return player.hasPopup(); }, 2);
      // Must come before the assertion that something opened: alone, no popup within two seconds
      // counts as a valid answer.
      if (isAlone && !opened) {
        player.snapshot(name);
        continue;
      }
      if (isAlone && player.sees("NormalAlertLayer/btnLeft")) {
        player.snapshot(name);
        closeAll();
        continue;
      }
      // A failure here leaves only this function, skipping the remaining buttons and the checks of
      // the statistics; the calling test runs on.
      ASSERT_TRUE(opened) << feature.name;
      EXPECT_FALSE(player.sees("pnl_more")) << feature.name;
      player.wait(0.6);
      player.snapshot(name);
      for (std::string_view tab : feature.tabs) {
        // Alone, the offer to log in again may come at any time, and clears the screen.
        if (isAlone && player.sees("NormalAlertLayer/btnLeft")) break;
        player.press(tab);
        player.wait(0.6);
        player.snapshot(fmt::format("{}-{}", name, tab));
      }
      closeAll();
      EXPECT_EQ(player.scene(), "HomeScene") << feature.name;
    }
    const Json stats = player.stats();
    EXPECT_EQ(stats["errors"], 0);
    EXPECT_EQ(stats["missing"], Json::array());
  }

  /// Alone, the offer to log in again is turned down as well.
  void closeAll() {
    while (player.sees("NormalAlertLayer/btnLeft")) player.press("NormalAlertLayer/btnLeft");
    // Comes after the loop, so that the offer has been answered by its own left button before the
    // other popups are dismissed.
    player.dismissPopups();
  }

  void playAlone() {
    // Nothing here brings the server up again, so whatever needs a login has to run before this.
    player.server().setDown(true);
    // The alert appears only once the game notices the loss, and its left button is the way into
    // playing alone.
    ASSERT_TRUE(player.waitFor([] { return app->isAlertOpen(AlertId::kNetworkError); }, 60));
    player.press("NormalAlertLayer/btnLeft");
    player.until("text:只能进行单机游戏");
    player.dismissPopups();
  }
};

TEST_F(Tour, ANewPlayerOpensAndClosesEverythingLoggedInAndAlone) {
  player.finishTutorial();
  player.dismissPopups();
  game().airdrops().stopLandEggHandle();
  openEverything("new", false, true);

  playAlone();
  openEverything("alone", true, true);
}

TEST_F(Tour, AVeteranWithFullListsOpensAndClosesEverything) {
  player.start([](server::Server& host) {
    asVeteran({.guns = {58, 52, 41, 35, 29, 24, 17, 12, 8, 3, 3, 47, 55, 20},
               .gold = 1.23e22,
               .diamonds = 260,
               .amount = 3500,
               .stage = 283,
               .redBoxes = 1})(host);
    host.game().editPlayer([](server::Player& record) {
      auto& mails = record.state<server::MailState>().mails;
      // Odd ids are unread and even ones claimed, three of each. Each mail is an hour older than
      // the one before and carries ten diamonds more: mail 6 is dated 21600 seconds before
      // kStartTime and holds 60.
      for (int64_t id = 1; id <= 6; ++id) {
        mails.push_back({.id = id,
                         .status = id % 2 ? server::Mail::Status::Unread : server::Mail::Status::Claimed,
                         .title = fmt::format("第{}封信：活动奖励已经送达，请查收", id),
                         .content = "恭喜你在活动中获得了奖励，请在邮件中领取。祝你游戏愉快！",
                         .tp = kStartTime - id * 3600,
                         .attachment = {{.id = server::Reward::kDiamonds, .count = 10 * id}}});
      }
      // Two orders in different states: the second leaves status and statusCode at their defaults.
      record.state<server::CashoutState>().orders = {
          {.id = "12345678901234567890",
           .amount = 30,
           .time = kStartTime - 300,
           .status = 1,
           .statusCode = 200},
          {.id = "12345678901234567891", .amount = 500, .time = kStartTime - 200}};
    });
  });
  player.dismissPopups();
  game().airdrops().stopLandEggHandle();
  player.snapshot("full-home");
  openEverything("full");
}

}  // namespace
}  // namespace sg
