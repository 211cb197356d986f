#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/widgets/layout/Element.h"

namespace sg {

/// The pieces of a text between separators, without the empty ones.
std::vector<std::string_view> splitWords(std::string_view text, char separator = ' ');
std::optional<float> parseFloat(std::string_view text);
std::optional<bool> parseFlag(std::string_view text);

/// Two words, or one that stands for both.
template <class T>
std::optional<std::array<T, 2>> parseBoth(std::string_view text,
                                          std::optional<T> (*parse)(std::string_view)) {
  const auto words = splitWords(text);
  if (words.empty() || words.size() > 2) return std::nullopt;
  const auto first = parse(words.front());
  const auto second = parse(words.back());
  if (!first || !second) return std::nullopt;
  return std::array{*first, *second};
}

/// Reads the attributes of one element. An absent or empty attribute reads as none. A value that makes no
/// sense is reported, and so is, in the end, every attribute that nobody asked for.
class Attributes {
 public:
  explicit Attributes(const Element& element) : element_(element), asked_(element.attributes.size()) {}
  Attributes(const Attributes&) = delete;
  ~Attributes();

  const Element& element() const { return element_; }

  /// "\n" stands for a line break.
  std::optional<std::string> text(std::string_view name);
  /// The name of a frame, as the source that sprites take; empty for none.
  std::string frame(std::string_view name);
  std::vector<std::string_view> words(std::string_view name);
  std::optional<float> number(std::string_view name) { return read(name, parseFloat); }
  std::optional<bool> flag(std::string_view name) { return read(name, parseFlag); }
  std::optional<Color> color(std::string_view name) { return read(name, Color::parse); }
  /// Two numbers, or one for both.
  std::optional<Vec2> pair(std::string_view name);

  template <class T>
  std::optional<T> choice(std::string_view name,
                          std::initializer_list<std::pair<std::string_view, T>> choices) {
    return read(name, [&](std::string_view value) -> std::optional<T> {
      for (const auto& [word, meaning] : choices) {
        if (word == value) return meaning;
      }
      return std::nullopt;
    });
  }

  /// Reads with `parse`, which turns a text into an optional.
  template <class Parse>
  auto read(std::string_view name, Parse parse) -> decltype(parse(name)) {
    const std::string_view value = raw(name);
    if (value.empty()) return std::nullopt;
    auto result = parse(value);
    if (!result) refuse(name, value);
    return result;
  }

 private:
  std::string_view raw(std::string_view name);
  void refuse(std::string_view name, std::string_view value) const;

  const Element& element_;
  std::vector<bool> asked_;
};

}  // namespace sg
