#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "FuzzTargets.h"
#include "app/models/fragment/FreePhoneManager.h"
#include "app/models/invite/InviteData.h"
#include "app/models/invite/ShareManager.h"
#include "app/models/red/CashoutData.h"
#include "app/models/red/RedRewards.h"
#include "app/models/red/WumkActivity.h"
#include "app/models/sign/SignData.h"
#include "app/models/task/TaskManager.h"
#include "app/models/user/CloudCopy.h"
#include "app/models/user/UserData.h"
#include "app/network/PushReceiver.h"
#include "app/network/RequestBase.h"
#include "app/network/SocketClient.h"
#include "app/utils/MsgManager.h"
#include "engine/base/ScopedGlobal.h"

// A text frame from the game server, as the game's socket receives it: the envelope {proId, body}, the reply
// {E, F, D} inside it, and the data of the reply read into each kind of answer that the game waits for. A
// frame that names a message is also taken as something that the server says unasked.
namespace sg::fuzz {
namespace {

struct Stage {
  Scheduler scheduler;
  ScopedGlobal<Scheduler> publishedScheduler{gScheduler, scheduler};
  EventBus bus;
  ScopedGlobal<EventBus> publishedBus{gMsgBus, bus};
  PushReceiver pushes{[] {}};
};

template <class... Answers>
void readAnswers(const RequestBase& request) {
  (..., (void)request.toReply<Answers>());
}

}  // namespace

int fuzzClientFrame(const uint8_t* data, size_t size) {
  static Stage stage;
  const auto [proId, body] = readServerFrame(std::string(asText(data, size)));
  if (!body.is_object()) return 0;

  RequestBase request(Json::object(), nullptr, "FetchData");
  request.takeResponse(body);
  if (request.getCode() == 0) fail("a reply was taken without a code");
  if (!request.getResponseModel().isObject()) fail("a reply was taken without its data");
  readAnswers<Json, NoPayload, RedPayout, SignPrize, SignActReward, CashoutReceipt, CashoutHistory,
              UserProperties, PlayerPart, DailyTaskRecord, TaskClaim, FragmentDrawData, InviteReport,
              InviteReward, WumkReward, ClientExtData>(request);

  const JsonView reply = body;
  stage.pushes.request_from_server(reply["F"].text(), reply["D"].copy());
  stage.scheduler.advance(1);
  return 0;
}

}  // namespace sg::fuzz
