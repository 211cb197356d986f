/*
 * Splits a text from native code into fields and reads them by position, counted from 1.
 * NativeEvent::parse takes the first three as key, code and message and keeps the whole list for
 * keys that carry more.
 */
#include "launch/bridge/NativeEvent.h"

#include <cmath>
#include <limits>

#include "engine/base/Strings.h"

namespace sg::launch {

NativeFields::NativeFields(std::string_view text, std::string_view separator)
    : fields_(split(text, separator)) {}

std::optional<std::string> NativeFields::find(size_t position) const {
  return position <= fields_.size() ? std::optional(fields_[position - 1]) : std::nullopt;
}

// A fraction is cut off, so "2.7" gives 2. The range check is symmetric, which also turns away
// -2147483648.
std::optional<int> NativeFields::integer(size_t position) const {
  const auto number = parseNumber(text(position));
  if (!number || std::abs(*number) > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*number);
}

NativeEvent NativeEvent::parse(std::string_view text) {
  const NativeFields fields(text);
  // A missing or non-numeric code becomes 0, so it can't be told from a reported 0.
  return {
      .key = fields.text(1), .code = fields.integer(2).value_or(0), .msg = fields.text(3), .fields = fields};
}

}  // namespace sg::launch
