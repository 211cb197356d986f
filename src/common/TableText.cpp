/*
 * Reads table texts into JSON and writes JSON back as table text. `TableReader` is a recursive
 * descent parser: `table` and `value` call each other, and every step removes what it has read
 * from the front of `rest_`. A step that fails returns nothing, and that passes up to `readAll`,
 * so no partial table gets out. `render` is the writing side.
 */
#include "common/TableText.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"

namespace sg {
namespace {

/// A list needs three levels; the limit keeps a hostile text from using up the stack.
constexpr int kMaxDepth = 32;

class TableReader {
 public:
  explicit TableReader(std::string_view text) : rest_(text) {}

  // Takes "local x = {...}" with or without a closing "return x", and also "return {...}" or a
  // lone "{...}". A closing name must match the opening one, and only white space may follow.
  std::optional<Json> readAll() {
    std::string_view tableName;
    if (const std::string_view opening = name(); opening == "local") {
      tableName = name();
      if (tableName.empty() || !take('=')) return std::nullopt;
    } else if (!opening.empty() && opening != "return") {
      return std::nullopt;
    }
    auto result = take('{') ? table(1) : std::nullopt;
    if (const std::string_view closing = name(); !closing.empty()) {
      if (closing != "return" || tableName.empty() || name() != tableName) return std::nullopt;
    }
    return trim(rest_).empty() ? result : std::nullopt;
  }

 private:
  /// What follows an opening brace.
  std::optional<Json> table(int depth) {
    if (depth > kMaxDepth) return std::nullopt;
    Json named = Json::object();
    Json bare = Json::array();
    while (!take('}')) {
      const std::string key(name());
      // A bare word such as true is read as a key and fails here for want of "=".
      if (!key.empty() && !take('=')) return std::nullopt;
      auto item = value(depth);
      // The comma is optional before the closing brace. `take` has already skipped the white
      // space, so `rest_` can be checked directly.
      if (!item || (!take(',') && !rest_.starts_with('}'))) return std::nullopt;
      (key.empty() ? bare.emplace_back() : named[key]) = std::move(*item);
    }
    if (named.empty()) return std::optional<Json>(std::in_place, std::move(bare));
    // In a mixed table the bare items get their positions from 1 as names: {a = "x", "y"} becomes
    // "a": "x" and "1": "y".
    for (size_t i = 0; i < bare.size(); ++i) named[std::to_string(i + 1)] = std::move(bare[i]);
    return std::optional<Json>(std::in_place, std::move(named));
  }

  std::optional<Json> value(int depth) {
    if (take('{')) return table(depth + 1);
    if (take('"')) {
      // Stops at a backslash as well as a quote, so a text with an escape fails the next check
      // instead of being misread.
      const std::string_view text = cut(rest_.find_first_of("\"\\"));
      if (!take('"')) return std::nullopt;
      return Json(text);
    }
    const auto number = parseNumber(cut(rest_.find_first_not_of("-.0123456789")));
    if (!number) return std::nullopt;
    return Json(*number);
  }

  /// Empty when no name comes next.
  std::string_view name() {
    skipSpace();
    // A leading digit means a number, which is left in place for `value` to read.
    if (rest_.empty() || std::isdigit(static_cast<unsigned char>(rest_.front()))) return {};
    const auto end =
        std::ranges::find_if_not(rest_, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    return cut(end - rest_.begin());
  }

  bool take(char token) {
    skipSpace();
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  void skipSpace() { cut(rest_.find_first_not_of(" \t\r\n")); }

  std::string_view cut(size_t size) {
    // `substr` clamps the size, so callers may pass the `npos` of a failed search to take all that
    // is left.
    const std::string_view front = rest_.substr(0, size);
    rest_.remove_prefix(front.size());
    return front;
  }

  std::string_view rest_;
};

std::string render(const Json& table, TableNumbers numbers) {
  std::string text = "{";
  for (const auto& item : table.items()) {
    const Json& value = item.value();
    // List positions and integer names are written without a key; the order alone carries them.
    const std::string key = parseInteger(item.key()) ? "" : item.key() + " = ";
    if (value.is_structured()) {
      text += fmt::format("\n{}{},", key, render(value, numbers));
    } else if (value.is_string()) {
      text += fmt::format("\n\t{}\"{}\",", key, value.get<std::string>());
    } else if (value.is_number() && numbers == TableNumbers::Keep) {
      // Other kinds, such as booleans and null, match no branch and are dropped, as numbers are
      // under `LeaveOut`.
      text += fmt::format("\n\t{}{},", key, toJsonText(value));
    }
  }
  return text + "\n}";
}

}  // namespace

std::optional<Json> parseTableText(std::string_view text) {
  return TableReader(text).readAll();
}

std::string tableToString(const Json& table, std::string_view name, TableNumbers numbers) {
  // `name` must be one that the reader's `name` accepts, with no leading digit, or the text won't
  // parse again.
  return fmt::format("local {0} = {1}\nreturn {0}", name, render(table, numbers));
}

}  // namespace sg
