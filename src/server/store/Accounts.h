#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "server/store/Database.h"
#include "server/store/Player.h"

namespace sg::server {

inline constexpr int64_t kFirstPid = 100001;

/// The players of one server path. Whatever would let someone log in is kept only as its digest.
class Accounts {
 public:
  /// A file that is no database is moved aside, and a new one begun.
  explicit Accounts(const std::filesystem::path& file);

  Database& database() { return database_; }

  /// `identity` is what a player logs in as: a device, or an account at the platform.
  std::optional<int64_t> findPid(std::string_view identity);
  int64_t addPid(std::string_view identity);

  std::optional<Player> load(int64_t pid);
  void save(const Player& player);
  bool isNameTaken(std::string_view name);

  /// Ends the player's earlier session.
  std::string openSession(int64_t pid);
  bool isCurrentSession(int64_t pid, std::string_view session);

  /// Ends the account's earlier ticket.
  std::string issueTicket(std::string_view uuid);
  std::optional<std::string> findTicketOwner(std::string_view ticket);

 private:
  Database database_;
};

}  // namespace sg::server
