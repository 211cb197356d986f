#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/utils/MsgManager.h"
#include "engine/base/Json.h"

namespace sg {

/// Hears one kind of push from the server, by its name, and keeps what the last one said. The older
/// protocol's servers pushed; today's only answers, so a listener waits for nothing that comes.
class PublishBase : public MsgListener {
 public:
  using Callback = std::function<void(PublishBase&)>;

  /// Listens from here on, under `name`, which is both the push's name and its event's.
  PublishBase(Callback callback, std::string_view name);
  virtual ~PublishBase();

  /// A push's message carries its data under "data"; a push without a message is an empty one.
  void handleResponse(JsonView msg);
  /// The push's data as the listener keeps it.
  virtual Json responseData2Model(JsonView data) const;
  void clearEventListener() { unregAllMsg(); }

  const std::string& getName() const { return name_; }
  const Callback& getCallback() const { return callback_; }
  /// The data of the last push that reached the callback; absent before it.
  JsonView getResponseModel() const { return responseModel_ ? JsonView(*responseModel_) : JsonView(); }

 private:
  std::string name_;
  Callback callback_;
  std::unique_ptr<const Json> responseModel_;
};

/// A listener that hears the push `kDefaultName` unless it is given another name.
template <const std::string_view& kDefaultName>
class NamedPublish : public PublishBase {
 public:
  explicit NamedPublish(Callback callback = {}, std::string_view name = kDefaultName)
      : PublishBase(std::move(callback), name) {}
};

}  // namespace sg
