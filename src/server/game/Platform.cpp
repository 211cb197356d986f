/*
 * Answers the platform's side requests: ticket checks, share links, the invitation page and phone
 * codes. Ticket and phone requests carry a signature that is recomputed from their fields with a
 * salt from the settings, and they go no further until it matches. Both can then yield a uuid
 * hashed from a prefixed account name, so the same account gets the same uuid each time. Tickets
 * go into the realm's accounts, while phone codes live in the memory of the SmsService.
 */
#include "server/game/Platform.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "common/Settings.h"
#include "common/Signatures.h"
#include "engine/base/Clock.h"
#include "engine/base/Crypto.h"
#include "server/game/Realm.h"

namespace sg::server {
namespace {

constexpr int kBadTicket = 20;
constexpr int kWrongSmsCode = 21;

constexpr size_t kUuidLength = 32;
constexpr size_t kPhoneLength = 11;
constexpr size_t kMostOpenCodes = 1000;
constexpr int64_t kCodeLifetime = 300;
constexpr int kCodeTries = 5;

std::string uuidOf(std::string_view account) {
  return sha256(account).substr(0, kUuidLength);
}

bool isPhoneNumber(const std::string& text) {
  return text.size() == kPhoneLength &&
         std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c); });
}

// Letters and digits need no escaping, so the code can go into a link as it is. An empty text
// passes too.
bool isInviteCode(const std::string& text) {
  return std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c); });
}

// Twelve hex digits make at most 48 bits, which fit in an unsigned long long. The remainder is
// padded with zeros, so 42 becomes "000042".
std::string sixSecretDigits() {
  return fmt::format("{:06}", std::stoull(makeSecret().substr(0, 12), nullptr, 16) % 1'000'000);
}

Answer answerTicket(Realm& realm, JsonView envelope) {
  const Settings& settings = realm.context().settings;
  const std::string bodyText = envelope["body"].text();
  // The signature covers the body as the text that was sent, so the body is checked before it is
  // parsed; writing it out anew could change its bytes.
  const std::string sign =
      signSdkAuth(envelope["t"].get<int64_t>(), bodyText, envelope["tp"].get<int64_t>(), settings.sdkSalt);
  if (!secretsMatch(envelope["sign"].text(), sign)) return refuse(code::kBadSign);

  const Json parsed = parseJson(bodyText);
  const JsonView body = parsed;
  if (body["app_id"].text() != settings.appId || body["ticket"].text().empty()) return refuse(kBadTicket);

  // The platform's name keeps equal tickets apart: "a:7" and "b:7" give different uuids.
  const std::string uuid = uuidOf(body["platform"].text() + ":" + body["ticket"].text());
  Transaction transaction(realm.accounts().database());
  const std::string ticket = realm.accounts().issueTicket(uuid);
  transaction.commit();
  return Json{{"uuid", uuid}, {"svr_ticket", ticket}};
}

}  // namespace

Response checkTicket(Realm& realm, const Request& request) {
  const Answer answer = answerTicket(realm, parseJson(request.body));
  return Response::json(answer.toBody("SdkAuthLogin", realm.context().clock.now()));
}

Response makeShareLink(const Context& context, const Request& request) {
  auto form = parseForm(request.body);
  const std::string inviteCode = JsonView(parseJson(form["link_attach"]))["code"].text();
  if (form["app_id"] != context.settings.appId || !isInviteCode(inviteCode)) return Response::error(400);

  const Json option{{"title", "快来和我一起玩十六枪"},
                    {"desc", "合成枪械，闯关赢红包！我的邀请码：" + inviteCode},
                    {"link", fmt::format("http://{}{}?code={}", request.host, kShareLinkRoute, inviteCode)}};
  return Response::json({{"code", 0}, {"data", {{"option", option}}}});
}

Response showInvitation(const Request& request) {
  const std::string inviteCode = parseForm(request.query)["code"];
  if (!isInviteCode(inviteCode)) return Response::error(400);
  return {.contentType = "text/plain; charset=utf-8", .body = "十六枪邀请码：" + inviteCode + "\n"};
}

Response SmsService::receive(const Request& request) {
  return Response::json(answer(parseJson(request.body)).toBody("Sms", context_.clock.now()));
}

std::optional<std::string> SmsService::codeSentTo(const std::string& phone) const {
  const auto sent = codes_.find(phone);
  return sent == codes_.end() ? std::nullopt : std::optional(sent->second.code);
}

Answer SmsService::answer(JsonView envelope) {
  const std::string kind = envelope["mt"].text();
  const std::string phone = envelope["phone"].text();
  const std::string given = envelope["code"].text();
  if (!secretsMatch(envelope["sign"].text(), signSmsAuth(kind, phone, given, context_.settings.smsSalt)))
    return refuse(code::kBadSign);
  if (!isPhoneNumber(phone)) return refuse(code::kMalformed);

  // Clearing old codes first lets useCode ignore the expiry, and keeps them from counting towards
  // the limit in sendCode. A code made at 1000 still works at 1300 and is cleared at 1301.
  std::erase_if(codes_, [this](const auto& entry) { return entry.second.expiry < context_.clock.now(); });
  if (kind == "get_code") return sendCode(phone);
  if (kind != "check_code" && kind != "bind") return refuse(code::kUnknownMessage);
  if (!useCode(phone, given)) return refuse(kWrongSmsCode);
  return Json{{"uuid", uuidOf("phone:" + phone)}};
}

// A new code replaces the phone's earlier one and restores its tries. At the limit, even a phone
// that already has a code is refused.
Answer SmsService::sendCode(const std::string& phone) {
  if (codes_.size() >= kMostOpenCodes) return refuse(code::kServerError);
  codes_[phone] = {
      .code = sixSecretDigits(), .expiry = context_.clock.now() + kCodeLifetime, .triesLeft = kCodeTries};
  return {};
}

// A right code works once. A wrong guess costs a try, and the fifth removes the code. The result
// of the comparison is kept because the entry may be gone by the return.
bool SmsService::useCode(const std::string& phone, const std::string& given) {
  const auto sent = codes_.find(phone);
  if (sent == codes_.end()) return false;

  const bool isRight = secretsMatch(given, sent->second.code);
  if (isRight || --sent->second.triesLeft == 0) codes_.erase(sent);
  return isRight;
}

}  // namespace sg::server
