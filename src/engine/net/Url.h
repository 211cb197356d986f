#pragma once

#include <optional>
#include <string>

namespace sg {

/// The parts of an address that a connection needs.
struct Url {
  static std::optional<Url> parse(const std::string& text);

  bool isLoopback() const;
  /// The host, with its port when the address names one: the value of a "Host" header.
  std::string authority() const;

  std::string scheme;
  /// An IPv6 address is without its brackets.
  std::string host;
  std::optional<std::string> port;
  /// The path and the query.
  std::string target;
};

}  // namespace sg
