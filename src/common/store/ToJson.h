#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/base/Json.h"

namespace sg {

/// Writes whatever `JsonView::as` reads. The caller includes the whole JSON library; `Result` is a parameter
/// only so that this header need not.
template <class T, class Result = Json>
Result toJson(const T& value) {
  if constexpr (requires { value.toJson(); }) {
    return value.toJson();
  } else if constexpr (std::is_scalar_v<T> || std::same_as<T, std::string> || std::same_as<T, Json>) {
    return Result(value);
  } else if constexpr (requires { value.has_value(); }) {
    return value ? toJson(*value) : Result();
  } else if constexpr (requires { typename T::mapped_type; }) {
    Result object = Result::object();
    for (const auto& [key, member] : value) {
      if constexpr (std::same_as<typename T::key_type, std::string>) {
        object[key] = toJson(member);
      } else {
        object[std::to_string(static_cast<int64_t>(key))] = toJson(member);
      }
    }
    return object;
  } else {
    Result list = Result::array();
    for (const typename T::value_type& item : value) list.push_back(toJson(item));
    return list;
  }
}

}  // namespace sg
