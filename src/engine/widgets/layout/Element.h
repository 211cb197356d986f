#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sg {

/// A piece of a layout, skeleton or particle file.
struct Element {
  std::string tag;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<Element> children;
  /// The file that it stands in, for error messages.
  std::string file;

  /// The root of an XML text; none when the text is malformed.
  static std::optional<Element> parse(std::string_view xml, const std::string& file);

  /// Reports a mistake in this element as an error trace.
  void complain(std::string_view problem) const;
};

}  // namespace sg
