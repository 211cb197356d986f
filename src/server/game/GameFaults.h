#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

namespace sg::server {

class Socket;

/// What happens to a request in place of its handler, or to the handler's reply.
struct GameFault {
  enum class Effect {
    Answer,
    StaySilent,
    /// The socket is dropped before the handler runs.
    DropSocket,
    /// The handler runs and what it has done stays done, but the socket is dropped in place of the reply.
    LoseReply,
    /// The handler answers and what it has done stays done, but the reply loses every number, text and truth,
    /// at every depth; lists and objects stay, emptied in turn.
    DropFields,
    /// As DropFields, but each of those values comes with another type: a number as its text, a text as a
    /// number, a truth as a text, null as a list.
    WrongTypes,
    /// The handler answers and what it has done stays done, but `data` is merged into its reply's data: a
    /// member of `data` replaces the reply's, at every depth, and null takes it away.
    Patch,
    /// Answers in place of the handler with `data` as the text of the reply's body, as it stands: it need not
    /// be JSON that a reader takes, such as a name that holds half of a surrogate pair.
    RawBody,
  };

  /// The message that it hits; empty hits all.
  std::string message{};
  Effect effect = Effect::Answer;
  /// The answer's code, and its data as JSON text, which a refusal carries too.
  int code = 0;
  std::string data = "{}";
  /// How many requests it hits; nothing means until it is cleared.
  std::optional<int> times{};
};

/// Lets a test in the same process spoil the game's sockets and see what was asked. The network cannot reach
/// it.
class GameFaults {
 public:
  void add(GameFault fault) { faults_.push_back(std::move(fault)); }
  void clear() { faults_.clear(); }

  /// Breaks every open socket off.
  void dropSockets();
  /// Sends any text on every open socket.
  void sendFrame(const std::string& text);

  /// The reply's data as that effect leaves it; others leave it alone.
  static Json spoil(const Json& data, GameFault::Effect effect);
  /// The reply's data with `changes` merged in, as `Effect::Patch` sends them.
  static Json patch(Json data, const Json& changes);

  /// How many of the latest requests were this message; "ping" counts as one.
  int countRequests(std::string_view message) const;
  void forgetRequests() { requests_.clear(); }

 private:
  friend class Connection;

  void noteRequest(std::string_view message);
  std::optional<GameFault> takeFault(std::string_view message);

  std::vector<GameFault> faults_;
  std::deque<std::string> requests_;
  std::set<Socket*> sockets_;
};

}  // namespace sg::server
