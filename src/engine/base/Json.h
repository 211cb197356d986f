#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace sg {

using Json = nlohmann::json;

/// The value of a JSON text; null when the text is not JSON or is nested unreasonably deep.
Json parseJson(std::string_view text);

/// Compact JSON text. Whole numbers have no ".0", and invalid UTF-8 is replaced.
std::string toJsonText(const Json& value);

/// Reads JSON that came from outside, and never throws: what is missing or of the wrong kind is absent.
/// It takes a number's text for the number and `{}` for an empty list. The viewed value must outlive it.
///
///     static Prize fromJson(JsonView json) {
///       return {.id = json["id"].get<int64_t>(), .count = json["count"].get(1.0), .rate =
///       json["rate"].as<int>()};
///     }
class JsonView {
 public:
  JsonView() = default;
  JsonView(const Json& value) : value_(&value) {}

  /// False for a missing member and for null.
  bool present() const;
  bool isObject() const;
  bool isList() const;
  bool isText() const;

  JsonView operator[](std::string_view key) const;
  /// The elements of a list; none for anything else.
  std::vector<JsonView> items() const;
  /// The members of an object; none for anything else.
  std::vector<std::pair<std::string, JsonView>> members() const;
  /// A copy of the viewed value; null when absent.
  Json copy() const;

  /// The value as a bool, a number, an enum, a text, a record with `fromJson`, or a vector or map of those.
  /// Elements that can't be read are left out. A record whose `fromJson` answers an optional says by nothing
  /// that the value is not of its shape, such as a reply without the list that it must carry.
  template <class T>
  std::optional<T> as() const;

  template <class T>
  T get(T fallback = {}) const {
    return as<T>().value_or(std::move(fallback));
  }
  std::string text(std::string fallback = {}) const { return get(std::move(fallback)); }

  /// Overwrites `field` when the value is there, and leaves it alone otherwise.
  template <class T>
  void readInto(T& field) const {
    if (auto value = as<T>()) field = std::move(*value);
  }
  template <class T>
  void readInto(std::optional<T>& field) const {
    if (auto value = as<T>()) field = std::move(value);
  }

 private:
  std::optional<bool> asBool() const;
  std::optional<int64_t> asInteger() const;
  std::optional<double> asNumber() const;
  std::optional<std::string> asText() const;

  template <class List>
  std::optional<List> asList() const;
  template <class Map>
  std::optional<Map> asMap() const;

  const Json* value_ = nullptr;
};

template <class T>
std::optional<T> JsonView::as() const {
  if constexpr (std::same_as<T, bool>) {
    return asBool();
  } else if constexpr (std::integral<T>) {
    const auto number = asInteger();
    return number && std::in_range<T>(*number) ? std::optional(static_cast<T>(*number)) : std::nullopt;
  } else if constexpr (std::floating_point<T>) {
    return asNumber();
  } else if constexpr (std::is_enum_v<T>) {
    const auto number = as<std::underlying_type_t<T>>();
    return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
  } else if constexpr (std::same_as<T, std::string>) {
    return asText();
  } else if constexpr (std::same_as<T, Json>) {
    return present() ? std::optional<T>(std::in_place, *value_) : std::nullopt;
  } else if constexpr (requires {
                         { T::fromJson(*this) } -> std::same_as<std::optional<T>>;
                       }) {
    return isObject() || isList() ? T::fromJson(*this) : std::nullopt;
  } else if constexpr (requires { T::fromJson(*this); }) {
    return isObject() || isList() ? std::optional<T>(T::fromJson(*this)) : std::nullopt;
  } else if constexpr (requires { typename T::mapped_type; }) {
    return asMap<T>();
  } else {
    return asList<T>();
  }
}

template <class List>
std::optional<List> JsonView::asList() const {
  if (!isList()) return std::nullopt;
  List list;
  for (const JsonView item : items()) {
    if (auto value = item.as<typename List::value_type>()) list.insert(list.end(), std::move(*value));
  }
  return list;
}

namespace detail {
std::optional<int64_t> integerKey(std::string_view key);
}

template <class Map>
std::optional<Map> JsonView::asMap() const {
  using Key = typename Map::key_type;
  if (!isObject() && !isList()) return std::nullopt;
  Map map;
  for (const auto& [key, member] : members()) {
    auto value = member.template as<typename Map::mapped_type>();
    if (!value) continue;
    if constexpr (std::same_as<Key, std::string>) {
      map.emplace(key, std::move(*value));
    } else if (const auto number = detail::integerKey(key)) {
      map.emplace(static_cast<Key>(*number), std::move(*value));
    }
  }
  return map;
}

}  // namespace sg
