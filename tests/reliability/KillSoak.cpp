/*
 * Plays the game in one life after another, kills each at a random moment and checks that nothing
 * settled was lost. `run` alternates between `live`, which starts a driven game, checks its home
 * screen and plays moves, and `checkAfterKill`, which reads the data folder once the process has
 * gone. `settled_` carries the last board known to be on disk from one life to the next, while
 * `inFlight_` names what an unfinished move may still change. Faults are gathered in the report
 * and do not stop the run.
 */
#include "reliability/KillSoak.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <stdexcept>
#include <tuple>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/utils/text/NumberText.h"
#include "engine/base/Clock.h"
#include "engine/base/FileIo.h"
#include "engine/base/Strings.h"
#include "launch/configs/BootConfig.h"
#include "reliability/DrivenGame.h"
#include "server/Server.h"
#include "server/params/ParameterServer.h"

namespace sg {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kSeatCount = 16;
/// Longer than a button ignores a second tap, and than a change waits before it is saved.
constexpr char kSettle[] = "wait 0.3";
/// A merge's animation, and the save after it.
constexpr char kMergeSettle[] = "wait 0.6";
/// Gives a late save its chance before a checkpoint counts as a lag.
constexpr char kSecondLook[] = "wait 0.15";
constexpr int kHotUpdateParts = 12;
constexpr size_t kHotUpdatePartSize = 16 * 1024;
constexpr char kHotUpdateMark[] = "res/soak/version.txt";
/// Time enough for the login's reply.
constexpr char kLogin[] = "wait 1";
/// Real seconds for a start that must reach the home screen.
constexpr double kPatience = 60;

/// The most game time that a command can take.
double longestGameTime(const std::string& command) {
  // `until HomeScene 60` counts 60 though the screen may show after 2, and `background 12` counts
  // 13. The sum may run ahead of the game's own clock, which keeps the next start from falling
  // before the times in the saves.
  const auto words = split(command, " ");
  const auto seconds = [&](size_t index, double fallback) {
    return words.size() > index ? parseNumber(words[index]).value_or(fallback) : fallback;
  };
  if (words[0] == "wait") return seconds(1, 0);
  if (words[0] == "background") return seconds(1, 0) + 1;
  if (words[0] == "until") return seconds(2, 30);
  return 1;
}

std::string describe(const SeatLevels& levels) {
  std::vector<std::string> seats;
  for (const auto& [seatId, level] : levels) seats.push_back(fmt::format("{}:{}", seatId, level));
  return "{" + join(seats, " ") + "}";
}

const GunData* findGun(const SavedBoard& board, int64_t id) {
  const auto found = std::ranges::find(board.guns, id, &GunData::id);
  return found == board.guns.end() ? nullptr : &*found;
}

}  // namespace

void publishHotUpdate(const std::filesystem::path& dataFolder, const Settings& settings, double now,
                      int64_t version, const std::map<std::string, std::string>& files) {
  // The server is destroyed as this returns, before `live` starts a game on the same folder.
  const VirtualClock clock(now);
  server::Server server({.settings = settings, .dataFolder = dataFolder / "server"}, clock);
  server.parameters().publishHotUpdate({.resVersion = version, .files = files});
}

std::map<std::string, std::string> hotUpdateFiles(int64_t version, int parts, Random& random) {
  // The mark holds the version as text, and `checkAfterKill` compares it with the version that the
  // installation claims.
  std::map<std::string, std::string> files{{kHotUpdateMark, std::to_string(version)}};
  for (int part = 1; part <= parts; ++part) {
    std::string bytes(kHotUpdatePartSize, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random.integer(0, 255));
    files[fmt::format("res/soak/part{}.bin", part)] = std::move(bytes);
  }
  return files;
}

KillSoak::KillSoak(SoakOptions options)
    : options_(std::move(options)),
      dataFolder_(options_.folder / "data"),
      errorFile_(options_.folder / "stderr.txt"),
      settings_(Settings::load()),
      check_(dataFolder_, settings_),
      random_(options_.seed),
      gameTime_(static_cast<double>(options_.startTime)),
      published_(launch::kPackageResVersion) {}

