/*
 * Keeps a rolling list of requested paths and picks the configured fault, if any, that replaces a
 * request's answer.
 */
#include "server/http/HttpFaults.h"

#include <algorithm>

namespace sg::server {
namespace {

constexpr size_t kRememberedRequests = 500;

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

int HttpFaults::countRequests(std::string_view path) const {
  return static_cast<int>(std::ranges::count_if(
      requestedPaths_, [&](const std::string& asked) { return contains(asked, path); }));
}

std::optional<Response> HttpFaults::intercept(const Request& request) {
  if (requestedPaths_.size() == kRememberedRequests) requestedPaths_.erase(requestedPaths_.begin());
  requestedPaths_.push_back(request.path);

  // The earliest added match wins. A fault whose count has reached 0 stays listed but is passed
  // over, while one without a count never equals 0.
  for (HttpFault& fault : faults_) {
    if (fault.times == 0 || !contains(request.path, fault.path)) continue;
    if (fault.times) --*fault.times;
    return fault.response;
  }
  return std::nullopt;
}

}  // namespace sg::server
