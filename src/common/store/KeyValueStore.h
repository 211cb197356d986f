#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/store/GameState.h"
#include "common/store/StoreKey.h"
#include "common/store/ToJson.h"
#include "engine/base/Json.h"

namespace sg {

/// A list, a map or a record: what a store keeps as a table.
template <class T>
inline constexpr bool kIsStoredAsTable = !(std::is_scalar_v<T> || std::same_as<T, std::string>);

/// Typed values in a saved-state file. Changes take effect at once and are written together a moment later.
/// A missing or damaged file starts afresh.
class KeyValueStore {
 public:
  explicit KeyValueStore(GameStateOptions options);
  ~KeyValueStore();

  /// True when the file held nothing usable.
  bool isNew() const { return isNew_; }

  /// Absent when nothing of the key's type is stored.
  template <class T>
  std::optional<T> findValueForKey(StoreKey<T> key) const {
    return find(key.name).template as<T>();
  }
  template <class T>
  T getValueForKey(StoreKey<T> key) const {
    return getValueForKey(key, key.defaultValue());
  }
  template <class T>
  T getValueForKey(StoreKey<T> key, std::type_identity_t<T> fallback) const {
    return find(key.name).template get<T>(std::move(fallback));
  }

  /// Setting the value that is already stored saves nothing, unless it is a table: its owner counts on each
  /// of its stores reaching the file. Answers whether the value changed.
  template <class T>
  bool setValueForKey(StoreKey<T> key, const std::type_identity_t<T>& value, double saveDelay = kSaveDelay) {
    const bool changed = put(key.name, storable(value));
    if (changed || kIsStoredAsTable<T>) delaySave(saveDelay);
    return changed;
  }

  /// Changes the table alone: the value reaches the file with the next save that anything asks for.
  template <class T>
  bool setValueWithoutSave(StoreKey<T> key, const std::type_identity_t<T>& value) {
    return put(key.name, storable(value));
  }

  /// For a large value that changes often: `value` is called only when the save fires or the key is read.
  /// That may be as late as the store's end, so declare the store after whatever `value` reads.
  template <class T, class Source>
  void setValueLazily(StoreKey<T> key, Source value) {
    putLazily(key.name, [this, name = std::string(key.name), value] { put(name, storable<T>(value())); });
  }

  /// Answers whether the key was there.
  template <class T>
  bool removeValueForKey(StoreKey<T> key) {
    return remove(key.name);
  }
  void clear();
  /// Empties the table without a save: the file keeps what it holds until the next change is saved.
  void forget();

  /// Writes what is waiting, now.
  void flush() { state_.flush(); }
  /// Asks for a save of the whole table, as a change does.
  void delaySave(double seconds = kSaveDelay);

  /// Everything stored, for the log.
  const Json& table() const;

 private:
  /// Plain values go in as they are, so that their users need not include the JSON library.
  template <class T>
  static auto storable(const T& value) {
    if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
      return value;
    } else if constexpr (std::is_floating_point_v<T>) {
      return static_cast<double>(value);
    } else if constexpr (std::is_scalar_v<T>) {
      return static_cast<int64_t>(value);
    } else {
      return sg::toJson(value);
    }
  }

  JsonView find(std::string_view name) const;
  /// Each answers whether the table changed.
  bool put(std::string_view name, bool value);
  bool put(std::string_view name, int64_t value);
  bool put(std::string_view name, double value);
  bool put(std::string_view name, const std::string& value);
  bool put(std::string_view name, const Json& value);
  void putLazily(std::string_view name, std::function<void()> write);
  bool remove(std::string_view name);

  std::unique_ptr<Json> table_;
  mutable std::map<std::string, std::function<void()>, std::less<>> lazyWrites_;
  bool isNew_ = false;
  // Last, because it saves the members above as it ends.
  GameState state_;
};

}  // namespace sg
