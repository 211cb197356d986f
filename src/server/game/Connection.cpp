/*
 * Takes a client's frames from the socket to the realm and sends the replies back. `onMessage`
 * parses a frame and asks `GameFaults` whether to interfere; otherwise `answer` checks sign and
 * number, and `dispatch` checks the login before the realm handles the message. `login_` and
 * `isPlaying_` carry the state from one frame to the next. `isPlaying_` is true only while
 * `login_` holds a value, which `answerPing` relies on.
 */
#include "server/game/Connection.h"

#include <cstdio>
#include <exception>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "common/Settings.h"
#include "common/Signatures.h"
#include "engine/base/Clock.h"
#include "engine/base/Console.h"
#include "server/game/GameFaults.h"

namespace sg::server {
namespace {

constexpr size_t kLargestFrame = 64 * 1024;
constexpr size_t kLongestName = 64;

void logFailure(std::string_view message, const std::exception& error) {
  printConsole(stderr, "server: {} failed: {}\n", message, error.what());
}

}  // namespace

// The members are initialized in the order of their declaration, and `body` and `name` each read
// the one before. `bodyText` is kept because the sign covers the text as it was sent, which
// writing `body` out again might not reproduce.
struct Connection::Frame {
  explicit Frame(JsonView json)
      : proId(json["proId"].get<int64_t>()),
        tp(json["tp"].get<int64_t>()),
        sign(json["sign"].text()),
        session(json["session"].text()),
        bodyText(json["body"].text()),
        body(parseJson(bodyText)),
        name(JsonView(body)["F"].text().substr(0, kLongestName)) {}

  JsonView data() const { return JsonView(body)["D"]; }

  int64_t proId;
  int64_t tp;
  std::string sign;
  std::string session;
  std::string bodyText;
  Json body;
  std::string name;
};

Connection::Connection(Socket& socket, Realm& realm, GameFaults& faults)
    : socket_(socket), realm_(realm), faults_(faults) {
  // Registered for exactly as long as the connection lives, so `GameFaults` never holds the socket
  // of a connection that is gone.
  faults_.sockets_.insert(&socket_);
}

Connection::~Connection() {
  faults_.sockets_.erase(&socket_);
}

void Connection::onMessage(const std::string& text) {
  if (text == "ping") return answerPing();
  if (text.size() > kLargestFrame) return socket_.close();

  const Frame frame(parseJson(text));
  if (frame.proId <= 0) return socket_.close();

  faults_.noteRequest(frame.name);
  // Effects that replace the handler skip `answer`, so the sign goes unchecked and `lastProId_`
  // does not move. `StaySilent` matches no branch below and sends nothing.
  const auto fault = faults_.takeFault(frame.name);
  if (!fault) {
    reply(frame, answer(frame));
  } else if (fault->effect == GameFault::Effect::Answer) {
    reply(frame,
          fault->code == 0 ? Answer(parseJson(fault->data)) : refuse(fault->code, parseJson(fault->data)));
  } else if (fault->effect == GameFault::Effect::DropSocket) {
    socket_.drop();
  } else if (fault->effect == GameFault::Effect::LoseReply) {
    answer(frame);
    socket_.drop();
  } else if (fault->effect == GameFault::Effect::RawBody) {
    socket_.send(toJsonText({{"proId", frame.proId}, {"body", fault->data}}));
  } else if (fault->effect == GameFault::Effect::Patch) {
    // Only a successful reply is altered; a refusal goes out as it is.
    const Answer real = answer(frame);
    reply(frame, real.ok() ? Answer(GameFaults::patch(real.data(), parseJson(fault->data))) : real);
  } else if (fault->effect != GameFault::Effect::StaySilent) {
    const Answer real = answer(frame);
    reply(frame, real.ok() ? Answer(GameFaults::spoil(real.data(), fault->effect)) : real);
  }
}

void Connection::answerPing() {
  faults_.noteRequest("ping");
  try {
    // A failing database costs only this note of the player: the client still gets its "pong".
    if (isPlaying_ && holdsCurrentSession()) realm_.hearFrom(login_->pid);
  } catch (const DatabaseError& error) {
    logFailure("ping", error);
  }
  socket_.send("pong");
}

void Connection::reply(const Frame& frame, const Answer& answer) {
  const Json body = answer.toBody(frame.name, realm_.context().clock.now());
  // The body is JSON text inside JSON, so a client parses twice.
  socket_.send(toJsonText({{"proId", frame.proId}, {"body", toJsonText(body)}}));
}

Answer Connection::answer(const Frame& frame) {
  const std::string& salt = realm_.context().settings.socketSalt;
  if (!secretsMatch(frame.sign,
                    signSocketRequest(frame.bodyText, frame.tp, frame.proId, frame.session, salt)))
    return refuse(code::kBadSign);
  // Numbers only rise, so a frame that is played again does nothing.
  if (frame.proId <= lastProId_ || !frame.data().isObject()) return refuse(code::kMalformed);
  // Raised only once sign and data are good, so a rejected frame uses up no number, but before the
  // handler runs, so a failed one does. After 5, a 9 is accepted, and then a 6 is refused with
  // code 10.
  lastProId_ = frame.proId;

  try {
    return dispatch(frame);
  } catch (const std::exception& error) {
    logFailure(frame.name, error);
    return refuse(code::kServerError);
  }
}

Answer Connection::dispatch(const Frame& frame) {
  if (frame.name == "Auth") return auth(frame);
  if (frame.name == "Reconnect") return reconnect(frame);
  // This comes before `holdsCurrentSession`, which reads `login_` without a check.
  if (!login_ || !secretsMatch(frame.session, login_->session)) return refuse(code::kBadSession);
  if (!holdsCurrentSession()) return refuse(code::kLoggedInElsewhere);

  const bool isPlaying = isPlaying_ || frame.name == kFetchData;
  Answer answer = realm_.answer(login_->pid, frame.name, frame.data(), isPlaying);
  // A "FetchData" that is refused leaves the connection not yet playing.
  if (answer.ok()) isPlaying_ = isPlaying;
  return answer;
}

/// The frame may still carry an earlier session, which counts for nothing here.
Answer Connection::auth(const Frame& frame) {
  auto login = realm_.logIn(frame.data());
  if (!login) return refuse(code::kUnknownAccount);

  // Reached only on success: a refused login leaves the socket's earlier one in force.
  login_ = std::move(login);
  isPlaying_ = false;
  return Json{{"session", login_->session}, {"playerURL", ""}};
}

/// The session stays the same: requests signed with it may already be on their way.
Answer Connection::reconnect(const Frame& frame) {
  Login login{.pid = frame.data()["pid"].get<int64_t>(), .session = frame.data()["session"].text()};
  if (!realm_.accounts().isCurrentSession(login.pid, login.session)) return refuse(code::kBadSession);

  login_ = std::move(login);
  // Play goes on without another "FetchData".
  isPlaying_ = true;
  return Json{{"session", login_->session}};
}

bool Connection::holdsCurrentSession() {
  return realm_.accounts().isCurrentSession(login_->pid, login_->session);
}

}  // namespace sg::server
