#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace sg {

/// A stored value's name, type and default, declared once beside the code that uses it:
///
///     inline constexpr StoreKey<bool> kSoundState{"soundState", true};
///
/// `T` is a bool, a number, an enum, a text, a record with `fromJson` and `toJson`, or a list or map of
/// those. The default of a record, a list or a map is the empty one.
template <class T>
struct StoreKey {
  std::string_view name;

  T defaultValue() const { return {}; }
};

template <class T>
requires std::is_scalar_v<T> || std::same_as<T, std::string>
struct StoreKey<T> {
  std::string_view name;
  std::conditional_t<std::is_scalar_v<T>, T, std::string_view> fallback{};

  T defaultValue() const { return T(fallback); }
};

}  // namespace sg