SoakReport KillSoak::run() {
  const auto start = SteadyClock::now();
  for (int life = 1; life <= options_.kills; ++life) {
    // Published before the start, while no game runs on the folder. With 5 here the lives 5, 10
    // and 15 get an update; 0 turns updates off and never reaches the division.
    if (options_.hotUpdateEvery > 0 && life % options_.hotUpdateEvery == 0) publishHotUpdate();
    live(life);
    checkAfterKill(life);
    // Away for a while, as a player whose phone ended the game would be.
    gameTime_ += static_cast<double>(random_.integer(1, 120));
  }
  report_.seconds = std::chrono::duration<double>(SteadyClock::now() - start).count();
  return report_;
}

void KillSoak::live(int life) {
  // A third of the starts end within the launch, which fetches and installs a hot update when one is new. The
  // others end during play, however slow the build is to launch.
  const bool endsInLaunch = life > 1 && random_.chance(1.0 / 3);
  // A share of the last measured launch: at 4 seconds the kill falls between 0.2 and 4.4 seconds,
  // so some can come just after the home screen has shown. The first life has no measurement to
  // scale, so it is never ended in this way.
  const double launchPart = random_.real(0.05, 1.1);
  const double playTime = random_.real(0.05, options_.longestLife);
  const auto after = [](double seconds) {
    return SteadyClock::now() +
           std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds));
  };

  DrivenGame game("sixteen-drive",
                  {"--data-dir", dataFolder_.string(), "--seed", std::to_string(options_.seed * 1000 + life),
                   "--now", std::to_string(static_cast<int64_t>(gameTime_))},
                  errorFile_);
  game_ = &game;
  const auto born = SteadyClock::now();
  deadline_ = after(endsInLaunch ? launchPart * launchTime_ : kPatience);
  inFlight_ = {};

  std::optional<std::string> answer;
  // No answer means that the real deadline passed or the process ended; an answer other than `ok`
  // comes from a game that could still reply.
  if (!ask("until HomeScene 60", &answer)) {
    ++report_.killsBeforeHome;
    if (!endsInLaunch) fail(life, "the home screen did not show within a minute");
  } else if (!answer->starts_with("ok")) {
    fail(life, "the home screen did not show: " + *answer);
  } else {
    launchTime_ = std::chrono::duration<double>(SteadyClock::now() - born).count();
    if (!endsInLaunch) deadline_ = after(playTime);
    if (checkHome(life)) play(life);
  }
  // Asked before `kill`, which sets the same flag and would make every life look like a crash.
  if (game.hasEnded()) {
    // Its last words are at the end of the shared file.
    const std::string errors = readFile(errorFile_).value_or("");
    fail(life,
         "the game ended by itself: " + errors.substr(errors.size() - std::min<size_t>(errors.size(), 2000)));
  }
  game.kill();
  game_ = nullptr;
  ++report_.kills;
}

void KillSoak::play(int life) {
  for (std::optional<std::string> answer;;) {
    // Set before the first command goes out, so that a kill at any point of the move is judged by
    // what the move may touch.
    inFlight_ = pickMove();
    for (const std::string& command : inFlight_.commands) {
      if (!ask(command, &answer)) return;
      if (!answer->starts_with("ok")) break;
    }
    ++report_.moves;
    if (!checkpoint(life)) return;
  }
}

bool KillSoak::ask(const std::string& command, std::optional<std::string>* answer) {
  // Added before asking, because a game killed during the command may have used part of that time.
  gameTime_ += longestGameTime(command);
  auto reply = game_->ask(command, deadline_);
  const bool isAlive = reply.has_value();
  if (answer) *answer = std::move(reply);
  return isAlive;
}

