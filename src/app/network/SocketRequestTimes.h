#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "common/store/StoreKey.h"
#include "engine/base/Json.h"

namespace sg {

/// How long the replies to one kind of request took, from the sending to the reply, in seconds.
struct SocketRequestTime {
  std::string name;
  /// The latest one.
  double clock = 0;
  int64_t count = 0;
  double maxClock = 0;
  double minClock = 0;
  double totalClock = 0;

  static SocketRequestTime fromJson(JsonView json);
  Json toJson() const;
};

/// By request name. The debug panel shows and clears them.
inline constexpr StoreKey<std::map<std::string, SocketRequestTime>> kSocketRequestTimes{"socketRequestTimes"};

/// Adds one timed reply to the stored figures of its request.
void recordSocketRequestTime(std::string_view name, double seconds);

}  // namespace sg
