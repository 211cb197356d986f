#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/http/Router.h"

namespace sg::server {

struct HttpFault {
  /// Hits every request whose path contains this; empty hits all.
  std::string path;
  /// Sent in place of the real answer: an error status, garbage, a reply cut short or none at all.
  Response response = Response::error(kStatusInternalError);
  /// How many requests it hits; nothing means until it is cleared.
  std::optional<int> times;
};

/// Lets a test in the same process spoil HTTP answers and see what was asked. The network cannot reach it.
class HttpFaults {
 public:
  void add(HttpFault fault) { faults_.push_back(std::move(fault)); }
  void clear() { faults_.clear(); }

  /// How many of the latest requests had a path that contains `path`.
  int countRequests(std::string_view path) const;
  void forgetRequests() { requestedPaths_.clear(); }

  /// Notes the request, and answers it when a fault hits it.
  std::optional<Response> intercept(const Request& request);

 private:
  std::vector<HttpFault> faults_;
  std::vector<std::string> requestedPaths_;
};

}  // namespace sg::server
