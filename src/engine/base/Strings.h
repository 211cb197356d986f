#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sg {

/// The fields between separators. Empty fields are kept, and a text without a separator is one field.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& fields, std::string_view separator);

/// Without the ASCII white space at both ends.
std::string_view trim(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

/// The number that the whole text spells, white space around it allowed.
std::optional<int64_t> parseInteger(std::string_view text);
/// The same for a finite decimal number.
std::optional<double> parseNumber(std::string_view text);

/// Whether the text is "http://" or "https://" and a host, with no white space or control character anywhere.
bool isWebAddress(std::string_view text);

/// Form encoding: letters, digits and "._-*" stay, a space becomes "+", any other byte "%XX".
std::string urlEncode(std::string_view text);
/// For an address's path: letters, digits, "-._~" and the "/" between folders stay, any other byte "%XX".
std::string urlEncodePath(std::string_view path);
/// Turns each "%XX" back into its byte, and nothing else.
std::string urlDecode(std::string_view text);

}  // namespace sg
