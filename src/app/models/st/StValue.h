#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

namespace sg {

/// One value of an analytics label, made from whatever the caller has. An absent one reads "nil".
struct StValue {
  StValue() = default;
  StValue(std::nullopt_t) {}
  StValue(const std::convertible_to<std::string_view> auto& value) : text(std::string_view(value)) {}
  StValue(std::integral auto value) : text(fmt::to_string(value)) {}
  StValue(std::floating_point auto value) : text(fmt::format("{:.14g}", value)) {}
  template <class Enum>
  requires std::is_enum_v<Enum> StValue(Enum value) : StValue(static_cast<int64_t>(value)) {}
  template <class T>
  StValue(const std::optional<T>& value) : StValue(value ? StValue(*value) : StValue()) {}

  std::string text = "nil";
};

}  // namespace sg
