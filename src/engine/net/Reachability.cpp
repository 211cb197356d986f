/*
 * Judges the connection from the network interfaces that are running, preferring an unmetered one,
 * and looks up host names. Both yes-or-no questions about the connection rest on the same scan.
 */
#include "engine/net/Reachability.h"

#include <string_view>

#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>

namespace sg {
namespace {

bool leadsOutside(const ifaddrs& link) {
  // An interface may come without an address, so the pointer is tested first.
  const bool hasAddress =
      link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
  return hasAddress && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

// Matches names such as wwan0 and rmnet_data0; any other interface counts as WiFi.
bool isModem(std::string_view interfaceName) {
  return interfaceName.starts_with("ww") || interfaceName.starts_with("rmnet");
}

}  // namespace

InternetConnection getInternetConnectionStatus() {
  ifaddrs* links = nullptr;
  if (getifaddrs(&links) != 0) return InternetConnection::None;
  auto best = InternetConnection::None;
  // A modem does not end the search, so rmnet0 followed by wlan0 gives WiFi.
  for (const ifaddrs* link = links; link && best != InternetConnection::WiFi; link = link->ifa_next) {
    if (leadsOutside(*link))
      best = isModem(link->ifa_name) ? InternetConnection::Mobile : InternetConnection::WiFi;
  }
  freeifaddrs(links);
  return best;
}

bool isInternetConnectionAvailable() {
  return getInternetConnectionStatus() != InternetConnection::None;
}

bool isLocalWiFiAvailable() {
  return getInternetConnectionStatus() == InternetConnection::WiFi;
}

bool isHostNameReachable(const std::string& host) {
  addrinfo* addresses = nullptr;
  if (host.empty() || getaddrinfo(host.c_str(), nullptr, nullptr, &addresses) != 0) return false;
  freeaddrinfo(addresses);
  return true;
}

}  // namespace sg
