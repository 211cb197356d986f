#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "app/configs/GameStateConfig.h"
#include "common/store/KeyValueStore.h"

namespace sg {

/// The saved-state file of that name in the user data folder, with the application's keys.
GameStateOptions stateFile(std::string_view fileName);

/// The player's small settings and counters, which last until they are changed.
class UserDefaultManager : public KeyValueStore {
 public:
  UserDefaultManager();

 private:
  void initLocalData();
  void applyMuteStatus();
  /// A save from another version may hold something else where the guide keeps its lists.
  template <class T>
  void keepTable(StoreKey<T> key);
};

/// Values that count for the current day of the server's clock only. The first write of a new day drops them.
class TodayManager {
 public:
  TodayManager();

  template <class T>
  std::optional<T> findValueForKey(StoreKey<T> key) const {
    return isCurrent() ? store_.findValueForKey(key) : std::nullopt;
  }

  /// A change is stamped with its time; storing the value that is already there changes nothing, unless it
  /// is a table.
  template <class T>
  void setValueForKey(StoreKey<T> key, const std::type_identity_t<T>& value) {
    const int64_t now = currentTime();
    dropEarlierDay();
    if (store_.setValueForKey(key, value) || kIsStoredAsTable<T>) stamp(now);
  }

  template <class T>
  void removeValueForKey(StoreKey<T> key) {
    const int64_t now = currentTime();
    dropEarlierDay();
    if (store_.removeValueForKey(key)) stamp(now);
  }

  /// Makes every value yesterday's.
  void testClear();

 private:
  static int64_t currentTime();
  bool isCurrent() const;
  /// The values of an earlier day go at the first change of a new one. Until then the file keeps them.
  void dropEarlierDay();
  void stamp(int64_t time);

  KeyValueStore store_;
};

inline UserDefaultManager* gUserDefaultMgr = nullptr;
inline TodayManager* gTodayMgr = nullptr;

template <class T>
T getValue(StoreKey<T> key) {
  return gUserDefaultMgr->getValueForKey(key);
}

template <class T>
T getValue(StoreKey<T> key, std::type_identity_t<T> fallback) {
  return gUserDefaultMgr->getValueForKey(key, std::move(fallback));
}

template <class T>
void setValue(StoreKey<T> key, const std::type_identity_t<T>& value) {
  gUserDefaultMgr->setValueForKey(key, value);
}

template <class T>
T getTodayValue(StoreKey<T> key, std::type_identity_t<T> fallback) {
  return gTodayMgr->findValueForKey(key).value_or(std::move(fallback));
}

template <class T>
T getTodayValue(StoreKey<T> key) {
  return getTodayValue(key, key.defaultValue());
}

template <class T>
void setTodayValue(StoreKey<T> key, const std::type_identity_t<T>& value) {
  gTodayMgr->setValueForKey(key, value);
}

}  // namespace sg
