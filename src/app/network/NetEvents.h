#pragma once

#include <string>

#include "common/EventBus.h"

namespace sg {

struct SocketLoss {
  /// Whether the player was logged in at that moment.
  bool isLogin = false;
};

struct HttpFailure {
  bool needDisconnect = false;
};

struct DroppedRequest {
  std::string name;
};

inline constexpr Event<SocketLoss> EVENT_SOCKET_CLOSE{"didSocketClose"};
inline constexpr Event<SocketLoss> EVENT_SOCKET_CONNECT_FAIL{"didSocketConnectError"};
inline constexpr Event<HttpFailure> EVENT_HTTP_REQUEST_FAIL{"didHttpRequestFail"};

/// Sent for each request that a close, silent or not, has left without an answer. A view that has locked its
/// controls for a reply gives them back on this.
inline constexpr Event<DroppedRequest> kEventRequestDropped{"event_request_dropped"};

}  // namespace sg
