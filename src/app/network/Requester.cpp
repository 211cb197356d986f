/*
 * Passes requests on to the shared socket client and reduces its result to a bool, so the reason
 * for a refusal goes no further.
 */
#include "app/network/Requester.h"

#include <fmt/format.h>

#include "app/network/SocketClient.h"
#include "app/utils/AppBase.h"

namespace sg {

bool Requester::send(std::string_view name, const Json& data, ResponseHandler handler) {
  return gSocketClient->sendGameServer(data, std::move(handler), name).ok;
}

bool Requester::isInFlight(std::string_view name) {
  return gSocketClient->isInFlight(name);
}

void Requester::toastRefusal(fmt::format_string<int&> text, int code) {
  // RequestBase::handleResponse() shows its own toast for this code once the handler returns.
  if (code != NetCode::NETWORK_TROUBLE) app->addToast(fmt::format(text, code));
}

}  // namespace sg
