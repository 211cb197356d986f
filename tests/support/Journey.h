#pragma once

#include <gmock/gmock.h>

#include "support/FakeNativeCaller.h"
#include "support/Player.h"
#include "support/TempDir.h"

namespace sg {

/// A player with an empty data folder, who has not started the game yet. An error trace or a missing resource
/// fails the journey; one that expects either checks `player.diagnostics` and clears it.
class Journey : public testing::Test {
 protected:
  /// 2026-03-02, ten in the morning at UTC+8.
  static constexpr int64_t kStartTime = 1772416800;
  static constexpr int64_t kNextMidnight = kStartTime + 14 * 3600;

  Journey();
  ~Journey() override;

  /// Starts the game on an Android phone, whose platform lets the player in, and plays up to the home screen.
  void logInOnAndroid(const tools::Driver::ServerPreparation& prepare);

  TempDir dataFolder;
  FakeNativeCaller native;
  Player player;
};

}  // namespace sg
