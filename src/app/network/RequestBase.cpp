/*
 * Carries a request's name, data and handler to the moment its reply is dealt with. A transport
 * sends the text of getRequestBody() and later passes the reply to handleResponse(), which stores
 * code and data, sets the clock, calls the handler and then reacts to shared codes. Copies of a
 * holder share the same immutable request and reply data.
 */
#include "app/network/RequestBase.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/configs/BuildConfig.h"
#include "app/configs/ErrorCodeConfig.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/login/LoginManager.h"
#include "app/utils/AppBase.h"
#include "app/utils/Log.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"

namespace sg {
namespace {

constexpr StoreKey<double> kTestNetDelay{"testNetDelay"};
constexpr StoreKey<bool> kIsShowDebugToast{"kIsShowDebugToast"};

// A reply's "svr_tp" sets the clock only when it is above this; otherwise the clock stays as it
// was.
constexpr int64_t kEarliestServerTime = 100'000'000;
constexpr double kDebugToastTime = 5;

// Makes an own copy, so the data outlive the reply they were read from. Null, a list or a plain
// value becomes {}, so the stored model is an object in every case.
std::shared_ptr<const Json> objectOrEmpty(JsonView value) {
  return std::make_shared<const Json>(value.isObject() ? value.copy() : Json::object());
}

}  // namespace

RequestBase::RequestBase(const Json& requestModel, ResponseHandler callback, std::string_view name)
    : name_(name), requestModel_(objectOrEmpty(requestModel)), callback_(std::move(callback)) {}

Json RequestBase::getRequestData() const {
  return model2RequestData(*requestModel_);
}

// NOLINTBEGIN(readability-convert-member-functions-to-static): hooks of the holder, kept as such.
Json RequestBase::model2RequestData(const Json& model) const {
  return model;
}

Json RequestBase::responseData2Model(JsonView data) const {
  return data.copy();
}
// NOLINTEND(readability-convert-member-functions-to-static)

std::string RequestBase::getRequestBody() const {
  return toJsonText({{"F", name_}, {"D", getRequestData()}});
}

void RequestBase::takeResponse(JsonView responseBody) {
  // A reply that doesn't say how it went must not pass for a success.
  const int wireCode = responseBody["E"].get(NetCode::NETWORK_TROUBLE);
  // A wire code of 0 becomes 200, while others stay as they are, so 2 remains 2. A reply without
  // "E" arrives here as 300.
  code_ = wireCode == 0 ? NetCode::OK : wireCode;
  responseModel_ = objectOrEmpty(responseBody["D"]);
}

void RequestBase::handleResponse(JsonView responseBody) {
  takeResponse(responseBody);

  const auto serverTime = getResponseModel()["svr_tp"].get<int64_t>();
  // Done before the handler, so that it already reads the corrected time.
  if (serverTime > kEarliestServerTime) XKTime::SynTime(serverTime);

  if (callback_) callback_(*this);
  if (!kIsRelease) reportCode();

  // These reactions follow the handler, which therefore runs before the connection is closed and
  // the scene changes.
  if (code_ == NetCode::NETWORK_TROUBLE) {
    app->addToast("网络连接不顺畅，请稍后再试，必要时重新登录游戏");
  } else if (code_ == NetCode::LOGGED_IN_ELSEWHERE) {
    gMgr->getLoginManager().closeConnect();
    app->enterScene(SceneId::kAuthorize, {}, kNoTransition);
  }
}

void RequestBase::reportCode() const {
  const ErrorCodeRow* row = findErrorCode(code_);
  if (!row) {
    print_socket("{} was answered with the unlisted code {}", name_, code_);
  } else if (!row->isSuccess) {
    const std::string text = fmt::format("调试错误码 {}({}) {}", name_, code_, row->text);
    print_socket(text);
    if (getValue(kIsShowDebugToast)) app->addToast(text, kDebugToastTime);
  }
}

void RequestBase::reportMisshapen() const {
  print_socket("{} was answered with data that are not of its shape, which is taken as a refusal", name_);
}

double testNetDelay() {
  return kIsRelease ? 0 : getValue(kTestNetDelay);
}

}  // namespace sg
