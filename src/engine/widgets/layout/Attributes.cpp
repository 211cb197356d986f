/*
 * Looks up an element's attributes by name and keeps a mark for each one that was asked for. The
 * typed readers all go through raw(), which finds the entry and sets its mark; the destructor
 * reports whatever is still unmarked. Code that accepts an attribute must therefore ask for it
 * even if the value goes unused, and the element must outlive its reader, which holds it by
 * reference.
 */
#include "engine/widgets/layout/Attributes.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace sg {

std::vector<std::string_view> splitWords(std::string_view text, char separator) {
  std::vector<std::string_view> words;
  for (size_t start = 0; start < text.size();) {
    // With no separator left, find() gives npos and min() cuts it to the text's size, so the last
    // word is kept and the loop ends. The words point into `text` and are valid only as long as it
    // is.
    const size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

std::optional<float> parseFloat(std::string_view text) {
  // from_chars takes a minus but no plus, and "100%+40" hands "+40" to this function.
  if (text.starts_with('+')) text.remove_prefix(1);
  float value = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  // The whole text must be a number, so "12px" is refused; from_chars also accepts "inf" and
  // "nan", which isfinite() turns away.
  if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<bool> parseFlag(std::string_view text) {
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

Attributes::~Attributes() {
  for (size_t i = 0; i < asked_.size(); ++i) {
    if (!asked_[i]) element_.complain(fmt::format("unknown attribute {}", element_.attributes[i].first));
  }
}

std::optional<std::string> Attributes::text(std::string_view name) {
  const std::string_view text = raw(name);
  if (text.empty()) return std::nullopt;
  return replaceAll(text, "\\n", "\n");
}

std::vector<std::string_view> Attributes::words(std::string_view name) {
  return splitWords(raw(name));
}

std::optional<Vec2> Attributes::pair(std::string_view name) {
  const auto both = read(name, [](std::string_view value) { return parseBoth(value, parseFloat); });
  return both ? std::optional(Vec2{(*both)[0], (*both)[1]}) : std::nullopt;
}

std::string Attributes::frame(std::string_view name) {
  const std::string_view value = raw(name);
  return value.empty() ? "" : fmt::format("#{}", value);
}

std::string_view Attributes::raw(std::string_view name) {
  for (size_t i = 0; i < asked_.size(); ++i) {
    if (element_.attributes[i].first != name) continue;
    // Marked even if the value is empty. Of two entries with the same name the first one wins, and
    // the second stays unmarked.
    asked_[i] = true;
    return element_.attributes[i].second;
  }
  return {};
}

void Attributes::refuse(std::string_view name, std::string_view value) const {
  element_.complain(fmt::format("cannot read {}=\"{}\"", name, value));
}

}  // namespace sg
