#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/user/UserManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/layout/Layouts.h"
#include "server/Server.h"
#include "server/params/Tables.h"
#include "support/Journey.h"
#include "support/Veteran.h"

namespace sg {

/// A button of the home screen's layout, and what the tours know of it beyond that a press opens a popup.
struct HomeButton {
  std::string name;
  /// One of the menu that "btn_more" opens, found as "pnl_more/NAME".
  bool inMenu = false;
  /// The tabs of what it opens, to be pressed in turn.
  std::vector<std::string_view> tabs{};
  /// The toast that it answers with in place of a popup.
  std::string_view toast{};
};

/// Every named button of the home layout but the two that open nothing of their own: the buy button, which
/// the board's tests press, and "btn_more", the menu that the tours open for each of its buttons. The tours
/// take their buttons from here, so that a button added to the layout is pressed by them, and fails them
/// until it opens something or they are told what it does instead.
inline std::vector<HomeButton> homeButtons() {
  static const std::array kOpenNothing = {"btn_buy", "btn_more"};
  static const std::map<std::string_view, HomeButton> kKnown = {
      {"Image_btn_rmb", {.tabs = {"btnTXHis"}}},
      {"btn_task", {.tabs = {"btnTab2", "btnTab1"}}},
      {"btnInvite", {.tabs = {"btnTab2", "btnTab3"}}},
      {"btnRule", {.tabs = {"btnTab2", "btnTab3"}}},
      {"btnCall", {.toast = "找客服"}},
  };
  std::vector<HomeButton> buttons;
  const std::function<void(const Node&, bool)> visit = [&](const Node& node, bool inMenu) {
    inMenu = inMenu || node.getName() == "pnl_more";
    const std::string& name = node.getName();
    if (dynamic_cast<const Button*>(&node) && !name.empty() && !std::ranges::count(kOpenNothing, name)) {
      const auto known = kKnown.find(name);
      buttons.push_back(known == kKnown.end() ? HomeButton{} : known->second);
      buttons.back().name = name;
      buttons.back().inMenu = inMenu;
    }
    for (const NodePtr& child : node.getChildren()) visit(*child, inMenu);
  };
  visit(*loadLayout("ccs/app/home/layer_home"), false);
  for (const auto& [name, button] : kKnown) {
    if (!std::ranges::count(buttons, name, &HomeButton::name))
      ADD_FAILURE() << name << " is not in the home layout";
  }
  return buttons;
}

/// A journey on the home screen.
class HomeJourney : public Journey {
 protected:
  static GameManager& game() { return gMgr->getGameManager(); }
  static double gold() { return gMgr->getUserManager().getUserGold(); }

  /// Starts at home with no popup open, and no airdrops to disturb the seats.
  void startWith(Veteran veteran) {
    player.startPlaying(asVeteran(std::move(veteran)));
    game().airdrops().stopLandEggHandle();
  }

  /// The same, on a server whose table has these rows.
  void startWith(Veteran veteran, server::Tables::Set set, std::string_view table, std::string_view rows) {
    player.startPlaying([&](server::Server& host) {
      host.tables().replace(set, table, parseJson(rows));
      asVeteran(veteran)(host);
    });
  }

  /// 0 for an empty seat.
  int levelOn(int seatId) const {
    const GunPtr gun = player.gunOn(seatId);
    return gun ? gun->level : 0;
  }

  /// Plays on, closing whatever pops up, until the condition holds.
  bool playUntil(const std::function<bool()>& condition, int seconds) {
    for (int waited = 0; waited < seconds; ++waited) {
      if (player.waitFor(condition, 1)) return true;
      player.dismissPopups();
    }
    return false;
  }
};

}  // namespace sg
