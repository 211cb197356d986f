#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "server/Context.h"
#include "server/game/Answer.h"
#include "server/game/Handlers.h"
#include "server/store/Accounts.h"

namespace sg::server {

struct Login {
  int64_t pid = 0;
  std::string session;
};

/// The game on one server path: its accounts, and the transactions that change them.
class Realm {
 public:
  Realm(const Context& context, const Handlers& handlers, const std::string& serverPath);

  const Context& context() const { return context_; }
  /// Opened on first use.
  Accounts& accounts();

  /// Opens a session for whomever the data of an "Auth" name, and makes the account if it is their first.
  /// Nothing when they name nobody.
  std::optional<Login> logIn(JsonView auth);
  /// With `isPlaying`, an accepted request also counts as having heard from the player.
  Answer answer(int64_t pid, std::string_view message, JsonView data, bool isPlaying);
  void hearFrom(int64_t pid);

  /// Changes a player outside any request. An embedded server's one player is made when need be.
  void edit(int64_t pid, const std::function<void(Player&)>& change);

 private:
  std::optional<std::string> identify(JsonView auth);
  int64_t findOrAddPlayer(std::string_view identity);

  const Context& context_;
  const Handlers& handlers_;
  std::filesystem::path file_;
  std::optional<Accounts> accounts_;
};

}  // namespace sg::server
