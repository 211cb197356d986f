#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "app/models/game/BoardGuard.h"
#include "app/models/game/GunData.h"
#include "common/EventBus.h"
#include "common/store/StoreKey.h"
#include "engine/base/Scheduler.h"

namespace sg {

class BoardSaveFile;
class GunCatalog;

/// The first gun of a new top level has been merged or hatched.
inline constexpr Event<GunPtr> kEventGotNewGun{"event_got_new_gun"};

enum class MergeCode { kOk = 0, kNoPair = 1, kLevelsDiffer = 2, kHatching = 4, kMaxLevel = 5 };

struct MergeVerdict {
  MergeCode code = MergeCode::kOk;
  std::string_view text{};

  explicit operator bool() const { return code == MergeCode::kOk; }
};

struct MergeResult {
  /// Null when the merge was refused.
  GunPtr gun{};
  MergeCode code = MergeCode::kOk;
  std::string_view text{};
};

/// The guns on the sixteen seats, which count row by row from the top left, and the moves that change them.
class Board {
 public:
  static constexpr int kSeatCount = 16;

  Board(const GunCatalog& catalog, BoardSaveFile& save);

  /// Red boxes are left out on request, and while the red packets are switched off; they hold their seats
  /// even so.
  GunList getGunDatas(bool withoutRedBoxes = false) const;
  /// Each is null when there is none.
  GunPtr getGunDataById(int64_t id) const;
  GunPtr getGunDataOnSeat(int seatId) const;
  int getRedBoxCount() const;

  int getMaxSeatCount() const { return kSeatCount; }
  int getMaxGunCount() const { return kSeatCount; }
  /// The lowest one, or 0 when all are taken.
  int getEmptySeatId() const;
  bool isCanGetGun() const { return getEmptySeatId() != 0; }
  /// Boxes count too. At least 1.
  int getTopGunLevel() const { return topLevel_; }
  /// Whether the board is full and its weakest gun long outgrown, for a player who has hardly recycled yet.
  bool isNeedCollectNotice() const;

  /// Puts a new gun on the first empty seat. Null when there is none, or the level has no row.
  GunPtr getGun(int level, GunState state = GunState::kActive);
  MergeVerdict isCanMerge(const GunPtr& dragged, const GunPtr& target) const;
  /// The new gun takes the target's seat.
  MergeResult merge(GunPtr dragged, GunPtr target);
  void exchange(const GunPtr& gun, const GunPtr& other);
  /// False, and nothing changes, when the seat is taken: a red box that isn't shown may hold it.
  bool changeSeat(const GunPtr& gun, int seatId);
  /// Pays the gun's `cPrice`. Which guns may go is the home screen's rule.
  void recycle(GunPtr gun);
  /// Takes the record off the board, recounts the levels and saves.
  void removeGunData(GunPtr gun);

  /// Recounts the levels and saves. When `newGun` tops them all, the player's level follows and the cloud
  /// copy goes up.
  void resetGunDataDict(const GunPtr& newGun = nullptr);
  /// Marks the gun's level as obtained; the first time, for a gun with `newFlag`, it is announced.
  void setGunGotFlag(const GunPtr& gun);

  /// Counts a tap on the battle strip.
  void addHandShotCount() { ++handShotCount_; }
  void saveGunDatas();

 private:
  friend class GameManager;

  /// A level of which the player has obtained a gun.
  struct GotGun {
    int level = 0;
    int type = 1;

    static GotGun fromJson(JsonView json);
    Json toJson() const;
  };

  static constexpr StoreKey<std::vector<GotGun>> kGotGunDatas{"kGotGunDatas"};

  void load();
  /// Takes these records for the board's own, as far as they are sound.
  void adopt(std::vector<GunData> records);
  std::vector<GunData> snapshot() const;
  bool isSeatEmpty(int seatId) const;
  bool holds(const GunPtr& gun) const;
  GunPtr add(int level, int seatId, GunState state);
  void erase(const GunPtr& gun);
  bool mendTamperedGuns() const { return guard_.mend(guns_); }

  const GunCatalog& catalog_;
  BoardSaveFile& save_;
  BoardGuard guard_;
  GunList guns_;
  std::vector<GotGun> gotGuns_;
  int64_t lastGunId_ = 0;
  int topLevel_ = 1;
  int64_t handShotCount_ = 0;
  Timer upload_;
};

}  // namespace sg
