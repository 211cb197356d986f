#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sg::tools {

/// The non-empty pieces of a text between any of the separators.
std::vector<std::string> splitWords(std::string_view text, std::string_view separators = " \t\r\n");

/// The number that the whole text spells.
std::optional<double> toNumber(std::string_view text);

/// A number rounded to four decimals; a whole one has no point.
std::string toText(double number);

}  // namespace sg::tools
