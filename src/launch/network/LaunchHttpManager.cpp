#include "launch/network/LaunchHttpManager.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "common/Settings.h"
#include "engine/base/Clock.h"
#include "engine/net/Network.h"
#include "launch/LaunchManager.h"
#include "launch/utils/LaunchLog.h"

namespace sg::launch {
namespace {

int codeOf(const HttpResponse& response) {
  // The callback runs when the request has ended, a failed connection too: that is ready state 4.
  if (!response.isSuccess())
    printConsole(fmt::format("        error: readyState:4, statusCode:{}", response.status));
  if (!response.isOk()) return LaunchHttpManager::kNetworkTrouble;

  const Json reply = parseJson(response.body);
  dump_launch(reply, "log server", /*nesting=*/10);
  const int code = JsonView(reply)["E"].get(LaunchHttpManager::kNetworkTrouble);
  return code == 0 ? LaunchHttpManager::kSuccess : code;
}

}  // namespace

bool LaunchHttpManager::sendLogServer(const LogBatch& batch, Callback callback) {
  if (!gLaunch->LaunchLogUrl) {
    print_launch("请求的数据是nil类型");
    return false;
  }
  const auto envelope = LogServerEnvelope::seal(batch, gClock->now(), gLaunchMgr->getSettings().logSalt);
  HttpRequest request{.url = *gLaunch->LaunchLogUrl,
                      .method = HttpMethod::Post,
                      .headers = {{"Content-type", kLogContentType}},
                      .body = envelope.toText()};
  posts_.add(gNetwork->send(request, [callback = std::move(callback)](const HttpResponse& response) {
    const int code = codeOf(response);
    if (callback) callback(code);
  }));
  return true;
}

}  // namespace sg::launch
