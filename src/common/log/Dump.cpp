/*
 * Shows JSON values as text in two forms and reads one of them back. `dumpLines` builds an
 * indented tree for a person, in which repeated or deeply nested tables are cut short. `tostring`
 * writes the whole value as a table literal, and `readTableLiteral` parses such a literal by
 * eating it from the front. `literal` and `LiteralReader` must change together, since they share
 * the bracketed keys, the comma after each entry and the hexadecimal form of `status`.
 */
#include "common/log/Dump.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"

namespace sg {
namespace {

bool isTable(JsonView value) {
  return value.isObject() || value.isList();
}

std::string plainText(JsonView value) {
  return value.present() ? toJsonText(value.copy()) : "nil";
}

/// A list's items under their positions, or an object's members under their quoted names, in order.
std::vector<std::pair<std::string, JsonView>> entriesOf(JsonView table) {
  std::vector<std::pair<std::string, JsonView>> entries;
  // The size is taken before the entry is added, so positions start at 1.
  for (const JsonView item : table.items()) entries.emplace_back(std::to_string(entries.size() + 1), item);
  for (const auto& [name, member] : table.members()) entries.emplace_back('"' + name + '"', member);
  return entries;
}

// Collects the lines of one dump; `add` and `addEntries` call each other down the tree. `shown`
// holds the JSON text of the tables met so far and must live as long as the dump.
struct TreeWriter {
  size_t nesting;
  std::vector<std::string> lines;
  std::set<std::string> shown;

  void add(JsonView value, const std::string& name, size_t nameWidth, size_t depth) {
    const std::string indent = "- " + std::string(4 * depth, ' ');
    // `nameWidth` must be at least the name's size, or the unsigned subtraction wraps to a huge
    // count. Beside the name "bcd" in its quotes, "a" gets two spaces.
    const std::string alignedName = name + std::string(nameWidth - name.size(), ' ');
    if (!isTable(value)) {
      // A text is quoted as it stands, for a person to read.
      const std::string shownValue = value.isText() ? '"' + value.text() + '"' : plainText(value);
      lines.push_back(indent + alignedName + " = " + shownValue);
    } else if (!shown.insert(plainText(value)).second) {
      lines.push_back(indent + alignedName + " = *REF*");
    } else if (depth >= nesting) {
      // With a `nesting` of 1 the outermost table, at depth 0, is opened and the tables inside it
      // end here.
      lines.push_back(indent + name + " = *MAX NESTING*");
    } else {
      lines.push_back(indent + name + " = {");
      addEntries(value, depth + 1);
      lines.push_back(indent + "}");
    }
  }

  void addEntries(JsonView table, size_t depth) {
    const auto entries = entriesOf(table);
    size_t widest = 0;
    // The widest name has to be known before the first line is written, hence two passes.
    for (const auto& [name, value] : entries) widest = std::max(widest, name.size());
    for (const auto& [name, value] : entries) add(value, name, widest, depth);
  }
};

/// In double quotes, with a backslash before each double quote inside and nothing else escaped.
std::string inQuotes(std::string_view text) {
  std::string result = "\"";
  for (const char c : text) {
    if (c == '"') result += '\\';
    result += c;
  }
  return result + '"';
}

// `indent` is that of the line on which the value starts: entries go one tab deeper and the
// closing brace returns to it. The first line gets no indent, as it follows a key.
std::string literal(JsonView value, const std::string& indent) {
  if (value.isText()) return inQuotes(value.text());
  if (!isTable(value)) return plainText(value);
  std::string text = "{\n";
  size_t position = 0;
  for (const JsonView item : value.items()) {
    text += fmt::format("{}\t[{}] = {},\n", indent, ++position, literal(item, indent + '\t'));
  }
  for (const auto& [name, member] : value.members()) {
    // A numeric `status` is written in hexadecimal, so 255 becomes 0xFF; a `status` of another
    // kind takes the usual path.
    const bool isStatusBits = name == "status" && member.copy().is_number();
    text += fmt::format(
        "{}\t[{}] = {},\n", indent, inQuotes(name),
        isStatusBits ? fmt::format("0x{:X}", member.get<int64_t>()) : literal(member, indent + '\t'));
  }
  return text + indent + "}";
}

/// Reads what `literal` writes. A table whose keys are 1 to n in order is a list; any other an object.
class LiteralReader {
 public:
  explicit LiteralReader(std::string_view text) : rest_(text) {}

  std::optional<Json> readTable() {
    auto table = take('{') ? tableAfterBrace(1) : std::nullopt;
    skipSpace();
    // Anything but white space after the closing brace makes the whole text invalid.
    return rest_.empty() ? table : std::nullopt;
  }

