/*
 * Accepts one TLS client and passes bytes between it and a plain loopback port. The constructor
 * makes the certificate, opens the listening port and connects to the plain one; after that
 * nothing moves except through `poll`, which accepts the client on its first successful turn and
 * then relays both ways. It works without a thread, so the caller must keep polling while the
 * client waits.
 */
#include "TlsRelay.h"

#include <array>
#include <csignal>

#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sg {
namespace {

// Carries its free function as a pointer, so one alias serves the differing OpenSSL types.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<X509> selfSigned(EVP_PKEY* key, const std::string& subject) {
  Owned<X509> certificate(X509_new(), X509_free);
  X509* fields = certificate.get();
  X509_set_version(fields, X509_VERSION_3);
  // Valid from an hour ago to an hour ahead, so a small difference between clocks does no harm.
  X509_gmtime_adj(X509_getm_notBefore(fields), -3600);
  X509_gmtime_adj(X509_getm_notAfter(fields), 3600);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(fields), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("relay"), -1, -1, 0);
  // Issuer and subject are the same and the key signs itself, so a client that trusts this
  // certificate needs no other.
  X509_set_issuer_name(fields, X509_get_subject_name(fields));
  const Owned<X509_EXTENSION> names(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, subject.c_str()), X509_EXTENSION_free);
  // Adds a copy, so `names` still frees its own.
  X509_add_ext(fields, names.get(), -1);
  X509_set_pubkey(fields, key);
  // Must come last, as the signature covers the fields set above.
  X509_sign(fields, key, EVP_sha256());
  return certificate;
}

sockaddr_in loopback(uint16_t port) {
  return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

}  // namespace

struct TlsRelay::State {
  Owned<EVP_PKEY> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
  Owned<X509> certificate{nullptr, X509_free};
  Owned<SSL_CTX> context{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
  // Made from `context`, which therefore has to be declared before it.
  Owned<SSL> tls{SSL_new(context.get()), SSL_free};
  sockaddr_in address = loopback(0);
  // Non-blocking, so that `poll` returns at once when no client has come. `plain` blocks on
  // connecting and sending; its reads ask not to wait.
  int listening = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  int plain = socket(AF_INET, SOCK_STREAM, 0);
  int client = -1;
};

TlsRelay::TlsRelay(uint16_t plainPort, const std::string& subject) : state_(std::make_unique<State>()) {
  // Writing to a client that has left would otherwise end the whole process.
  std::signal(SIGPIPE, SIG_IGN);
  state_->certificate = selfSigned(state_->key.get(), subject);
  SSL_use_certificate(state_->tls.get(), state_->certificate.get());
  SSL_use_PrivateKey(state_->tls.get(), state_->key.get());
  SSL_set_accept_state(state_->tls.get());

  auto* own = reinterpret_cast<sockaddr*>(&state_->address);
  socklen_t size = sizeof state_->address;
  bind(state_->listening, own, size);
  listen(state_->listening, 1);
  // Port 0 was bound; this stores the port the system chose, which `port` reads.
  getsockname(state_->listening, own, &size);

  const sockaddr_in target = loopback(plainPort);
  // The system completes the connection from the server's backlog, so this does not wait for the
  // server to be polled.
  connect(state_->plain, reinterpret_cast<const sockaddr*>(&target), sizeof target);
}

TlsRelay::~TlsRelay() {
  // Without a client the last is -1, for which `close` just returns an error. Freeing `tls` later
  // does not close the descriptor again, as `SSL_set_fd` leaves it to its owner.
  for (const int descriptor : {state_->listening, state_->plain, state_->client}) close(descriptor);
}

uint16_t TlsRelay::port() const {
  return ntohs(state_->address.sin_port);
}

std::string TlsRelay::certificatePem() const {
  const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_vfree);
  PEM_write_bio_X509(memory.get(), state_->certificate.get());
  char* text = nullptr;
  const long size = BIO_get_mem_data(memory.get(), &text);
  // Copies the text, which belongs to `memory` and goes with it.
  return {text, static_cast<size_t>(size)};
}

bool TlsRelay::poll() {
  if (state_->client < 0) {
    state_->client = accept4(state_->listening, nullptr, nullptr, SOCK_NONBLOCK);
    return state_->client >= 0 && SSL_set_fd(state_->tls.get(), state_->client) == 1;
  }
  std::array<char, 4096> bytes;
  // Also carries the handshake forward, and gives no positive count until application data has
  // come.
  const int inward = SSL_read(state_->tls.get(), bytes.data(), bytes.size());
  if (inward > 0) send(state_->plain, bytes.data(), inward, 0);
  const auto outward = static_cast<int>(recv(state_->plain, bytes.data(), bytes.size(), MSG_DONTWAIT));
  if (outward > 0) SSL_write(state_->tls.get(), bytes.data(), outward);
  return inward > 0 || outward > 0;
}

}  // namespace sg
