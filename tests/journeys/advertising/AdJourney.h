/*
 * Logs a veteran in and moves the game to an empty scene, from which the advertising tests ask for
 * videos and read the managers. The table, network and record calls only store their argument, and
 * `start` hands what is stored to the server while it is being prepared. They must therefore come
 * before `start`; `restart` does not apply them again.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/game/GameManager.h"
#include "app/models/user/UserManager.h"
#include "app/scenes/SceneBase.h"
#include "engine/scene/Director.h"
#include "server/Server.h"
#include "server/game/GameServer.h"
#include "server/params/Tables.h"
#include "support/Journey.h"
#include "support/Veteran.h"

namespace sg {

/// A veteran on an empty scene, where no offer of the home screen gets in the way.
class AdJourney : public Journey {
 protected:
  void start(Veteran veteran = {.guns = {12, 5}}) {
    const auto prepare = [&](server::Server& server) {
      // The veteran is set up first, so a stored record change works on the finished record and
      // has the last word.
      asVeteran(veteran)(server);
      for (const auto& [set, name, rows] : tables_) server.tables().replace(set, name, rows);
      if (record_) server.game().editPlayer(record_);
    };
    if (player.platform == Platform::Android) {
      logInOnAndroid(prepare);
    } else {
      player.start(prepare);
    }
    // The first gun must be the highest: {12, 5} waits for level 12, while {5, 12} would wait for
    // 5 in vain. An empty list has no front to read.
    player.waitFor([&] { return board().getTopGunLevel() == veteran.guns.front(); });
    leaveHome();
  }

  void restart(double secondsAway) {
    player.restart(secondsAway);
    leaveHome();
  }

  void leaveHome() {
    gDirector->replaceScene(create<SceneBase>());
    player.step();
  }

  // These count from the next `start`.
  void useRecord(std::function<void(server::Player&)> change) { record_ = std::move(change); }
  void useTable(std::string name, std::string_view rows) {
    tables_.push_back({server::Tables::Set::GameConfigs, std::move(name), parseJson(rows)});
  }
  /// No row for this channel.
  void useNoNetwork() { tables_.push_back({server::Tables::Set::CustDatas, "sdk_config", Json::array()}); }
  void useNetwork(Json row) {
    // The row is a copy, and channels given by the caller are overwritten here.
    row["channels"] = {997, 0};
    tables_.push_back({server::Tables::Set::CustDatas, "sdk_config", Json::array({row})});
  }

  static AdManager& ads() { return gMgr->getAdManager(); }
  static VideoRoad& road() { return ads().road(); }
  static Board& board() { return gMgr->getGameManager().board(); }
  static UserManager& user() { return gMgr->getUserManager(); }
  server::GameServer& game() { return player.server().game(); }

  /// Asks for a video whose reward is this much gold.
  static bool askForGold(double gold = 500) {
    return road().showVideoAd(kAdPosOffline, {.item = {.id = ItemId::kGold, .count = gold}});
  }

 private:
  struct Table {
    server::Tables::Set set;
    std::string name;
    Json rows;
  };

  std::vector<Table> tables_;
  std::function<void(server::Player&)> record_;
};

}  // namespace sg
