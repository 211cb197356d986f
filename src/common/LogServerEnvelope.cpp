/*
 * Turns a batch of log events into a signed text and checks such a text on arrival. `seal` builds
 * and signs the body, and `open` computes the sign again from the received body and time. Both
 * need the same salt, which the envelope doesn't carry.
 */
#include "common/LogServerEnvelope.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "common/GameCalendar.h"
#include "common/Signatures.h"
#include "engine/base/Json.h"

namespace sg {

std::string toLogEventLine(const LogEvent& event) {
  // The label comes last, so a semicolon in it can't shift the fields before it.
  return fmt::format("{};{};{};{}", dateString(event.time), event.seq, event.id, event.label);
}

LogServerEnvelope LogServerEnvelope::seal(const LogBatch& batch, int64_t tp, std::string_view salt) {
  Json lines = Json::array();
  for (const LogEvent& event : batch.events) lines.push_back(toLogEventLine(event));
  Json fields{{"uid", batch.uid}, {"ver", batch.ver}, {"chn", batch.chn}};
  if (batch.uuid) fields["uuid"] = *batch.uuid;
  fields["events"] = std::move(lines);
  const std::string body = toJsonText(fields);
  // The sign covers the exact characters of `body`, which therefore travels as a text.
  return {.tp = tp, .body = body, .sign = signBody(body, tp, salt)};
}

std::optional<LogServerEnvelope> LogServerEnvelope::open(std::string_view text, std::string_view salt) {
  const Json json = parseJson(text);
  const JsonView fields(json);
  LogServerEnvelope envelope{
      .tp = fields["tp"].get<int64_t>(), .body = fields["body"].text(), .sign = fields["sign"].text()};
  if (!secretsMatch(envelope.sign, signBody(envelope.body, envelope.tp, salt))) return std::nullopt;
  return envelope;
}

std::string LogServerEnvelope::toText() const {
  return toJsonText({{"tp", tp}, {"sign", sign}, {"body", body}});
}

}  // namespace sg
