#include "common/log/Dump.h"

#include <algorithm>
#include <set>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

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
  for (const JsonView item : table.items()) entries.emplace_back(std::to_string(entries.size() + 1), item);
  for (const auto& [name, member] : table.members()) entries.emplace_back('"' + name + '"', member);
  return entries;
}

struct TreeWriter {
  size_t nesting;
  std::vector<std::string> lines;
  std::set<std::string> shown;

  void add(JsonView value, const std::string& name, size_t nameWidth, size_t depth) {
    const std::string indent = "- " + std::string(4 * depth, ' ');
    const std::string alignedName = name + std::string(nameWidth - name.size(), ' ');
    if (!isTable(value)) {
      lines.push_back(indent + alignedName + " = " + plainText(value));
    } else if (!shown.insert(plainText(value)).second) {
      lines.push_back(indent + alignedName + " = *REF*");
    } else if (depth >= nesting) {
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
    for (const auto& [name, value] : entries) widest = std::max(widest, name.size());
    for (const auto& [name, value] : entries) add(value, name, widest, depth);
  }
};

std::string literal(JsonView value, const std::string& indent) {
  if (!isTable(value)) return plainText(value);
  std::string text = "{\n";
  for (const auto& [name, member] : entriesOf(value)) {
    const bool isStatusBits = name == "\"status\"" && member.copy().is_number();
    text += fmt::format(
        "{}\t[{}] = {},\n", indent, name,
        isStatusBits ? fmt::format("0x{:X}", member.get<int64_t>()) : literal(member, indent + '\t'));
  }
  return text + indent + "}";
}

}  // namespace

std::vector<std::string> dumpLines(JsonView value, std::string_view description, int nesting,
                                   const CallSite& from) {
  TreeWriter tree{.nesting = static_cast<size_t>(nesting),
                  .lines = {fmt::format("dump from: {}:{}", from.file, from.line)}};
  const std::string name = fmt::format("\"{}\"", description);
  tree.add(value, name, name.size(), 0);
  return std::move(tree.lines);
}

std::string tostring(JsonView value) {
  return value.isText() ? value.text() : literal(value, "");
}

}  // namespace sg