bool KillSoak::checkHome(int life) {
  std::optional<std::string> tree;
  if (!ask("tree", &tree)) return false;
  onScreen_ = seatLevelsOnScreen(parseJson(tree->substr(3)));

  // The game shows the board that it saved: new guns may have landed since, but none of the old has moved.
  if (settled_) {
    for (const auto& [seatId, level] : settled_->seatLevels()) {
      // Seat 3 at level 5 in the save must be seat 3 at level 5 here; a gun on a seat that was
      // empty passes.
      if (onScreen_.contains(seatId) && onScreen_[seatId] == level) continue;
      fail(life, fmt::format("the saved board {} came back as {}", describe(settled_->seatLevels()),
                             describe(onScreen_)));
      break;
    }
  }
  // Once logged in, the game shows the balance that the server kept.
  if (balance_) {
    const std::string expected = getCurrencyStr(*balance_);
    std::string shown = balanceOnScreen(parseJson(tree->substr(3)));
    if (shown != expected) {
      // The login's reply may still be on its way, so a differing balance gets one more look.
      if (!ask(kLogin) || !ask("tree", &tree)) return false;
      shown = balanceOnScreen(parseJson(tree->substr(3)));
    }
    if (shown != expected)
      fail(life, fmt::format("the server keeps {}, and the game shows {}", expected, shown));
  }
  // True from the first publication on. The home screen must then wait for the newest version, not
  // just for some update.
  if (published_ > launch::kPackageResVersion) {
    try {
      if (check_.installedHotUpdate() == published_) {
        ++report_.hotUpdatesInstalled;
      } else {
        fail(life, fmt::format("the home screen showed before hot update {} was installed", published_));
      }
    } catch (const std::runtime_error& error) {
      fail(life, error.what());
    }
  }
  return true;
}

bool KillSoak::checkpoint(int life) {
  for (int look = 1;; ++look) {
    std::optional<std::string> tree;
    if (!ask("tree", &tree)) return false;
    onScreen_ = seatLevelsOnScreen(parseJson(tree->substr(3)));
    const auto board = check_.board();
    const SeatLevels saved = board ? board->seatLevels() : SeatLevels{};
    // Without a save, `saved` is empty and would match an empty screen, hence the test for
    // `board`. From here on the move counts as kept: the save becomes the reference and nothing is
    // in flight.
    if (board && saved == onScreen_) {
      settled_ = board;
      inFlight_ = {};
      ++report_.checkpoints;
      return true;
    }
    if (look == 2) {
      fail(life, fmt::format("after a move the save holds {} while the screen shows {}", describe(saved),
                             describe(onScreen_)));
      return true;
    }
    if (!ask(kSecondLook)) return false;
  }
}

void KillSoak::checkAfterKill(int life) {
  for (const std::string& save : check_.unreadableSaves()) fail(life, "a save does not read: " + save);

  const auto board = check_.board();
  if (!board) {
    if (settled_) fail(life, "the board's save has gone");
  } else {
    for (const std::string& fault : board->faults()) fail(life, "the saved board is unsound: " + fault);
  }
  if (board && settled_) {
    const auto lost = [&](const std::string& what) {
      fail(life, fmt::format("{}: the save holds {} after a checkpoint of {}", what,
                             describe(board->seatLevels()), describe(settled_->seatLevels())));
    };
    // A last id of 38 after a checkpoint at 40 means that the save went back in time.
    if (board->lastGunId < settled_->lastGunId) lost("guns made before the checkpoint are gone");
    for (const GunData& gun : board->guns) {
      const GunData* before = findGun(*settled_, gun.id);
      // With 40 as the checkpoint's last id, gun 39 had been made by then. If it was not on that
      // board it had been used up; a changed level under an old id counts as the same fault.
      if (gun.id <= settled_->lastGunId && (!before || before->level != gun.level)) {
        lost(fmt::format("gun {} had gone by the checkpoint, and is back", gun.id));
      }
    }
    int taken = 0;
    // Guns may go or move only as far as the move in flight allows. After a drag from seat 3 to 7,
    // two may be gone, or those two may have changed seats, but the gun on seat 5 may not turn up
    // on another.
    for (const GunData& gun : settled_->guns) {
      const GunData* after = findGun(*board, gun.id);
      if (!after) {
        ++taken;
      } else if (after->seatId != gun.seatId && !std::ranges::count(inFlight_.seats, gun.seatId)) {
        lost(fmt::format("gun {} moved from seat {} to {}", gun.id, gun.seatId, after->seatId));
      }
    }
    if (taken > inFlight_.consumes) lost(fmt::format("{} guns are gone", taken));
  }
  // The disk is now the reference for the next life, whose `checkHome` expects this board, the
  // interrupted move included if it was saved.
  if (board) settled_ = board;

  try {
    if (const auto balances = check_.serverBalances()) {
      if (balances->amount < 0 || balances->diamond < 0 || balances->amount > balances->received) {
        fail(life,
             fmt::format("the server's balances don't add up: {} fen and {} diamonds of {} fen received",
                         balances->amount, balances->diamond, balances->received));
      }
      if (balances->received < received_) {
        fail(life, fmt::format("the server had paid {} fen, and now only {}", received_, balances->received));
      }
      received_ = report_.fenReceived = balances->received;
      balance_ = balances->amount;
      // The game only ever learns of money from the server's replies, which follow their commits.
      const auto user = check_.save("gp_udpdenv.data");
      const auto known = user ? JsonView(*user)["kUserData"]["rdTotal"].as<int64_t>() : std::nullopt;
      if (known && *known > received_) {
        fail(life, fmt::format("the game knows of {} fen received, the server of {}", *known, received_));
      }
    }
  } catch (const std::exception& error) {
    fail(life, std::string("the server's accounts: ") + error.what());
  }

  try {
    if (const int64_t installed = check_.installedHotUpdate(); installed > 0) {
      const auto mark = readFile(check_.gameFolder() / "viduva" / kHotUpdateMark);
      // A missing mark compares unequal as well, though `installedHotUpdate` passes over listed
      // files that are absent.
      if (mark != std::to_string(installed)) fail(life, fmt::format("hot update {} is not whole", installed));
    }
  } catch (const std::runtime_error& error) {
    fail(life, error.what());
  }
}

