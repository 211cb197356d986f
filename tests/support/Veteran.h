#pragma once

#include <cstdint>
#include <vector>

#include "driver/Driver.h"

namespace sg {

/// A player who has played before, on another device.
struct Veteran {
  /// The guns' levels, from seat 1 on. The best must be above 1, or there is nothing to restore.
  std::vector<int> guns{10};
  double gold = 20000;
  int64_t diamonds = 0;
  /// In fen.
  int64_t amount = 0;
  int stage = 1;
  /// Accepted ones, on the seats after the guns.
  int redBoxes = 0;
};

/// Gives the server that player's record, so that the login restores the board from the cloud copy. The
/// tutorial and the new player's packet are behind them.
///
///     player.start(asVeteran({.guns = {12, 7, 7}, .diamonds = 100}));
tools::Driver::ServerPreparation asVeteran(Veteran veteran = {});

}  // namespace sg
