/*
 * Builds the JSON text of one request, whose body stays a text inside it so that the signed
 * characters arrive unchanged.
 */
#include "common/SocketRequest.h"

#include <nlohmann/json.hpp>

#include "common/Signatures.h"
#include "engine/base/Json.h"

namespace sg {

std::string socketRequestFrame(const std::string& body, int64_t tp, int64_t proId,
                               const std::optional<std::string>& session, std::string_view salt) {
  Json frame{{"tp", tp},
             {"sign", signSocketRequest(body, tp, proId, session.value_or(""), salt)},
             {"proId", proId},
             {"body", body}};
  // An absent session is signed as an empty text, but its key is left out.
  if (session) frame["session"] = *session;
  return toJsonText(frame);
}

}  // namespace sg
