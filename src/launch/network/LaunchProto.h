#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The binary messages of the launch, written out as types; fields stand in the order of their tags. The
// launch posts its events as JSON to the log server and sends none of these yet.
namespace sg::launch::proto {

/// Leads every message, in both directions.
struct Package {
  int64_t type = 0;
  int64_t session = 0;
};

struct Event {
  int64_t uid = 0;
  std::string ver;
  int64_t chn = 0;
  int64_t id = 0;
  int64_t time = 0;
  std::string label;
  int64_t seq = 0;
};

/// "launch_client_event", from the client to the server.
struct LaunchClientEvent {
  static constexpr int kNumber = 7005;

  struct Request {
    int64_t uid = 0;
    std::string ver;
    int64_t chn = 0;
    std::vector<Event> events;
    std::string udid;
  };

  struct Response {
    int64_t code = 0;
  };
};

}  // namespace sg::launch::proto
