#pragma once

#include "app/network/DownloadManager.h"
#include "app/network/HttpClient.h"
#include "app/network/SocketClient.h"
#include "common/Settings.h"
#include "engine/base/ScopedGlobal.h"

namespace sg {

/// Owns the application's three clients and publishes them. `settings` must outlive it.
class NetworkClients {
 public:
  explicit NetworkClients(const Settings& settings) : http_(settings), socket_(settings.socketSalt) {}

 private:
  HttpClient http_;
  SocketClient socket_;
  DownloadManager downloads_;
  ScopedGlobal<HttpClient> httpGlobal_{gHttpClient, http_};
  ScopedGlobal<SocketClient> socketGlobal_{gSocketClient, socket_};
  ScopedGlobal<DownloadManager> downloadsGlobal_{gDownloadMgr, downloads_};
};

}  // namespace sg
