#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Json.h"

namespace sg {

enum class GunState {
  /// A box on its way down, or being opened.
  kLanding = -1,
  /// It earns gold, and can be merged, moved and recycled.
  kActive = 0,
  /// A box waiting to hatch.
  kBoxed = 2,
  kRedBox = 3,
};

/// How far the server knows of a red box. Anything below `kRefused` is minus the code of a failed report.
enum class RedBoxStatus { kRefused = -1, kUnreported = 0, kReporting = 1, kAccepted = 2 };

/// What stands on one seat. The board, the seat's cell and the popups share the one record.
struct GunData {
  int64_t id = 0;
  int type = 1;
  /// Whoever changes it must hand the record to `Board::resetGunDataDict` at once, or the guard undoes it.
  int level = 1;
  int picId = 1;
  /// Milliseconds between shots.
  int speed = 0;
  double blood = 0;
  double maxBlood = 0;
  int seatId = 0;
  double attack = 0;
  GunState state = GunState::kActive;
  /// The kind of a red box; airdrops make only kind 0.
  int quality = 0;
  /// Per mille.
  int crit = 0;
  /// Set on the gun that first reached a new top level.
  bool newFlag = false;
  /// Of a red box only. The save keeps it in the place of `blood`.
  RedBoxStatus status = RedBoxStatus::kUnreported;

  // A pending offer of a super evolution, which no load keeps.
  std::optional<int> superLevel;
  std::optional<int> superType;
  std::optional<int> superPicId;

  bool isActive() const { return state == GunState::kActive; }
  bool isRedBox() const { return state == GunState::kRedBox; }
  void clearSuperOffer() { superLevel = superType = superPicId = std::nullopt; }

  static GunData fromJson(JsonView json);
  Json toJson() const;
};

using GunPtr = std::shared_ptr<GunData>;
using GunList = std::vector<GunPtr>;

}  // namespace sg
