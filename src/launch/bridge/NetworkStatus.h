#pragma once

namespace sg {

/// How the device reaches the network, as the native side reports it.
enum class NetworkStatus {
  kCCNetworkStatusNotReachable = 0,
  kCCNetworkStatusReachableViaWiFi = 1,
  kCCNetworkStatusReachableViaWWAN = 2,
};
using enum NetworkStatus;

}  // namespace sg