void KillSoak::publishHotUpdate() {
  ++published_;
  // `sg::` is needed, as the member of the same name hides the free function.
  sg::publishHotUpdate(dataFolder_, settings_, gameTime_, published_,
                       hotUpdateFiles(published_, kHotUpdateParts, random_));
  ++report_.hotUpdatesPublished;
}

KillSoak::Move KillSoak::pickMove() {
  // Of 13.5 in all, buying and dragging get 4 each, about 30 %, and going to the background 0.5,
  // about 4 %.
  const double weights[] = {4, 4, 2, 1, 0.5, 2};
  switch (random_.weighted(weights).value_or(0)) {
    case 0: return {.commands = {"tap btn_buy", kSettle}};
    case 1: {
      // Mostly a merge, when the board has a pair.
      std::vector<std::pair<int, int>> pairs;
      for (const auto& [seatId, level] : onScreen_) {
        for (const auto& [otherId, otherLevel] : onScreen_) {
          // Each pair enters both ways round: equal levels on seats 2 and 5 give (2, 5) and (5,
          // 2).
          if (seatId != otherId && level == otherLevel) pairs.emplace_back(seatId, otherId);
        }
      }
      auto [from, to] = std::pair(static_cast<int>(random_.integer(1, kSeatCount)),
                                  static_cast<int>(random_.integer(1, kSeatCount)));
      // Otherwise the two random seats stand, which may be empty, unlike or the same one.
      if (!pairs.empty() && random_.chance(0.7)) {
        std::tie(from, to) =
            pairs[static_cast<size_t>(random_.integer(0, static_cast<int64_t>(pairs.size()) - 1))];
      }
      return {.commands = {fmt::format("drag seat{} seat{}", from, to), kMergeSettle},
              .seats = {from, to},
              .consumes = 2};
    }
    case 2: return {.commands = {fmt::format("wait {:.2f}", random_.real(0.2, 3))}};
    case 3: return {.commands = {"back", kSettle}};
    case 4: return {.commands = {fmt::format("background {}", random_.integer(1, 30)), kSettle}};
    // If the first tap is refused, `play` drops the rest of the list.
    default:
      // The welcome packet, or any envelope that has opened: watch its video and take the money.
      return {.commands = {"tap btnOpen", "until SelfADAlertLayer/btnClose 40",
                           "tap SelfADAlertLayer/btnClose", "until nodeOpened/btnOK 5",
                           "tap nodeOpened/btnOK", kSettle}};
  }
}

void KillSoak::fail(int life, const std::string& what) {
  report_.failures.push_back(fmt::format("start {}: {}", life, what));
}

}  // namespace sg
