/*
 * Splits an address with libcurl's URL parser and answers questions about the parts.
 */
#include "engine/net/Url.h"

#include <memory>

#include <curl/curl.h>

#include "engine/base/Strings.h"

namespace sg {
namespace {

std::optional<std::string> partOf(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return std::nullopt;
  // libcurl allocated the text; it is copied into the result before `owned` frees it.
  const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
  return text;
}

}  // namespace

std::optional<Url> Url::parse(const std::string& text) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  // The flag admits schemes that libcurl itself may not support, such as ws and wss.
  if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
    return std::nullopt;
  }
  Url url{.scheme = partOf(parsed.get(), CURLUPART_SCHEME).value_or(""),
          .host = toLower(partOf(parsed.get(), CURLUPART_HOST).value_or("")),
          .port = partOf(parsed.get(), CURLUPART_PORT),
          .target = partOf(parsed.get(), CURLUPART_PATH).value_or("/")};
  if (const auto query = partOf(parsed.get(), CURLUPART_QUERY)) url.target += "?" + *query;
  // "[::1]" has 5 characters, so 3 are taken from index 1: "::1".
  if (url.host.starts_with('[')) url.host = url.host.substr(1, url.host.size() - 2);
  return url;
}

bool Url::isLoopback() const {
  // Keeps a name such as "127.example.com" from passing as a loopback address.
  const bool isNumeric = host.find_first_not_of("0123456789.") == std::string::npos;
  return host == "localhost" || host == "::1" || (isNumeric && host.starts_with("127."));
}

std::string Url::authority() const {
  // Only an IPv6 host contains a colon: "::1" with port 8080 gives "[::1]:8080".
  const std::string name = host.find(':') == std::string::npos ? host : "[" + host + "]";
  return port ? name + ":" + *port : name;
}

}  // namespace sg
