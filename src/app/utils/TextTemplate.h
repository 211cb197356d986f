#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sg {

/// Values by placeholder name.
using TextParams = std::map<std::string, std::string, std::less<>>;

/// Replaces each "#name#" that has a value. Other placeholders stay as written, and values are never
/// searched.
std::string convertFormatTxt(std::string_view text, const TextParams& params);

/// `convertFormatTxt` of a text that may be missing, as the alert and toast tables give it: a missing one is
/// reported and gives none.
std::optional<std::string> replaceStr(const std::optional<std::string>& text, const TextParams& params);

/// Makes outside text, such as a player's name, show literally inside rich-text markup.
std::string escapeMarkup(std::string_view text);
std::string unescapeMarkup(std::string_view text);
/// How long the escaped character that `text` begins with is, such as 4 for "&lt;"; 0 when it is none.
size_t markupEntityLength(std::string_view text);

}  // namespace sg
