#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace sg::server {

class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(const std::string& what, bool isDamage) : std::runtime_error(what), isDamage(isDamage) {}

  /// The file is no sound database, as opposed to one that can't be reached or written just now.
  bool isDamage;
};

/// A SQLite file. Values only ever reach it as bound parameters. Every failure throws `DatabaseError`.
class Database {
 public:
  using Values = std::initializer_list<std::variant<int64_t, std::string_view>>;

  explicit Database(const std::filesystem::path& file);

  /// Runs one statement, and answers the first column of its first row.
  std::optional<std::string> run(const char* sql, Values values = {});
  std::optional<int64_t> runForNumber(const char* sql, Values values = {});

 private:
  [[noreturn]] void fail() const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

/// Rolls back unless it is committed.
class Transaction {
 public:
  /// Either outlives the process. Only the first waits for the disk, and so outlives a power cut too.
  enum class Durability { OnDisk, Relaxed };

  explicit Transaction(Database& database, Durability durability = Durability::OnDisk);
  ~Transaction();

  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void commit();

 private:
  Database& database_;
  bool isOpen_ = true;
};

}  // namespace sg::server
