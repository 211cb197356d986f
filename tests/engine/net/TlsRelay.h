#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace sg {

/// Puts TLS, under a fresh self-signed certificate, in front of a plain loopback port. It serves one client.
class TlsRelay {
 public:
  /// `subject` is an alternative name such as "IP:127.0.0.1".
  TlsRelay(uint16_t plainPort, const std::string& subject);
  ~TlsRelay();

  uint16_t port() const;
  std::string certificatePem() const;
  bool poll();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace sg
