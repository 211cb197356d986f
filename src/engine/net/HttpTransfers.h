#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/net/Http.h"

namespace sg {

class Clock;

/// The HTTP half of `Network`: every request under way.
class HttpTransfers {
 public:
  HttpTransfers(const Clock& clock, std::string trustedCertificates);
  ~HttpTransfers();

  HttpCall send(const HttpRequest& request, HttpCallback callback);
  bool poll();

 private:
  class Session;
  class Transfer;

  const Clock& clock_;
  std::string trustedCertificates_;
  std::unique_ptr<Session> session_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace sg
