#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/base/Json.h"
#include "server/Context.h"
#include "server/game/Answer.h"
#include "server/http/Router.h"

namespace sg::server {

class Realm;

/// Verifies a platform ticket and issues the server ticket that "Auth" will bring. With no platform to ask,
/// any ticket is good, and stands for an account of its own.
Response checkTicket(Realm& realm, const Request& request);

/// The platform's share-link service, and the page that a link leads to.
Response makeShareLink(const Context& context, const Request& request);
Response showInvitation(const Request& request);

/// Logs in by phone code. There is no phone network: a code can be read only in this process.
class SmsService {
 public:
  explicit SmsService(const Context& context) : context_(context) {}

  Response receive(const Request& request);
  std::optional<std::string> codeSentTo(const std::string& phone) const;

 private:
  struct SentCode {
    std::string code;
    int64_t expiry = 0;
    int triesLeft = 0;
  };

  Answer answer(JsonView envelope);
  Answer sendCode(const std::string& phone);
  bool useCode(const std::string& phone, const std::string& given);

  const Context& context_;
  std::map<std::string, SentCode> codes_;
};

}  // namespace sg::server
