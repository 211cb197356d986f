#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace sg::server {

class Socket;

/// What happens to a request in place of its handler.
struct GameFault {
  enum class Effect { Answer, StaySilent, DropSocket };

  /// The message that it hits; empty hits all.
  std::string message{};
  Effect effect = Effect::Answer;
  /// The answer's code, and its data as JSON text.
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
