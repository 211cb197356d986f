/*
 * Holds a store's table in memory and gives GameState a function that answers with it when a save
 * is due. A lazy write waits under its key's name until find reads that key or table() collects
 * the whole. Putting or removing the key discards its waiting write, so the latest change wins.
 */
#include "common/store/KeyValueStore.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/FileIo.h"

namespace sg {

KeyValueStore::KeyValueStore(GameStateOptions options)
    : table_(std::make_unique<Json>(Json::object())), state_(std::move(options)) {
  if (pathExists(state_.getGameStatePath())) state_.load(*table_);
  isNew_ = table_->empty();
  if (isNew_) delaySave();
}

KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::clear() {
  forget();
  delaySave();
}

void KeyValueStore::forget() {
  lazyWrites_.clear();
  table_->clear();
}

// Each find runs one waiting write and takes it off the map. The name is copied because find still
// uses it after the map entry is gone.
const Json& KeyValueStore::table() const {
  while (!lazyWrites_.empty()) find(std::string(lazyWrites_.begin()->first));
  return *table_;
}

JsonView KeyValueStore::find(std::string_view name) const {
  if (const auto waiting = lazyWrites_.find(name); waiting != lazyWrites_.end()) {
    // Taken out before the call, since the write ends in put, which erases the key's entry and
    // would destroy a function that is still running.
    lazyWrites_.extract(waiting).mapped()();
  }
  return JsonView(*table_)[name];
}

bool KeyValueStore::put(std::string_view name, bool value) {
  return put(name, Json(value));
}

bool KeyValueStore::put(std::string_view name, int64_t value) {
  return put(name, Json(value));
}

bool KeyValueStore::put(std::string_view name, double value) {
  return put(name, Json(value));
}

bool KeyValueStore::put(std::string_view name, const std::string& value) {
  return put(name, Json(value));
}

bool KeyValueStore::put(std::string_view name, const Json& value) {
  const std::string key(name);
  lazyWrites_.erase(key);
  Json& stored = (*table_)[key];
  if (stored == value) return false;
  stored = value;
  return true;
}

void KeyValueStore::putLazily(std::string_view name, std::function<void()> write) {
  lazyWrites_[std::string(name)] = std::move(write);
  delaySave();
}

bool KeyValueStore::remove(std::string_view name) {
  const std::string key(name);
  const bool wasWaiting = lazyWrites_.erase(key) > 0;
  // A key that exists only as a waiting write counts as present too.
  if (table_->erase(key) == 0 && !wasWaiting) return false;
  delaySave();
  return true;
}

void KeyValueStore::delaySave(double seconds) {
  state_.delaySave([this] { return table(); }, seconds);
}

}  // namespace sg
