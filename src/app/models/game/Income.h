#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace sg {

class Board;
class BoardSaveFile;
class GunCatalog;
class Stages;
struct GunData;

/// The earnings of an absence.
struct OfflineData {
  /// One gun's part. It leaves out the bonuses, so the parts need not add up to the whole.
  struct Detail {
    int level = 0;
    int picId = 0;
    double score = 0;
  };

  /// The seconds paid.
  int64_t time = 0;
  double score = 0;
  /// The highest level first.
  std::vector<Detail> detail{};
};

/// The gold that the active guns earn, on the screen and while the player is away.
class Income {
 public:
  Income(const GunCatalog& catalog, const Board& board, const Stages& stages, BoardSaveFile& save);

  /// The bonuses of speed-up, stage and training together, as a fraction: 0 is none.
  double getProduceMultip() const;
  /// Gold per second. The latest answer is saved, and is what an absence earns from.
  double getProductSpeed();
  /// The whole gold that one gun earns in so many seconds, bonuses included.
  double getGunGold(const GunData& gun, double seconds) const;

  /// With `pay` the gold is also added, and the result kept as the offline data.
  OfflineData calOfflineData(int64_t secondsAway, bool pay);

  // These last for the run only.
  bool getOfflineChecked() const { return isOfflineChecked_; }
  void setOfflineChecked(bool checked) { isOfflineChecked_ = checked; }
  const std::optional<OfflineData>& getOfflineData() const { return offlineData_; }
  void setOfflineData(std::optional<OfflineData> data) { offlineData_ = std::move(data); }

 private:
  std::vector<OfflineData::Detail> offlineDetail(double paidSeconds) const;

  const GunCatalog& catalog_;
  const Board& board_;
  const Stages& stages_;
  BoardSaveFile& save_;
  bool isOfflineChecked_ = false;
  std::optional<OfflineData> offlineData_;
};

}  // namespace sg
