#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/game/Answer.h"
#include "server/game/Realm.h"
#include "server/http/Router.h"

namespace sg::server {

class GameFaults;

/// One client's socket. It lets a request through only with a good sign and the session that the socket has
/// logged in with, and it answers every request that has a number; any other frame closes the socket.
class Connection final : public SocketSession {
 public:
  Connection(Socket& socket, Realm& realm, GameFaults& faults);
  ~Connection() override;

  void onMessage(const std::string& text) override;

 private:
  struct Frame;

  void answerPing();
  void reply(const Frame& frame, const Answer& answer);
  Answer answer(const Frame& frame);
  Answer dispatch(const Frame& frame);
  Answer auth(const Frame& frame);
  Answer reconnect(const Frame& frame);
  bool holdsCurrentSession();

  Socket& socket_;
  Realm& realm_;
  GameFaults& faults_;
  int64_t lastProId_ = 0;
  std::optional<Login> login_;
  /// Not before "FetchData" has told the last logout: a login that breaks off must not cost offline earnings.
  bool isPlaying_ = false;
};

}  // namespace sg::server
