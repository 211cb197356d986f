#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/models/game/GunData.h"
#include "common/store/KeyValueStore.h"

namespace sg {

inline constexpr StoreKey<std::vector<GunData>> kGunDatas{"kGunDatas"};
/// When the player last left the home screen or the game.
inline constexpr StoreKey<int64_t> kExitHomeTime{"exithometime"};
/// Whether the red packets have been introduced.
inline constexpr StoreKey<bool> kHongzuanAlertShowed{"kHongzuanAlertShowed"};

/// The board's own save, one for each server path. Whatever key causes a write, it takes along the guns as
/// they are at that moment, because the seat cells change their states without telling.
class BoardSaveFile {
 public:
  using GunSource = std::function<std::vector<GunData>()>;

  BoardSaveFile();

  template <class T>
  std::optional<T> findValueForKey(StoreKey<T> key) const {
    return store_.findValueForKey(key);
  }
  template <class T>
  T getValueForKey(StoreKey<T> key) const {
    return store_.getValueForKey(key);
  }
  template <class T>
  void setValueForKey(StoreKey<T> key, const std::type_identity_t<T>& value) {
    if constexpr (std::is_scalar_v<T>) {
      if (findValueForKey(key) == value) return;
    }
    store_.setValueForKey(key, value);
    saveGuns();
  }

  void setGunSource(GunSource source) { gunSource_ = std::move(source); }
  void saveGuns();
  /// Writes everything now. The owner calls it before the guns' source ends.
  void flush();
  void clear() { store_.clear(); }

 private:
  GunSource gunSource_;
  KeyValueStore store_;
};

}  // namespace sg
