#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sg::launch {

/// The fields of a text from native code, by their position from 1.
class NativeFields {
 public:
  explicit NativeFields(std::string_view text, std::string_view separator = "|");

  size_t size() const { return fields_.size(); }
  std::optional<std::string> find(size_t position) const;
  /// Empty when the field is missing.
  std::string text(size_t position) const { return find(position).value_or(""); }
  /// Absent when the field is missing or is not a number.
  std::optional<int> integer(size_t position) const;

 private:
  std::vector<std::string> fields_;
};

/// What native code reports through "Event_callBack": "key|code|msg", and for some keys further fields.
struct NativeEvent {
  std::string key;
  int code = 0;
  std::string msg;
  NativeFields fields;

  static NativeEvent parse(std::string_view text);
};

}  // namespace sg::launch
