#pragma once

#include <optional>

#include "app/network/NetCode.h"
#include "common/EventBus.h"

namespace sg {

/// A server's answer: the result code and, exactly when that is success, the data.
template <class T = NoPayload>
struct Reply {
  int code = 0;
  std::optional<T> data{};

  bool ok() const { return code == NetCode::OK; }
};

}  // namespace sg
