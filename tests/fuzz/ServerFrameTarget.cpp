#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "FuzzTargets.h"
#include "common/Settings.h"
#include "common/SocketRequest.h"
#include "engine/base/Clock.h"
#include "engine/base/FileIo.h"
#include "engine/base/Random.h"
#include "server/Context.h"
#include "server/game/Answer.h"
#include "server/game/GameServer.h"
#include "server/http/Router.h"
#include "server/params/Tables.h"

// A text frame that reaches the game server's socket, with the built tables and real accounts behind it. The
// first byte says what the input is:
//   0  the whole frame, as any client may send it;
//   1  the request {F, D}, which goes out in a frame that is signed with the session of a logged-in player,
//      so that every message's handler reads it.
// Whatever comes, a frame with a request number is answered and any other closes the socket, and no handler
// fails on it.
namespace sg::fuzz {
namespace {

class Wire final : public server::Socket {
 public:
  void send(std::string text) override { sent.push_back(std::move(text)); }
  void close() override { isClosed = true; }
  void drop() override { isClosed = true; }

  std::vector<std::string> sent;
  bool isClosed = false;
};

std::filesystem::path serverFolder() {
  const auto folder = scratchFolder() / "server";
  if (!createFolders(folder)) fail("cannot make the server's folder");
  return folder;
}

struct Stage {
  Settings settings = Settings::load();
  VirtualClock clock{1'800'000'000};
  Random random{16};
  std::filesystem::path folder = serverFolder();
  server::Tables tables{executableFolder() / "server", folder};
  server::Context context{settings, clock, random, tables, folder, /*isEmbedded=*/true};
  server::Router router;
  server::GameServer game{context, router};

  Wire wire;
  std::unique_ptr<server::SocketSession> connection;
  std::string session;
  int64_t proId = 0;

  void open() {
    connection.reset();
    wire = {};
    connection = (*router.findSocket(server::routeOf("pdenv", server::kGameSocketName)))(wire);
    session.clear();
    proId = 0;
    for (const char* request : {R"({"F":"Auth","D":{"t":0,"udid":"fuzz"}})", R"({"F":"Switch","D":{}})",
                                R"({"F":"FetchData","D":{}})"}) {
      ask(request);
    }
    if (session.empty()) fail("the fuzzing player cannot log in");
  }

  /// Sends the frame and answers the reply's {E, D}; nothing when the socket closed instead.
  std::optional<Json> send(const std::string& frame, bool hasNumber) {
    wire.sent.clear();
    connection->onMessage(frame);
    if (wire.isClosed) return std::nullopt;
    if (frame == "ping") {
      if (wire.sent != std::vector<std::string>{"pong"}) fail("a ping was not answered");
      return Json();
    }
    if (!hasNumber || wire.sent.size() != 1)
      fail("a frame was neither answered once nor refused with a close");

    const Json reply = parseJson(JsonView(parseJson(wire.sent.front()))["body"].text());
    if (!reply.is_object()) fail("the server sent an unreadable reply");
    if (JsonView(reply)["E"].get(-1) == server::code::kServerError) fail("a handler failed on a request");
    if (const auto given = JsonView(reply)["D"]["session"].as<std::string>()) session = *given;
    return reply;
  }

  std::optional<Json> ask(const std::string& body) {
    const int64_t tp = clock.now();
    ++proId;
    const std::string frame = socketRequestFrame(body, tp, proId, session, settings.socketSalt);
    return send(frame, true);
  }
};

}  // namespace

int fuzzServerFrame(const uint8_t* data, size_t size) {
  static Stage stage;
  if (size == 0) return 0;
  if (!stage.connection || stage.wire.isClosed) stage.open();
  stage.clock.advance(1);

  const std::string input(asText(data + 1, size - 1));
  if (data[0] % 2 == 0) {
    const Json frame = parseJson(input);
    const bool hasNumber = JsonView(frame)["proId"].get<int64_t>() > 0;
    (void)stage.send(input, hasNumber);
  } else {
    (void)stage.ask(input);
  }
  return 0;
}

}  // namespace sg::fuzz
