#pragma once

#include <string>

#include "app/network/HttpClient.h"
#include "app/network/Reply.h"
#include "app/network/Requester.h"
#include "app/network/SendResult.h"
#include "engine/base/Json.h"

namespace sg {

enum class LoginType { kDevice = 0, kPhone = 1, kPlatform = 3 };

/// An account as the authorisation server or the SMS server has verified it.
struct VerifiedAccount {
  std::string uuid;
  std::string svrTicket;

  static VerifiedAccount fromJson(JsonView json) { return {json["uuid"].text(), json["svr_ticket"].text()}; }
};

inline constexpr Event<Reply<VerifiedAccount>> kResponseSdkAuthLogin{"responseSdkAuthLogin"};
inline constexpr Event<Reply<VerifiedAccount>> kResponseLoginByPhone{"responseLoginByPhone"};
inline constexpr Event<Reply<>> kResponsePhoneCode{"responsePhoneCode"};
inline constexpr Event<Reply<>> kResponseBindPhone{"responseBindPhone"};

/// Establishes who the player is before the login: by a platform ticket, by a phone code, or just by the
/// device. It remembers the outcome for "Auth".
class Authorizer : public Requester {
 public:
  /// Adds the application's id and the last server ticket to `params` itself.
  SendResult requestSdkAuthLogin(SdkAuthParams params);
  SendResult requestPhoneCode(const std::string& phone);
  SendResult requestLoginByPhone(const std::string& phone, const std::string& code);
  SendResult requestBindPhone(const std::string& phone, const std::string& code);

  static LoginType getLoginType();
  static void setLoginType(LoginType type);
  static std::string getSvrTicket();

 private:
  void responseSdkAuthLogin(const Reply<VerifiedAccount>& reply);
  void responsePhoneCode(const Reply<>& reply);
  void responseLoginByPhone(const Reply<VerifiedAccount>& reply);
  void responseBindPhone(const Reply<>& reply);
};

}  // namespace sg
