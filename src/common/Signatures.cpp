/*
 * Computes the signs of requests and compares them; signer and checker must join the same parts in
 * the same order to get equal digests.
 */
#include "common/Signatures.h"

#include <fmt/format.h>

#include "engine/base/Crypto.h"

namespace sg {

std::string signSocketRequest(std::string_view body, int64_t tp, int64_t proId, std::string_view session,
                              std::string_view salt) {
  // Body "{}", time 5, number 7, session "s" and salt "x" are hashed as "{}57sx".
  return md5(fmt::format("{}{}{}{}{}", body, tp, proId, session, salt));
}

std::string signBody(std::string_view body, int64_t tp, std::string_view salt) {
  return md5(fmt::format("{}{}{}", body, tp, salt));
}

std::string signSdkAuth(int64_t authType, std::string_view body, int64_t tp, std::string_view salt) {
  return md5(fmt::format("{}{}{}{}", authType, body, tp, salt));
}

std::string signSmsAuth(std::string_view mt, std::string_view phone, std::string_view code,
                        std::string_view salt) {
  return md5(fmt::format("{}{}{}{}", mt, phone, code, salt));
}

bool secretsMatch(std::string_view given, std::string_view expected) {
  if (given.size() != expected.size()) return false;
  int difference = 0;
  // Differing bits stay set in `difference`, and the loop doesn't stop at a mismatch.
  for (size_t i = 0; i < given.size(); ++i) difference |= given[i] ^ expected[i];
  return difference == 0;
}

}  // namespace sg
