#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/Json.h"

namespace sg::server {

/// A record that names its fields once, and can then be both written and read:
///
///     void fields(auto field) {
///       field("total", total);
///       field("last_day", lastDay);
///     }
///
/// A field is a bool, a number, an enum, a text, such a record, or an optional, vector, set or map of those.
/// One that the stored text lacks keeps its default, so fields can be added at any time.
template <class T>
concept Stored = requires(T record) {
  record.fields([](std::string_view, auto&) {});
};

namespace detail {
template <class T>
concept Plain = std::is_scalar_v<T> || std::same_as<T, std::string>;
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = requires {
  typename T::mapped_type;
};
}  // namespace detail

/// The caller includes the whole JSON library; `Result` is a parameter only so that this header need not.
template <class T, class Result = Json>
Result writeFields(const T& value) {
  if constexpr (detail::Plain<T>) {
    return Result(value);
  } else if constexpr (detail::Optional<T>) {
    return value ? writeFields(*value) : Result();
  } else if constexpr (Stored<T>) {
    Result object = Result::object();
    T(value).fields([&](std::string_view name, const auto& field) { object[name] = writeFields(field); });
    return object;
  } else if constexpr (detail::Map<T>) {
    Result object = Result::object();
    for (const auto& [key, member] : value) {
      if constexpr (std::same_as<typename T::key_type, std::string>) {
        object[key] = writeFields(member);
      } else {
        object[std::to_string(static_cast<int64_t>(key))] = writeFields(member);
      }
    }
    return object;
  } else {
    Result list = Result::array();
    for (const typename T::value_type& item : value) list.push_back(writeFields(item));
    return list;
  }
}

template <class T>
void readFields(JsonView json, T& value) {
  if (!json.present()) return;
  if constexpr (detail::Plain<T>) {
    json.readInto(value);
  } else if constexpr (detail::Optional<T>) {
    readFields(json, value.emplace());
  } else if constexpr (Stored<T>) {
    value.fields([&](std::string_view name, auto& field) { readFields(json[name], field); });
  } else if constexpr (detail::Map<T>) {
    value.clear();
    for (const auto& [key, member] : json.members()) {
      if constexpr (std::same_as<typename T::key_type, std::string>) {
        readFields(member, value[key]);
      } else if (const auto number = sg::detail::integerKey(key)) {
        readFields(member, value[static_cast<typename T::key_type>(*number)]);
      }
    }
  } else {
    value.clear();
    for (const JsonView source : json.items()) {
      typename T::value_type item{};
      readFields(source, item);
      value.insert(value.end(), std::move(item));
    }
  }
}

/// A part of a feature's state that begins afresh at midnight.
template <class T>
struct Daily {
  T& on(int64_t today) {
    if (day != today) *this = {.day = today};
    return value;
  }

  void fields(auto field) {
    field("day", day);
    field("value", value);
  }

  int64_t day = 0;
  T value{};
};

}  // namespace sg::server
