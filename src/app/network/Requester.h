#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "app/network/Reply.h"
#include "app/network/RequestBase.h"
#include "engine/base/Json.h"

namespace sg {

/// The base of whatever asks the game server, every manager among them. Replies that outlive it are dropped.
///
///     bool RedManager::requestRecLevelReward(int level) {
///       return request<Payout>("RcLevelReward", {{"level", level}}, &RedManager::responseRecLevelReward,
///       level);
///     }
///     void RedManager::responseRecLevelReward(const Reply<Payout>& reply, int level);
class Requester {
 public:
  Requester(const Requester&) = delete;
  Requester& operator=(const Requester&) = delete;

 protected:
  Requester() = default;
  ~Requester() = default;

  /// Sends a message; false when there is no connection. The handler gets the reply, read with
  /// `T::fromJson`, and then `args`. It is not called when the send fails or the socket closes first.
  template <class T = NoPayload, class Self, class... Params, class... Args>
  bool request(std::string_view name, const Json& data, void (Self::*handler)(const Reply<T>&, Params...),
               Args... args) {
    return send(name, data, replyTo(handler, std::move(args)...));
  }
  template <class T = NoPayload, std::invocable<const Reply<T>&> Handler>
  bool request(std::string_view name, const Json& data, Handler handler) {
    return send(name, data, replyTo<T>(std::move(handler)));
  }

  /// As `request`, for a handler that reads the holder itself, such as the data that a refusal carries.
  template <class Self, class... Params, class... Args>
  bool requestHolder(std::string_view name, const Json& data,
                     void (Self::*handler)(const RequestBase&, Params...), Args... args) {
    return send(name, data,
                [alive = std::weak_ptr(lifetime_), self = static_cast<Self*>(this), handler,
                 args...](const RequestBase& holder) {
                  if (!alive.expired()) (self->*handler)(holder, args...);
                });
  }

  /// Wraps a typed handler for the senders that take a `ResponseHandler`.
  template <class T, class Self, class... Params, class... Args>
  ResponseHandler replyTo(void (Self::*handler)(const Reply<T>&, Params...), Args... args) {
    return replyTo<T>([self = static_cast<Self*>(this), handler, args...](const Reply<T>& reply) {
      (self->*handler)(reply, args...);
    });
  }
  template <class T, std::invocable<const Reply<T>&> Handler>
  ResponseHandler replyTo(Handler handler) {
    return [alive = std::weak_ptr(lifetime_), handler = std::move(handler)](const RequestBase& holder) {
      if (!alive.expired()) handler(holder.toReply<T>());
    };
  }

  /// True from the moment a message of this name went out until its handler is called or the socket closes.
  /// Use this rather than a flag of your own, which a lost socket would leave set.
  static bool isInFlight(std::string_view name);

  /// Toasts `text` with the code in place of its "{}". Network trouble has been toasted already.
  static void toastRefusal(fmt::format_string<int&> text, int code);

 private:
  static bool send(std::string_view name, const Json& data, ResponseHandler handler);

  std::shared_ptr<const NoPayload> lifetime_ = std::make_shared<NoPayload>();
};

}  // namespace sg
