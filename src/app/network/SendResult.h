#pragma once

#include <string_view>

namespace sg {

/// Whether something went out and, where it did not, why. A refused send never calls back.
struct SendResult {
  bool ok = true;
  /// Empty on success, and for a refusal that is not worth reporting.
  std::string_view reason{};

  static constexpr SendResult refused(std::string_view reason = {}) { return {false, reason}; }
  explicit operator bool() const { return ok; }
};

inline constexpr SendResult kIncompleteRequest = SendResult::refused("请求的数据是nil类型");

}  // namespace sg
