#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace sg {

struct Cookie {
  std::string domain;
  bool access = false;
  std::string path;
  bool secure = false;
  int64_t expiry = 0;
  std::string value;
};

using CookiesByName = std::map<std::string, Cookie>;

/// The value of a "Cookie" header.
std::string makeCookieString(const CookiesByName& cookies);

/// Reads a cookie file, whose lines hold domain, access, path, secure, expiry, name and value between tabs.
CookiesByName parseCookie(std::string_view text);

}  // namespace sg
