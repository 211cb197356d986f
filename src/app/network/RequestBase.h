#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/network/Reply.h"
#include "engine/base/Json.h"

namespace sg {

class RequestBase;
using ResponseHandler = std::function<void(const RequestBase&)>;

/// Holds one request, on any transport, from its sending until its reply has been handled.
class RequestBase {
 public:
  RequestBase(const Json& requestModel, ResponseHandler callback, std::string_view name);

  /// Takes a reply {E, F, D}, sets the clock from it and calls the handler. Then it reacts to the codes that
  /// mean the same for every request: network trouble, and a login on another device.
  void handleResponse(JsonView responseBody);
  /// Only reads the reply: its code and data, as `toReply` hands them on.
  void takeResponse(JsonView responseBody);

  /// 0 until the reply has come.
  int getCode() const { return code_; }
  const std::string& getName() const { return name_; }
  const ResponseHandler& getCallback() const { return callback_; }
  const Json& getRequestModel() const { return *requestModel_; }
  /// Absent before the reply; an empty object when the reply had no data.
  JsonView getResponseModel() const { return responseModel_ ? JsonView(*responseModel_) : JsonView(); }

  void setInnerData(std::any value) { innerData_ = std::move(value); }
  const std::any& getInnerData() const { return innerData_; }

  /// The data as they are sent; the hooks below give their argument back as it is.
  Json getRequestData() const;
  Json model2RequestData(const Json& model) const;
  Json responseData2Model(JsonView data) const;
  /// The text {F, D} that travels inside an envelope.
  std::string getRequestBody() const;

  /// The reply as a handler of `T` sees it. A success whose data `T` says are not of its shape is the
  /// refusal `NetCode::MISSHAPEN`, so that a list the reply lacks never passes for an empty one.
  template <class T>
  Reply<T> toReply() const {
    if (code_ != NetCode::OK) return {.code = code_};
    if constexpr (std::same_as<T, NoPayload>) {
      return {.code = code_, .data = NoPayload{}};
    } else {
      auto data = getResponseModel().as<T>();
      if (!data) {
        reportMisshapen();
        return {.code = NetCode::MISSHAPEN};
      }
      return {.code = code_, .data = std::move(data)};
    }
  }

 private:
  void reportCode() const;
  void reportMisshapen() const;

  std::string name_;
  std::shared_ptr<const Json> requestModel_;
  std::shared_ptr<const Json> responseModel_;
  ResponseHandler callback_;
  int code_ = 0;
  std::any innerData_;
};

/// How many seconds late replies are to be handled. Always 0 in a release build.
double testNetDelay();

}  // namespace sg
