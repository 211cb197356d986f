/*
 * Reads one line of the driver's language, finds its command in a table, checks the number of
 * words and calls the Driver or the screen queries. Failures travel as exceptions up to
 * `runCommand`, which turns them into an error answer, so a bad line does not end the session.
 */
#include "driver/Commands.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "driver/Driver.h"
#include "driver/Screen.h"
#include "engine/base/Strings.h"

namespace sg::tools {
namespace {

// A leap year of days, in seconds, which bounds the number of frames that one command can ask for.
constexpr double kLongestWait = 366 * 86400;

/// What follows a command's name.
struct Arguments {
  // The rest of the line with its inner spaces kept, for commands that take free text.
  std::string text;
  // The same text cut at spaces, without empty pieces.
  std::vector<std::string> words;

  // The index must lie within the words that the command's `fewestWords` guarantees, or be checked
  // by the command first.
  double number(size_t index) const {
    const auto number = parseNumber(words.at(index));
    if (!number) throw DriverError(words[index] + " is not a number");
    return *number;
  }

  double seconds(size_t index) const {
    const auto number = parseNumber(words.at(index));
    if (!number || *number < 0 || *number > kLongestWait)
      throw DriverError(words[index] + " is not a time in seconds");
    return *number;
  }
};

/// The keys that a script can press in a field, by the names it gives them.
constexpr std::pair<std::string_view, Key> kKeys[] = {{"backspace", Key::kBackspace},
                                                      {"delete", Key::kDelete},
                                                      {"enter", Key::kEnter},
                                                      {"left", Key::kLeft},
                                                      {"right", Key::kRight}};

Key keyNamed(std::string_view name) {
  const auto* key = std::ranges::find(kKeys, name, &std::pair<std::string_view, Key>::first);
  if (key == std::end(kKeys)) throw DriverError(fmt::format("there is no key \"{}\"", name));
  return key->second;
}

// One row of the table. Exactly one of `act` and `answer` is set: `act` gets the arguments and is
// answered with a bare "ok", while `answer` takes none and returns the JSON to send.
struct Command {
  std::string_view usage;
  size_t fewestWords;
  size_t mostWords;
  void (*act)(Driver&, const Arguments&) = nullptr;
  Json (*answer)(Driver&) = nullptr;

  // The first word of the usage is also what a script types, so the two cannot differ. Without a
  // space, as in "back", the whole usage is the name.
  std::string_view name() const { return usage.substr(0, usage.find(' ')); }
};

// For commands whose text may hold any number of words.
constexpr size_t kRestOfLine = std::string::npos;

constexpr Command kCommands[] = {
    {"wait SECONDS", 1, 1, [](Driver& driver, const Arguments& args) { driver.wait(args.seconds(0)); }},
    {"until TARGET [SECONDS]", 1, 2,
     [](Driver& driver, const Arguments& args) {
       // The time is optional, so the count is checked before the second word is read.
       driver.until(args.words[0], args.words.size() == 2 ? args.seconds(1) : Driver::kPatience);
     }},
    {"tap TARGET", 1, 1, [](Driver& driver, const Arguments& args) { driver.tap(args.words[0]); }},
    {"drag TARGET TARGET", 2, 2,
     [](Driver& driver, const Arguments& args) { driver.drag(args.words[0], args.words[1]); }},
    {"type TEXT", 1, kRestOfLine, [](Driver& driver, const Arguments& args) { driver.type(args.text); }},
    {"key backspace|delete|enter|left|right", 1, 1,
     [](Driver& driver, const Arguments& args) { driver.key(keyNamed(args.words[0])); }},
    {"back", 0, 0, [](Driver& driver, const Arguments&) { driver.back(); }},
    {"accelerate X Y Z", 3, 3,
     [](Driver& driver, const Arguments& args) {
       driver.accelerate(args.number(0), args.number(1), args.number(2));
     }},
    {"background SECONDS", 1, 1,
     [](Driver& driver, const Arguments& args) { driver.background(args.seconds(0)); }},
    {"shot FILE.png", 1, kRestOfLine, [](Driver& driver, const Arguments& args) { driver.shot(args.text); }},
    {"texts", 0, 0, nullptr, [](Driver&) { return Json(screen::texts()); }},
    {"tree", 0, 0, nullptr, [](Driver&) { return screen::tree(); }},
    {"stats", 0, 0, nullptr, [](Driver& driver) { return driver.stats(); }},
};

// For "until door 5" the name is "until", the text "door 5" and the words "door" and "5", which
// fit its limits of 1 and 2.
std::string carryOut(Driver& driver, std::string_view line) {
  const std::string_view name = line.substr(0, line.find(' '));
  const auto* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw DriverError(fmt::format("there is no command \"{}\"", name));

  Arguments args{.text = std::string(trim(line.substr(name.size())))};
  args.words = split(args.text, " ");
  // Several spaces in a row leave empty pieces, which would otherwise count as words.
  std::erase(args.words, "");
  if (args.words.size() < command->fewestWords || args.words.size() > command->mostWords) {
    throw DriverError(fmt::format("usage: {}", command->usage));
  }

  // Checked after the syntax, so a mistyped line is reported as such even when the game is over.
  if (!driver.isRunning()) throw DriverError("the game has ended");
  if (command->answer) return "ok " + toJsonText(command->answer(driver));
  command->act(driver, args);
  return "ok";
}

}  // namespace

std::string runCommand(Driver& driver, std::string_view line) {
  line = trim(line);
  // Blank lines and comments are answered too, so a script can count on one answer for each line.
  if (line.empty() || line.starts_with('#')) return "ok";
  try {
    return carryOut(driver, line);
  } catch (const std::exception& error) {
    // An answer must stay on one line, and a message may hold several.
    return "error " + replaceAll(error.what(), "\n", " ");
  }
}

}  // namespace sg::tools
