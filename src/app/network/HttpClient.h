#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/network/RequestBase.h"
#include "app/network/SendResult.h"
#include "engine/base/Json.h"
#include "engine/base/Scheduler.h"
#include "engine/net/Http.h"

namespace sg {

struct LogBatch;
struct Settings;

struct SdkAuthParams {
  int authType = 0;
  std::string ticket;
  std::string platform;
  std::string appId;
  /// From the last good check.
  std::optional<std::string> svrTicket;
};

struct SmsAuthParams {
  /// "get_code", "check_code" or "bind".
  std::string mt;
  std::string phone;
  std::optional<std::string> code{};
};

using ShareLinkForm = std::map<std::string, std::string>;

/// The signed POSTs that don't go to the game server. An exchange that fails reaches its handler as network
/// trouble; a reply that is no JSON object reaches it not at all.
class HttpClient {
 public:
  explicit HttpClient(const Settings& settings) : settings_(settings) {}

  SendResult sendLogServer(const LogBatch& batch, ResponseHandler callback, std::string_view name);
  SendResult sendSdkAuthServer(const SdkAuthParams& params, ResponseHandler callback, std::string_view name);
  SendResult sendSmsAuthServer(const SmsAuthParams& params, ResponseHandler callback, std::string_view name);
  /// `callback` gets the whole reply, absent on failure.
  SendResult sendSdkShareServer(const ShareLinkForm& params, std::function<void(JsonView)> callback);

  /// Posts `data` as it is.
  SendResult send_text_request(const std::string& url, const Json& data, ResponseHandler callback,
                               std::string_view name);
  /// Posts {F, D} with a signed head that carries the HTTP session.
  SendResult send_json_request(const std::string& url, const Json& data, ResponseHandler callback,
                               std::string_view name);
  static SendResult send_proto_request() { return SendResult::refused("岚珀秘境不支持proto通讯"); }

  // Game requests never go over HTTP: these refuse, and never call back.
  static SendResult sendLoginServer(const Json& data, const ResponseHandler& callback, std::string_view name);
  static SendResult sendGameServer(const Json& data, const ResponseHandler& callback, std::string_view name);
  static SendResult sendPlayerServer(const Json& data, const ResponseHandler& callback,
                                     std::string_view name);
  static SendResult sendAuthServer(const Json& data, const ResponseHandler& callback, std::string_view name);

  /// Kept across launches. An absent one clears it.
  static void setSession(const std::optional<std::string>& session);

 private:
  SendResult post(HttpRequest request, RequestBase holder);
  void onRequestFinished(RequestBase holder, const HttpResponse& response);

  const Settings& settings_;
  /// The number of the last request sent.
  int64_t session_ = 0;
  HttpCalls calls_;
  DelayedCalls lateReplies_;
};

inline HttpClient* gHttpClient = nullptr;

}  // namespace sg