 private:
  /// Deep enough for any saved table, and short of what would use up the stack.
  static constexpr int kMaxDepth = 64;

  std::optional<Json> tableAfterBrace(int depth) {
    if (depth > kMaxDepth) return std::nullopt;
    // Entries are gathered first because a late key can still turn a list into an object.
    std::vector<std::pair<std::string, Json>> entries;
    bool isList = true;
    while (!take('}')) {
      if (!take('[')) return std::nullopt;
      auto key = value(depth);
      if (!key || !take(']') || !take('=')) return std::nullopt;
      auto item = value(depth);
      // Unlike in the hot-update lists, the comma is required after the last entry too.
      if (!item || !take(',')) return std::nullopt;
      const std::string name = key->is_string() ? key->get<std::string>() : toJsonText(*key);
      // Keys 1, 2 keep this true, while 1, 3 or 2, 1 make an object with those numbers as names.
      // With no entries it stays true, so an empty table reads as an empty list.
      isList = isList && key->is_number_integer() && key->get<int64_t>() == std::ssize(entries) + 1;
      entries.emplace_back(name, std::move(*item));
    }
    Json table = isList ? Json::array() : Json::object();
    for (auto& [name, item] : entries) {
      if (isList) {
        table.push_back(std::move(item));
      } else {
        // When a key is repeated, its last value stays.
        table[name] = std::move(item);
      }
    }
    return table;
  }

  std::optional<Json> value(int depth) {
    if (take('{')) return tableAfterBrace(depth + 1);
    if (take('"')) return text();
    for (const auto& [word, json] :
         {std::pair{"true", Json(true)}, {"false", Json(false)}, {"nil", Json()}}) {
      // The failed `take` calls above have already skipped the white space, so the word can be
      // compared directly.
      if (rest_.starts_with(word)) {
        rest_.remove_prefix(std::string_view(word).size());
        return json;
      }
    }
    // Keys are read here too, so "]" has to end a number as well as a comma or brace.
    const std::string_view number = rest_.substr(0, rest_.find_first_of(",]} \t\r\n"));
    rest_.remove_prefix(number.size());
    if (number.starts_with("0x")) {
      int64_t bits = 0;
      const std::string_view digits = number.substr(2);
      // `from_chars` doesn't accept the 0x prefix, so it is cut off first. Leftover characters or
      // a number beyond 64 bits give nothing.
      const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16);
      if (fault != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
      return Json(bits);
    }
    // Whole numbers are tried first so that they stay integers, which the list check on keys
    // depends on.
    if (const auto whole = parseInteger(number)) return Json(*whole);
    if (const auto real = parseNumber(number)) return Json(*real);
    return std::nullopt;
  }

  std::optional<Json> text() {
    std::string result;
    while (!rest_.empty() && rest_.front() != '"') {
      // Drops the backslash and takes the next character as it stands, so an escaped quote doesn't
      // end the text.
      if (rest_.front() == '\\') rest_.remove_prefix(1);
      if (rest_.empty()) return std::nullopt;
      result += rest_.front();
      rest_.remove_prefix(1);
    }
    if (!take('"')) return std::nullopt;
    return Json(std::move(result));
  }

  bool take(char token) {
    skipSpace();
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // `find_first_not_of` gives `npos` when only white space is left, and removing more than the
  // size would be undefined, hence the minimum.
  void skipSpace() { rest_.remove_prefix(std::min(rest_.size(), rest_.find_first_not_of(" \t\r\n"))); }

  std::string_view rest_;
};

}  // namespace

std::vector<std::string> dumpLines(JsonView value, std::string_view description, int nesting,
                                   const CallSite& from) {
  // A negative `nesting` becomes a huge unsigned number and so sets no limit in practice. The
  // caller's place is the first line.
  TreeWriter tree{.nesting = static_cast<size_t>(nesting),
                  .lines = {fmt::format("dump from: {}:{}", from.file, from.line)}};
  const std::string name = fmt::format("\"{}\"", description);
  tree.add(value, name, name.size(), 0);
  // A member isn't moved out on return by itself; without `std::move` the lines would be copied.
  return std::move(tree.lines);
}

std::string tostring(JsonView value) {
  // Only an outermost text goes without quotes; inside a table `literal` quotes it.
  return value.isText() ? value.text() : literal(value, "");
}

// Accepts only a table at the top, so a lone text or number from `tostring` doesn't read back.
std::optional<Json> readTableLiteral(std::string_view text) {
  return LiteralReader(text).readTable();
}

}  // namespace sg
