#include "app/views/test/TestTableDump.h"

#include <algorithm>
#include <cstdint>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace sg {
namespace {

constexpr std::string_view kIndent = "    ";

/// A list position or an object's name.
using Key = std::variant<int64_t, std::string>;

std::string bare(const Key& key) {
  return std::holds_alternative<int64_t>(key) ? std::to_string(std::get<int64_t>(key))
                                              : std::get<std::string>(key);
}

std::string written(const Key& key) {
  return std::holds_alternative<int64_t>(key) ? bare(key) : fmt::format("\"{}\"", std::get<std::string>(key));
}

std::string written(const Json& value) {
  if (value.is_null()) return "nil";
  if (value.is_string()) return fmt::format("\"{}\"", value.get_ref<const std::string&>());
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  if (value.is_number_integer()) return toJsonText(value);
  return fmt::format("{}", value.get<double>());
}

/// Two positions by value, anything else by its text.
bool keyLess(const Key& a, const Key& b) {
  if (std::holds_alternative<int64_t>(a) && std::holds_alternative<int64_t>(b))
    return std::get<int64_t>(a) < std::get<int64_t>(b);
  return bare(a) < bare(b);
}

void write(std::string& text, const Json& value, const Key& key, int depth, size_t keyWidth) {
  std::string indent;
  for (int i = 0; i < depth; ++i) indent += kIndent;
  const std::string shownKey = written(key);
  if (!value.is_structured()) {
    const size_t padding = std::max(keyWidth, shownKey.size()) - shownKey.size();
    text += fmt::format("\n{}{}{} = {}", indent, shownKey, std::string(padding, ' '), written(value));
    return;
  }

  std::vector<std::pair<Key, const Json*>> entries;
  if (value.is_array()) {
    for (size_t i = 0; i < value.size(); ++i) entries.emplace_back(static_cast<int64_t>(i + 1), &value[i]);
  } else {
    for (const auto& [name, member] : value.items()) entries.emplace_back(name, &member);
  }
  std::ranges::sort(entries, keyLess, &std::pair<Key, const Json*>::first);
  size_t width = 0;
  for (const auto& entry : entries) width = std::max(width, written(entry.first).size());

  text += fmt::format("\n{}{} = {{", indent, shownKey);
  for (const auto& [entryKey, member] : entries) write(text, *member, entryKey, depth + 1, width);
  text += fmt::format("\n{}}}", indent);
}

}  // namespace

std::string dumpTable(const Json& value, std::optional<std::string_view> name) {
  std::string text;
  write(text, value, std::string(name.value_or("<var>")), 0, 0);
  return text;
}

}  // namespace sg
