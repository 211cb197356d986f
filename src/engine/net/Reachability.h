#pragma once

#include <string>

// What the system's interfaces say. None of it promises that a request will succeed.
namespace sg {

/// A cable counts as WiFi: what matters is whether the data is metered.
enum class InternetConnection { None, WiFi, Mobile };

InternetConnection getInternetConnectionStatus();
bool isInternetConnectionAvailable();
bool isLocalWiFiAvailable();

/// Whether the name has an address. It waits for the name service, so it has no place in a frame.
bool isHostNameReachable(const std::string& host);

}  // namespace sg
