/*
 * Keeps JSON tables in files and writes their changes late. Loading reads the file, deciphers it
 * where the options say so and checks it in decode; saving goes the opposite way through encode.
 * What waits for a save is a function, not a table, so the file gets the state of the moment at
 * which the timer, the destructor or flushAll flushes it. The objects form a linked list from
 * firstOpen_, through which the static methods reach them.
 */
#include "common/store/GameState.h"

#include <cstdio>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Console.h"
#include "engine/base/Crypto.h"
#include "engine/base/FileIo.h"

namespace sg {

using enum GameState::LoadResult;

// The exchange makes this object the head of the list and keeps the former head as its next.
GameState::GameState(GameStateOptions options)
    : options_(std::move(options)), nextOpen_(std::exchange(firstOpen_, this)) {}

GameState::~GameState() {
  flush();
  // Walks the links rather than the objects, so that the head and an object further down are taken
  // out in the same way.
  GameState** link = &firstOpen_;
  while (*link != this) link = &(*link)->nextOpen_;
  *link = nextOpen_;
}

GameState::LoadResult GameState::load(Json& table) const {
  LoadResult result = ERROR_STATE_FILE_NOT_FOUND;
  if (const auto bytes = readFile(options_.path)) {
    const auto text = options_.isEnciphered ? decryptXXTEA(*bytes, options_.cipherKey) : *bytes;
    result = text && !text->empty() ? decode(*text, table) : ERROR_INVALID_FILE_CONTENTS;
  }
  if (result != OK && result != NO_TABLE) printConsole(stderr, "errorCode{}\n", static_cast<int>(result));
  return result;
}

bool GameState::save(const Json& table) const {
  if (!table.is_object()) {
    printConsole(stderr, "GameState.save() - listener return invalid data\n");
    return false;
  }
  const std::string text = encode(table);
  const bool written =
      replaceFile(options_.path, options_.isEnciphered ? encryptXXTEA(text, options_.cipherKey) : text);
  log(fmt::format("GameState.save() - update file \"{}\"", options_.path.string()));
  return written;
}

void GameState::delaySave(std::function<Json()> table, double seconds) {
  log("GameState.delaySave");
  // The function and time of the first request stand. A request 0.06 s into a 0.1 s wait is
  // covered by the save 0.04 s later, provided that the waiting function reads the current state.
  if (delayHandle_.active()) return;
  unsavedTable_ = std::move(table);
  delayHandle_ = gScheduler->after(seconds, [this] { flush(); });
}

void GameState::flush() {
  delayHandle_.cancel();
  // After a failed save the function stays, but without a timer: it waits for the next flush, or
  // for a delaySave that replaces it.
  if (unsavedTable_ && save(unsavedTable_())) unsavedTable_ = nullptr;
}

void GameState::flushAll() {
  for (GameState* state = firstOpen_; state; state = state->nextOpen_) state->flush();
}

void GameState::dropAllWaiting() {
  for (GameState* state = firstOpen_; state; state = state->nextOpen_) {
    state->delayHandle_.cancel();
    state->unsavedTable_ = nullptr;
  }
}

void GameState::log(std::string_view line) const {
  if (options_.log) options_.log(line);
}

std::string GameState::encode(const Json& table) const {
  std::string text = toJsonText(table);
  if (options_.secretKey.empty()) return text;
  // The table goes in as a text, not as a nested object, so that decode hashes exactly the
  // characters that were hashed here.
  return options_.sign + toJsonText({{"h", md5(text + options_.secretKey)}, {"s", text}});
}

GameState::LoadResult GameState::decode(std::string_view text, Json& table) const {
  std::string tableText(text);
  if (!options_.secretKey.empty()) {
    if (!text.starts_with(options_.sign)) return ERROR_HASH_MISS_MATCH;
    const Json wrapper = parseJson(text.substr(options_.sign.size()));
    if (!wrapper.is_object()) {
      printConsole(stderr, "GameState.decode__() - invalid contents\n");
      return ERROR_INVALID_FILE_CONTENTS;
    }
    tableText = JsonView(wrapper)["s"].text();
    if (md5(tableText + options_.secretKey) != JsonView(wrapper)["h"].text()) {
      printConsole(stderr, "GameState.decode__() - invalid hash miss match\n");
      return ERROR_HASH_MISS_MATCH;
    }
  }
  Json decoded = parseJson(tableText);
  if (!decoded.is_object()) {
    // With a secret key the hash has matched by now, so the text is intact but holds no table.
    if (options_.secretKey.empty()) return ERROR_INVALID_FILE_CONTENTS;
    printConsole(stderr, "GameState.decode__() - invalid data\n");
    return NO_TABLE;
  }
  table = std::move(decoded);
  return OK;
}

}  // namespace sg
