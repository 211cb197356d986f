/*
 * Runs logins, game messages and outside edits, each in a transaction of its own on the accounts
 * file. A message works on a player loaded for it, and its changes are written by savePlayers and
 * commit once the handler has accepted. An embedded server has one player, found under a fixed
 * owner name whatever identity a login brings.
 */
#include "server/game/Realm.h"

#include <fmt/format.h>

#include "engine/base/Clock.h"

namespace sg::server {
namespace {

constexpr int kPlatformLogin = 3;
/// Not the device's id, which changes when the data folder moves.
constexpr std::string_view kOwner = "owner";

}  // namespace

Realm::Realm(const Context& context, const Handlers& handlers, const std::string& serverPath)
    : context_(context),
      handlers_(handlers),
      file_(context.dataFolder / ("accounts-" + serverPath + ".db")) {}

Accounts& Realm::accounts() {
  return accounts_ ? *accounts_ : accounts_.emplace(file_);
}

std::optional<Login> Realm::logIn(JsonView auth) {
  Transaction transaction(accounts().database());
  const auto identity = identify(auth);
  if (!identity) return std::nullopt;

  const int64_t pid = findOrAddPlayer(context_.isEmbedded ? kOwner : *identity);
  Login login{.pid = pid, .session = accounts().openSession(pid)};
  transaction.commit();
  return login;
}

Answer Realm::answer(int64_t pid, std::string_view message, JsonView data, bool isPlaying) {
  Transaction transaction(accounts().database());
  Call call(context_, accounts(), accounts().load(pid).value(), data);
  Answer answer = handlers_.answer(message, call);
  // Handlers may change the call's state before they refuse; returning here skips the save, so
  // those changes are dropped.
  if (!answer.ok()) return answer;
  // A handler such as updateDiamond subtracts without looking at the balance, so overspending is
  // refused here, before the save.
  if (call.isOverdrawn()) return refuse(code::kCannotAfford);

  if (isPlaying) call.player().lastHeardTp = call.now();
  call.savePlayers();
  transaction.commit();
  return answer;
}

void Realm::hearFrom(int64_t pid) {
  edit(pid, [this](Player& player) { player.lastHeardTp = context_.clock.now(); });
}

void Realm::edit(int64_t pid, const std::function<void(Player&)>& change) {
  Transaction transaction(accounts().database(), Transaction::Durability::Relaxed);
  // An edit can come before the first login, and the load below needs the owner's account to
  // exist.
  if (context_.isEmbedded) findOrAddPlayer(kOwner);
  Player player = accounts().load(pid).value();
  change(player);
  accounts().save(player);
  transaction.commit();
}

/// A phone login brings no proof of its number along, so it counts as the device.
std::optional<std::string> Realm::identify(JsonView auth) {
  if (auth["t"].get(0) == kPlatformLogin) {
    const auto uuid = accounts().findTicketOwner(auth["svr_ticket"].text());
    return uuid ? std::optional("platform:" + *uuid) : std::nullopt;
  }
  const std::string udid = auth["udid"].text();
  // An embedded server accepts an empty udid, since logIn puts the owner in its place.
  return udid.empty() && !context_.isEmbedded ? std::nullopt : std::optional("device:" + udid);
}

// Must run inside the caller's transaction, as it does not commit. The pid is made first because
// the given name ends in it.
int64_t Realm::findOrAddPlayer(std::string_view identity) {
  if (const auto pid = accounts().findPid(identity)) return *pid;

  Player player;
  player.pid = accounts().addPid(identity);
  player.name = fmt::format("{}{}", kGivenNamePrefix, player.pid);
  player.regTp = context_.clock.now();

  Call call(context_, accounts(), player, {});
  handlers_.welcome(call);
  call.savePlayers();
  return player.pid;
}

}  // namespace sg::server
