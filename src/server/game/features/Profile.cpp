/*
 * Keeps a player's login days, his name and the mark that he has given an ID number. The handlers
 * that can refuse make all their checks before they change anything. The count of renames has a
 * state of its own, while the other results go into Player, which is also what the "player" part
 * of the fetched data is written from.
 */
#include <algorithm>
#include <cctype>
#include <string>

#include <nlohmann/json.hpp>

#include "common/GameCalendar.h"
#include "engine/base/Utf8.h"
#include "server/game/Handlers.h"

namespace sg::server {
namespace {

constexpr int kSameName = 105;
constexpr int kTooManyRenames = 106;
constexpr int kUnfitCharacter = 107;
constexpr int kReservedName = 108;
constexpr int kNameTaken = 110;
constexpr int kAlreadyAttested = 521;

constexpr int kMaxRenames = 3;
constexpr size_t kMaxNameLength = 14;
constexpr size_t kIdLength = 18;
constexpr size_t kIdEndLength = 2;

struct ProfileState {
  static constexpr std::string_view kName = "profile";

  int renames = 0;

  void fields(auto field) { field("renames", renames); }
};

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

/// Names are shown to other players, in labels that read markup.
bool isUnfitInName(unsigned char c) {
  // Bytes from 0x80 up belong to longer UTF-8 characters and pass. The parameter is unsigned
  // because isalnum is undefined for negative values.
  return c < 0x80 && !std::isalnum(c);
}

bool isGivenName(std::string_view name) {
  if (!name.starts_with(kGivenNamePrefix)) return false;
  name.remove_prefix(kGivenNamePrefix.size());
  return !name.empty() && std::ranges::all_of(name, isDigit);
}

bool isIdNumber(std::string_view id) {
  return id.size() == kIdLength && std::ranges::all_of(id.substr(0, kIdLength - 1), isDigit) &&
         (isDigit(id.back()) || id.back() == 'X' || id.back() == 'x');
}

Answer switchIn(Call& call) {
  Player& player = call.player();
  // Compares today with the previous login, so it must run before loginTp moves. Two logins on one
  // game day count once.
  if (player.loginDayTotal == 0 || gameDay(player.loginTp) < call.today()) ++player.loginDayTotal;
  // Keeps the time from going backwards if the clock does.
  player.loginTp = std::max(player.loginTp, call.now());
  return {};
}

Answer changeName(Call& call) {
  const std::string name = call["name"].text();
  auto& profile = call.state<ProfileState>();
  // The limit is in characters, not bytes: 14 Chinese characters pass, though they usually take 42
  // bytes.
  if (name.empty() || utf8Length(name) > kMaxNameLength) return refuse(code::kMalformed);
  if (name == call.player().name) return refuse(kSameName);
  if (profile.renames >= kMaxRenames) return refuse(kTooManyRenames);
  if (std::ranges::any_of(name, isUnfitInName)) return refuse(kUnfitCharacter);
  if (isGivenName(name)) return refuse(kReservedName);
  if (call.isNameTaken(name)) return refuse(kNameTaken);

  ++profile.renames;
  call.player().name = name;
  return {};
}

Answer authId(Call& call) {
  std::string id = call["id"].text();
  if (!call.player().idCard.empty()) return refuse(kAlreadyAttested);
  if (call["name"].text().empty() || !isIdNumber(id)) return refuse(code::kMalformed);

  // The game asks only whether there is a number, so the number itself is not kept.
  std::fill(id.begin() + kIdEndLength, id.end() - kIdEndLength, '*');
  // Of 18 characters the first two and last two remain around 14 stars. The result is never empty,
  // which is what makes a second call end in kAlreadyAttested.
  call.player().idCard = id;
  return {};
}

}  // namespace

void addProfile(Handlers& handlers) {
  handlers.on("Switch", switchIn);
  handlers.on("ChangeName", changeName);
  handlers.on("AuthId", authId);
  handlers.onFetchData("player", [](Call& call) { return writeFields(call.player()); });
}

}  // namespace sg::server
