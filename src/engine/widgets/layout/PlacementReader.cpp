/*
 * Turns the size and position attributes of an element into one rule per axis. The same code
 * serves both axes, with kAxisNames giving the attribute names for x and y. General attributes are
 * read first and the ones for a single axis or edge afterwards, so the more specific one wins.
 */
#include "engine/widgets/layout/PlacementReader.h"

#include <array>
#include <optional>
#include <string_view>

#include "engine/widgets/layout/Attributes.h"

namespace sg {
namespace {

struct AxisNames {
  std::string_view offset, low, high, size;
};
constexpr std::array<AxisNames, 2> kAxisNames{
    {{"x", "left", "right", "width"}, {"y", "bottom", "top", "height"}}};

/// "40", "50%" or "100%-40".
std::optional<Length> parseLength(std::string_view text) {
  const size_t sign = text.find('%');
  // "100%-40" gives share 1 and units -40, and "40" gives share 0 and units 40. A bare "%" is
  // refused, as there is no number before the sign.
  const auto percent = sign == std::string_view::npos ? 0 : parseFloat(text.substr(0, sign));
  const std::string_view rest = sign == std::string_view::npos ? text : text.substr(sign + 1);
  const auto units = rest.empty() ? 0 : parseFloat(rest);
  if (!percent || !units) return std::nullopt;
  return Length{*percent / 100, *units};
}

/// A rule that says nothing but the size.
std::optional<AxisRule> parseSide(std::string_view text) {
  if (text == "auto") return AxisRule{};
  // Has the same length as "100%", but is also marked as filling.
  if (text == "fill") return AxisRule{.size = Length{.share = 1}, .fills = true};
  const auto length = parseLength(text);
  return length ? std::optional(AxisRule{.size = length}) : std::nullopt;
}

/// Reads a word for each axis, or one for both.
template <class T>
std::optional<std::array<T, 2>> readBoth(Attributes& attributes, std::string_view name,
                                         std::optional<T> (*parse)(std::string_view)) {
  return attributes.read(name, [parse](std::string_view text) { return parseBoth(text, parse); });
}

}  // namespace

Placement readSize(Attributes& attributes) {
  Placement placement;
  placement.axes = readBoth(attributes, "size", parseSide).value_or(placement.axes);
  for (const int axis : {0, 1}) {
    // With size="200 100" width="50%" the width is half and the height stays 100.
    if (const auto side = attributes.read(kAxisNames[axis].size, parseSide)) placement.axes[axis] = *side;
  }
  return placement;
}

Placement readPlacement(Attributes& attributes) {
  Placement placement = readSize(attributes);
  const auto inset = readBoth(attributes, "inset", parseLength);
  const auto position = readBoth(attributes, "pos", parseLength);
  for (const int axis : {0, 1}) {
    AxisRule& rule = placement.axes[axis];
    const AxisNames& names = kAxisNames[axis];
    // Sets both edges, and a single edge below may replace one of them: inset="10" left="20" keeps
    // 20 on the left and 10 on the right.
    if (inset) rule.low = rule.high = (*inset)[axis];
    // `pos` is shifted by half: "50%" becomes share 0 and "0" becomes share -0.5. `x` and `y` set
    // the offset without that shift, and replace what `pos` gave for their axis.
    if (position) rule.offset = {(*position)[axis].share - 0.5F, (*position)[axis].units};
    if (const auto low = attributes.read(names.low, parseLength)) rule.low = low;
    if (const auto high = attributes.read(names.high, parseLength)) rule.high = high;
    if (const auto offset = attributes.read(names.offset, parseLength)) rule.offset = *offset;
  }
  placement.floats = attributes.flag("float").value_or(false);
  return placement;
}

}  // namespace sg
