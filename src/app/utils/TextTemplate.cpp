/*
 * Fills placeholders in text and translates between plain characters and markup entities. The
 * replacing functions make one pass from left to right and don't look again at what they have
 * written, so an inserted value or a decoded character can't start a new match. Both directions of
 * the markup share one table.
 */
#include "app/utils/TextTemplate.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/base/Console.h"

namespace sg {
namespace {

struct Entity {
  char character;
  std::string_view spelling;
};

// No spelling begins another, so the order of the entries doesn't matter.
constexpr std::array kEntities{Entity{'<', "&lt;"}, Entity{'>', "&gt;"}, Entity{'&', "&amp;"}};

/// The entity that `text` begins with, or none.
const Entity* findEntity(std::string_view text) {
  const auto* entity =
      std::ranges::find_if(kEntities, [text](const Entity& each) { return text.starts_with(each.spelling); });
  return entity == kEntities.end() ? nullptr : entity;
}

}  // namespace

std::optional<std::string> replaceStr(const std::optional<std::string>& text, const TextParams& params) {
  if (!text) {
    // On the console in every build, as the alert manager says it of a row that its table lacks.
    printConsole(stdout, "ERROR not found alert config\n");
    return std::nullopt;
  }
  return convertFormatTxt(*text, params);
}

std::string convertFormatTxt(std::string_view text, const TextParams& params) {
  std::string filled;
  while (!text.empty()) {
    const size_t end = text.front() == '#' ? text.find('#', 1) : std::string_view::npos;
    const auto param = end == std::string_view::npos ? params.end() : params.find(text.substr(1, end - 1));
    if (param == params.end()) {
      // Only one character goes, so that the closing # of an unknown name can still open the next
      // one: in "#a#b#" with a value for b alone, "#a" stays and "#b#" is replaced.
      filled += text.front();
      text.remove_prefix(1);
    } else {
      filled += param->second;
      text.remove_prefix(end + 1);
    }
  }
  return filled;
}

std::string escapeMarkup(std::string_view text) {
  std::string escaped;
  for (const char character : text) {
    const auto* entity = std::ranges::find(kEntities, character, &Entity::character);
    escaped += entity == kEntities.end() ? std::string_view(&character, 1) : entity->spelling;
  }
  return escaped;
}

std::string unescapeMarkup(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    // "&amp;lt;" becomes "&lt;" and not "<", so text from `escapeMarkup` comes back as it was.
    const Entity* entity = findEntity(text);
    plain += entity ? entity->character : text.front();
    text.remove_prefix(entity ? entity->spelling.size() : 1);
  }
  return plain;
}

size_t markupEntityLength(std::string_view text) {
  const Entity* entity = findEntity(text);
  return entity ? entity->spelling.size() : 0;
}

}  // namespace sg
