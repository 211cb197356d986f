/*
 * Wraps SQLite so that each call of `run` prepares, binds, steps and finalises one statement, with
 * failures thrown as `DatabaseError`. `Transaction` sends its own statements through the same
 * `run`, so whatever runs on that `Database` between its constructor and `commit` belongs to it.
 */
#include "server/store/Database.h"

#include <sqlite3.h>

#include "engine/base/Strings.h"

namespace sg::server {
namespace {

int bind(sqlite3_stmt* statement, int index, int64_t value) {
  return sqlite3_bind_int64(statement, index, value);
}

int bind(sqlite3_stmt* statement, int index, std::string_view value) {
  // A null pointer would bind NULL instead of an empty text. With `SQLITE_STATIC` SQLite keeps no
  // copy, so the text must live until `run` has finalised the statement.
  return sqlite3_bind_text64(statement, index, value.empty() ? "" : value.data(), value.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

}  // namespace

Database::Database(const std::filesystem::path& file) : handle_(nullptr, sqlite3_close) {
  sqlite3* handle = nullptr;
  const int result = sqlite3_open(file.c_str(), &handle);
  // Owned before the check, because a failed open can also leave a handle to close, and `fail`
  // reads the error from it.
  handle_.reset(handle);
  if (result != SQLITE_OK) fail();
  run("PRAGMA journal_mode = WAL");
}

std::optional<std::string> Database::run(const char* sql, Values values) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) fail();
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

  int index = 0;
  for (const auto& value : values) {
    if (std::visit([&](auto held) { return bind(statement, ++index, held); }, value) != SQLITE_OK) fail();
  }

  std::optional<std::string> first;
  int result = sqlite3_step(statement);
  if (result == SQLITE_ROW) {
    // A NULL column leaves this empty, just as no row does. Further rows are stepped through
    // unread, so the statement runs to its end.
    if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) first = text;
  }
  while (result == SQLITE_ROW) result = sqlite3_step(statement);
  if (result != SQLITE_DONE) fail();
  return first;
}

std::optional<int64_t> Database::runForNumber(const char* sql, Values values) {
  const auto text = run(sql, values);
  return text ? parseInteger(*text) : std::nullopt;
}

void Database::fail() const {
  const int code = sqlite3_errcode(handle_.get());
  throw DatabaseError(sqlite3_errmsg(handle_.get()), code == SQLITE_CORRUPT || code == SQLITE_NOTADB);
}

Transaction::Transaction(Database& database, Durability durability) : database_(database) {
  // SQLite does not let this change inside a transaction, so it comes before BEGIN.
  database_.run(durability == Durability::OnDisk ? "PRAGMA synchronous = FULL"
                                                 : "PRAGMA synchronous = NORMAL");
  database_.run("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
  try {
    if (isOpen_) database_.run("ROLLBACK");
  } catch (const DatabaseError&) {
    // After some failures, a full disk among them, SQLite has rolled back by itself.
  }
}

void Transaction::commit() {
  database_.run("COMMIT");
  // Reached only when COMMIT succeeded; otherwise the destructor still tries to roll back.
  isOpen_ = false;
}

}  // namespace sg::server
