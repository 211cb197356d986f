/*
 * Keeps players and tickets in one SQLite file, and looks up identities, sessions and tickets by
 * their SHA-256 digest. A player's row begins in `addPid` with a pid and an identity; `save` later
 * fills in the name and the record, which `load` reads back. A session or ticket leaves in plain
 * form only once, as the result of the call that makes it.
 */
#include "server/store/Accounts.h"

#include "engine/base/Crypto.h"
#include "engine/base/FileIo.h"

namespace sg::server {
namespace {

Database openWithSchema(const std::filesystem::path& file) {
  Database database(file);
  Transaction transaction(database);
  database.run(
      "CREATE TABLE IF NOT EXISTS players ("
      "pid INTEGER PRIMARY KEY, identity TEXT NOT NULL UNIQUE, session TEXT, name TEXT UNIQUE, record TEXT)");
  database.run("CREATE TABLE IF NOT EXISTS tickets (uuid TEXT PRIMARY KEY, ticket TEXT NOT NULL UNIQUE)");
  transaction.commit();
  return database;
}

Database openOrBeginAfresh(const std::filesystem::path& file) {
  createFolders(file.parent_path());
  try {
    return openWithSchema(file);
  } catch (const DatabaseError& error) {
    // A locked or unreachable file may hold good data, so only damage goes on to the rename.
    if (!error.isDamage) throw;
  }
  std::filesystem::rename(file, file.string() + ".damaged");
  return openWithSchema(file);
}

}  // namespace

Accounts::Accounts(const std::filesystem::path& file) : database_(openOrBeginAfresh(file)) {}

std::optional<int64_t> Accounts::findPid(std::string_view identity) {
  return database_.runForNumber("SELECT pid FROM players WHERE identity = ?", {sha256(identity)});
}

int64_t Accounts::addPid(std::string_view identity) {
  // On an empty table MAX is NULL, which counts as no number, so the first pid is 100001; with
  // 100001 as the highest, the next is 100002.
  const int64_t pid = database_.runForNumber("SELECT MAX(pid) + 1 FROM players").value_or(kFirstPid);
  database_.run("INSERT INTO players (pid, identity) VALUES (?, ?)", {pid, sha256(identity)});
  return pid;
}

std::optional<Player> Accounts::load(int64_t pid) {
  // Empty both for an unknown pid and for a player whose record was never saved.
  const auto text = database_.run("SELECT record FROM players WHERE pid = ?", {pid});
  return text ? std::optional(Player::fromText(*text)) : std::nullopt;
}

void Accounts::save(const Player& player) {
  // `IS NOT` also holds against the NULL of a new row, where `<>` would match nothing. An
  // unchanged record is not written again.
  database_.run("UPDATE players SET name = ?1, record = ?2 WHERE pid = ?3 AND record IS NOT ?2",
                {player.name, player.toText(), player.pid});
}

bool Accounts::isNameTaken(std::string_view name) {
  return database_.run("SELECT pid FROM players WHERE name = ?", {name}).has_value();
}

std::string Accounts::openSession(int64_t pid) {
  std::string session = makeSecret();
  database_.run("UPDATE players SET session = ? WHERE pid = ?", {sha256(session), pid});
  return session;
}

bool Accounts::isCurrentSession(int64_t pid, std::string_view session) {
  return database_.run("SELECT pid FROM players WHERE pid = ? AND session = ?", {pid, sha256(session)})
      .has_value();
}

std::string Accounts::issueTicket(std::string_view uuid) {
  std::string ticket = makeSecret();
  database_.run("INSERT OR REPLACE INTO tickets (uuid, ticket) VALUES (?, ?)", {uuid, sha256(ticket)});
  return ticket;
}

std::optional<std::string> Accounts::findTicketOwner(std::string_view ticket) {
  return database_.run("SELECT uuid FROM tickets WHERE ticket = ?", {sha256(ticket)});
}

}  // namespace sg::server
