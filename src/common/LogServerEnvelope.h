#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sg {

inline constexpr const char* kLogContentType = "application/octet-stream";

struct LogEvent {
  int64_t id = 0;
  int64_t time = 0;
  std::string label;
  int64_t seq = 0;
};

struct LogBatch {
  int64_t uid = 0;
  std::string ver;
  int64_t chn = 0;
  /// Left out of the body when absent.
  std::optional<std::string> uuid;
  std::vector<LogEvent> events;
};

/// "date;seq;id;label", the date at UTC+8.
std::string toLogEventLine(const LogEvent& event);

/// What the launcher and the application post to the log server: a batch as JSON text, signed with its time.
struct LogServerEnvelope {
  static LogServerEnvelope seal(const LogBatch& batch, int64_t tp, std::string_view salt);
  /// Nothing unless `text` is an envelope with the right sign.
  static std::optional<LogServerEnvelope> open(std::string_view text, std::string_view salt);

  std::string toText() const;

  int64_t tp = 0;
  std::string body;
  std::string sign;
};

}  // namespace sg
