#pragma once

#include <deque>
#include <string>

#include "server/Context.h"
#include "server/http/Router.h"

namespace sg::server {

/// Takes the signed statistics batches. It keeps the latest events in memory and stores nothing.
class LogServer {
 public:
  LogServer(const Context& context, Router& router);

  /// "date;seq;id;label", oldest first.
  const std::deque<std::string>& eventLines() const { return eventLines_; }

 private:
  Response receive(const Request& request);

  std::string salt_;
  std::deque<std::string> eventLines_;
};

}  // namespace sg::server
