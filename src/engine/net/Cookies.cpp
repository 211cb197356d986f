/*
 * Writes cookies as a header value and reads them from tab-separated lines, with values
 * URL-encoded in both.
 */
#include "engine/net/Cookies.h"

#include <vector>

#include "engine/base/Strings.h"

namespace sg {
namespace {

// In the order of the fields on a line, since the enumerators serve as indexes; kColumnCount comes
// out as 7.
enum Column { kDomain, kAccess, kPath, kSecure, kExpiry, kName, kValue, kColumnCount };

bool isYes(std::string_view text) {
  return toLower(text) == "yes" || toLower(text) == "true";
}

}  // namespace

std::string makeCookieString(const CookiesByName& cookies) {
  std::vector<std::string> pairs;
  for (const auto& [name, cookie] : cookies) pairs.push_back(name + "=" + urlEncode(cookie.value));
  return join(pairs, "; ");
}

CookiesByName parseCookie(std::string_view text) {
  CookiesByName cookies;
  for (const std::string& line : split(text, "\n")) {
    const std::vector<std::string> fields = split(line, "\t");
    // Skips blank lines and others with too few fields, which keeps the indexes below in range.
    if (fields.size() < kColumnCount) continue;
    // A later line with the same name replaces the earlier one, whatever its domain or path. Plus
    // signs become spaces before decoding, so "a+b%2Bc" gives "a b+c".
    cookies[fields[kName]] = {.domain = fields[kDomain],
                              .access = isYes(fields[kAccess]),
                              .path = fields[kPath],
                              .secure = isYes(fields[kSecure]),
                              .expiry = parseInteger(fields[kExpiry]).value_or(0),
                              .value = urlDecode(replaceAll(trim(fields[kValue]), "+", " "))};
  }
  return cookies;
}

}  // namespace sg
