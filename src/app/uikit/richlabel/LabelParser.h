#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace sg {

/// The tag that plain text gets: a `div` wraps between any two characters, a `div1` run is one cheap node.
enum class RichLayoutType { kDiv = 1, kDiv1 = 2 };

/// One run of text or one picture, with the attributes of its own tag only: nothing is inherited.
struct MarkupElement {
  std::string labelname;
  std::string content;
  std::map<std::string, std::string, std::less<>> attributes;
  /// The attributes whose values were written in quotes: such a value is always a text.
  std::set<std::string, std::less<>> quoted;
  /// Where the content, or the self-closing tag, stands in the text as it is read (`wrapMarkup`).
  size_t at = 0;
  size_t length = 0;

  std::optional<std::string_view> text(std::string_view key) const;
  std::optional<float> number(std::string_view key) const;
  /// Any value but a bare "false", in any case, counts as on: a quoted "false" is a text, so it is on too.
  std::optional<bool> flag(std::string_view key) const;
};

/// Flattens markup into its elements. Broken markup loses text but never fails.
std::vector<MarkupElement> parseMarkup(std::string_view text, RichLayoutType type);
/// The text as `parseMarkup` reads it: plain text, or text that does not begin and end with a tag, goes into
/// a tag of the type.
std::string wrapMarkup(std::string_view text, RichLayoutType type);
/// The names of the tags still open at the end of the text, the outermost first. The text is read as it
/// stands, not wrapped.
std::vector<std::string> openMarkupTags(std::string_view text);

/// The most characters of markup from a server, its tags included.
inline constexpr size_t kLongestMarkupCharacters = 4000;
/// As much of the markup as that bound lets through, cut between whole clusters and never within a tag, with
/// "..." and the tags still open closed at the cut.
std::string cutMarkup(std::string_view markup);

/// A finite decimal number, or a hexadecimal one after "0x".
std::optional<float> parseMarkupNumber(std::string_view text);

}  // namespace sg
