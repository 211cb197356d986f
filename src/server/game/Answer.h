#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Json.h"

namespace sg::server {

/// The codes that are not one feature's own. 300 is the client's, and is never sent.
namespace code {
inline constexpr int kMalformed = 10;
inline constexpr int kBadSign = 11;
inline constexpr int kBadSession = 12;
inline constexpr int kUnknownMessage = 13;
inline constexpr int kServerError = 14;
inline constexpr int kUnknownAccount = 44;
inline constexpr int kLoggedInElsewhere = 52;
inline constexpr int kCannotAfford = 104;
}  // namespace code

/// What a handler returns: the reply's data, `{}` when there is none, or `refuse(code)`.
class Answer {
 public:
  Answer() = default;
  Answer(Json data);

  int code() const { return code_; }
  bool ok() const { return code_ == 0; }
  /// The data, an empty object when there is none.
  Json data() const;

  /// The reply {E, F, D}, with the server's time in its data.
  Json toBody(std::string_view name, int64_t now) const;

 private:
  friend Answer refuse(int code);
  friend Answer refuse(int code, Json data);

  int code_ = 0;
  std::shared_ptr<const Json> data_;
};

/// A refusal also undoes whatever the handler has changed.
Answer refuse(int code);
/// One whose data say more of it.
Answer refuse(int code, Json data);

}  // namespace sg::server
