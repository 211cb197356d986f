/*
 * Builds the POST for each HTTP service and takes its answer back. Apart from the share link, the
 * senders end in post(), which numbers the request and hands it to the network with its holder.
 * The response comes back through onRequestFinished(), which turns it into a reply, stores a new
 * session and lets the holder call the handler. The session is kept in user defaults, where
 * send_json_request() reads it for the head of the next request.
 */
#include "app/network/HttpClient.h"

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/login/LoginManager.h"
#include "app/utils/Log.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"
#include "common/LogServerEnvelope.h"
#include "common/Settings.h"
#include "common/Signatures.h"
#include "engine/base/Strings.h"
#include "engine/net/Network.h"
#include "launch/configs/LaunchGlobals.h"

namespace sg {
namespace {

constexpr StoreKey<std::string> kHostSession{"kHostSession"};

HttpRequest postOf(const std::string& url, std::string body, const char* contentType = nullptr) {
  HttpRequest request{.url = url, .method = HttpMethod::Post, .body = std::move(body)};
  if (contentType) request.headers.push_back({"Content-type", contentType});
  return request;
}

/// Network trouble for a failed exchange; null for a body that is no JSON object, which nobody hears of.
Json replyOf(const HttpResponse& response) {
  if (!response.isOk()) return Json{{"E", NetCode::NETWORK_TROUBLE}, {"D", Json::object()}};
  Json reply = parseJson(response.body);
  return reply.is_object() ? reply : Json();
}

// The empty reason marks a refusal that is not worth reporting, so the log line is its only trace.
SendResult refuseOverHttp(std::string_view sender, std::string_view name) {
  print_http("--> HttpClient:{} {}", sender, name);
  return SendResult::refused();
}

}  // namespace

SendResult HttpClient::sendLogServer(const LogBatch& batch, ResponseHandler callback, std::string_view name) {
  // The URL is optional, so this check must come before it is dereferenced below.
  if (!gLaunch->LaunchLogUrl) return kIncompleteRequest;
  const auto envelope = LogServerEnvelope::seal(batch, XKTime::GetCurrentTime(), settings_.logSalt);
  return post(postOf(*gLaunch->LaunchLogUrl, envelope.toText(), kLogContentType),
              RequestBase({}, std::move(callback), name));
}

SendResult HttpClient::sendSdkAuthServer(const SdkAuthParams& params, ResponseHandler callback,
                                         std::string_view name) {
  Json fields{{"ticket", params.ticket}, {"platform", params.platform}, {"app_id", params.appId}};
  // This has to happen before the fields become text, since the signature is made over that text.
  if (params.svrTicket) fields["svr_ticket"] = *params.svrTicket;

  // The text is made once, then both signed and sent as a string inside the envelope, so the
  // signature covers exactly what is sent.
  const std::string body = toJsonText(fields);
  // Read once, since the same time goes into the envelope and into the signature, and two reads
  // could differ.
  const int64_t tp = XKTime::GetCurrentTime();
  const Json envelope{{"tp", tp},
                      {"t", params.authType},
                      {"body", body},
                      {"sign", signSdkAuth(params.authType, body, tp, settings_.sdkSalt)}};
  return send_text_request(gLaunch->LaunchAuthHttpUrl, envelope, std::move(callback), name);
}

SendResult HttpClient::sendSmsAuthServer(const SmsAuthParams& params, ResponseHandler callback,
                                         std::string_view name) {
  // Without a code the signature is made over an empty text in its place, while the envelope has
  // no "code" field at all.
  Json envelope{{"mt", params.mt},
                {"phone", params.phone},
                {"sign", signSmsAuth(params.mt, params.phone, params.code.value_or(""), settings_.smsSalt)}};
  if (params.code) envelope["code"] = *params.code;

  // An address from the launch configuration wins over the one in the settings.
  const std::string& url = gLaunch->LaunchSmsHttpUrl.empty() ? settings_.smsUrl : gLaunch->LaunchSmsHttpUrl;
  return send_text_request(url, envelope, std::move(callback), name);
}

SendResult HttpClient::sendSdkShareServer(const ShareLinkForm& params,
                                          std::function<void(JsonView)> callback) {
  std::vector<std::string> pairs;
  // The map yields its keys in sorted order, so {"b": "2", "a": "1"} becomes "a=1&b=2" whatever
  // the order of insertion.
  for (const auto& [key, value] : params) pairs.push_back(key + "=" + urlEncode(value));

  auto request = postOf(settings_.shareLinkUrl, join(pairs, "&"), "application/x-www-form-urlencoded");
  // This call has no RequestBase, so it takes no number, touches no session and shows no toast.
  // The parsed reply lives only while the callback runs, so a callback must copy what it wants to
  // keep.
  calls_.add(gNetwork->send(request, [callback = std::move(callback)](const HttpResponse& response) {
    callback(response.isSuccess() ? parseJson(response.body) : Json());
  }));
  return {};
}

SendResult HttpClient::send_text_request(const std::string& url, const Json& data, ResponseHandler callback,
                                         std::string_view name) {
  return post(postOf(url, toJsonText(data)), RequestBase(data, std::move(callback), name));
}

SendResult HttpClient::send_json_request(const std::string& url, const Json& data, ResponseHandler callback,
                                         std::string_view name) {
  // The holder comes first because the body to be signed is made from its name and data.
  RequestBase holder(data, std::move(callback), name);
  const std::string body = holder.getRequestBody();
  const int64_t tp = XKTime::GetCurrentTime();
  // The key is the number that post() is about to give this request: with session_ at 4 the key is
  // "5", and post() then counts up to 5. Nothing may be posted between here and that call.
  const Json head{{"tp", tp},
                  {"sign", signBody(body, tp, settings_.httpToken)},
                  {"session", getValue(kHostSession)},
                  {"key", std::to_string(session_ + 1)}};
  return post(postOf(url, toJsonText({{"B", body}, {"H", toJsonText(head)}}), kLogContentType),
              std::move(holder));
}

SendResult HttpClient::sendLoginServer(const Json&, const ResponseHandler&, std::string_view name) {
  return refuseOverHttp("sendLoginServer", name);
}

SendResult HttpClient::sendGameServer(const Json&, const ResponseHandler&, std::string_view name) {
  return refuseOverHttp("sendGameServer", name);
}

SendResult HttpClient::sendPlayerServer(const Json&, const ResponseHandler&, std::string_view name) {
  return refuseOverHttp("sendPlayerServer", name);
}

SendResult HttpClient::sendAuthServer(const Json&, const ResponseHandler&, std::string_view name) {
  return refuseOverHttp("sendAuthServer", name);
}

// An absent session removes the stored key instead of writing an empty text.
void HttpClient::setSession(const std::optional<std::string>& session) {
  if (session) {
    setValue(kHostSession, *session);
  } else {
    gUserDefaultMgr->removeValueForKey(kHostSession);
  }
}

SendResult HttpClient::post(HttpRequest request, RequestBase holder) {
  // Checked before the count goes up, so a refused request uses up no number and the next one
  // still matches its key.
  if (holder.getName().empty() || request.url.empty()) return kIncompleteRequest;
  ++session_;
  print_http("--> {} #{}", holder.getName(), session_);
  // The captured holder is const inside the lambda, so onRequestFinished() takes it by value and
  // gets a copy that the reply can be written into.
  calls_.add(gNetwork->send(request, [this, holder = std::move(holder)](const HttpResponse& response) {
    onRequestFinished(holder, response);
  }));
  return {};
}

void HttpClient::onRequestFinished(RequestBase holder, const HttpResponse& response) {
  print_http("<-- {} status {} {}", holder.getName(), response.status, response.error);
  const Json reply = replyOf(response);
  if (reply.is_null()) return print_http("<-- {} is no JSON object, and is dropped", holder.getName());
  // Both are optional. A reply without a readable "E" equals neither 0 nor AUTH_EXPIRED, so it
  // stores no session and asks for no new login.
  const auto code = JsonView(reply)["E"].as<int>();
  const auto session = JsonView(reply)["D"]["session"].as<std::string>();
  // Stored before the handler runs, so a request sent from the handler already carries the new
  // session. A success without a session leaves the old one in place.
  if (code == 0 && session) setSession(session);

  // The delay holds back the handler alone; the session above and the check for an expired login
  // below are not delayed. The lambda keeps its own copy of the reply, as the local one is gone by
  // then.
  if (const double delay = testNetDelay(); delay > 0) {
    lateReplies_.after(delay,
                       [holder = std::move(holder), reply]() mutable { holder.handleResponse(reply); });
  } else {
    holder.handleResponse(reply);
  }

  // This uses the local code, since the holder may have been moved into the delayed call.
  if (code == NetCode::AUTH_EXPIRED) {
    print_http("连接超时，需要重新授权");
    gMgr->getLoginManager().requestAuth();
  }
}

}  // namespace sg
