/*
 * Runs the network client against a real server on the loopback interface, both driven from the
 * test's own thread. `settle` lets the two exchange what is pending, and `wait` moves the
 * fixture's clock, so that time-outs need no real waiting. Client callbacks write to `log` and the
 * server's socket sessions to `heard`; the tests compare both with the expected order. `faults`
 * makes the server misbehave on request, and the last test puts a `TlsRelay` in front of it.
 */
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "TlsRelay.h"
#include "engine/base/Diagnostics.h"
#include "engine/net/Network.h"
#include "engine/net/Upload.h"
#include "server/http/HttpFaults.h"
#include "server/http/PortListener.h"
#include "server/http/Router.h"
#include "support/Loopback.h"
#include "support/TempDir.h"

namespace sg {
namespace {

using namespace std::string_literals;
using server::Response;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

/// Echoes, and does as it is told.
class EchoSession : public server::SocketSession {
 public:
  EchoSession(server::Socket& socket, Texts& heard) : socket_(socket), heard_(heard) {}
  // Marks the end of the session on the server's side, which tests expect after the last message
  // heard.
  ~EchoSession() override { heard_.push_back("(end)"); }

  void onMessage(const std::string& text) override {
    heard_.push_back(text);
    // The echo goes out before the order is obeyed, so the client gets the text back even when the
    // connection then breaks.
    socket_.send(text);
    if (text == "close") socket_.close();
    if (text == "drop") socket_.drop();
    if (text == "throw") throw std::runtime_error("as asked");
  }

 private:
  server::Socket& socket_;
  Texts& heard_;
};

class NetworkTest : public testing::Test, public Loopback {
 protected:
  NetworkTest() {
    // Also answers paths without a route of their own, such as "/a". That holds for GET: a POST to
    // "/other" gets 404.
    router.get("/", [](const server::Request& request) { return Response::bytes(request.path); });
    router.get("/throw", [](const server::Request&) -> Response { throw std::runtime_error("as asked"); });
    router.post("/echo", [](const server::Request& request) { return Response::bytes(request.body); });
    router.socket("/echo",
                  [this](server::Socket& peer) { return std::make_unique<EchoSession>(peer, heard); });
    // Hands the server's `poll` to `Loopback`, which has to drive it along with the client.
    pollPeer = [this] { return listener.poll(); };
  }

  // `path` comes without a leading slash.
  std::string url(const std::string& path) const { return listener.url() + path; }
  std::string socketUrl(const char* host = "127.0.0.1") const {
    return fmt::format("ws://{}:{}/echo", host, listener.port());
  }

  // Logs the bare status; 0 stands for a request that got no complete answer.
  HttpCall get(const std::string& address) {
    return network.get(
        address, [this](const HttpResponse& response) { log.push_back(std::to_string(response.status)); });
  }

  // The brackets tell events from received texts. The wording of an error is dropped, so tests
  // depend on its occurrence and place alone.
  WebSocketHandlers logging() {
    return {.onOpen = [this] { log.push_back("(open)"); },
            .onMessage = [this](const std::string& text) { log.push_back(text); },
            .onError = [this](const std::string&) { log.push_back("(error)"); },
            .onClose = [this] { log.push_back("(close)"); }};
  }

  // Takes "(open)" out of the log, so that a test starts with an empty one.
  std::unique_ptr<WebSocket> openSocket() {
    auto socket = network.openSocket(socketUrl(), logging());
    settle();
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("(open)"));
    return socket;
  }

  void wait(double seconds) {
    // Work already begun must be under way before the clock jumps, or its time would be counted
    // from the later moment. The second `settle` carries out what has fallen due.
    settle();
    clock.advance(seconds);
    settle();
  }

  Texts log;
  Texts heard;
  server::Router router;
  server::HttpFaults faults;
  // Port 0 lets the system pick a free one. Declared last, the listener is built after the router
  // and faults it is given and goes before `heard`, to which ending sessions still write.
  server::PortListener listener{"127.0.0.1", 0, router, faults, clock};
};

TEST_F(NetworkTest, LoopbackRequestsEndWithoutAnyRealWait) {
  router.get("/big", [](const server::Request&) { return Response::bytes(std::string(3'000'000, 'x')); });
  for (size_t i = 1; i <= 60; ++i) {
    if (i % 3 == 0) wait(1000);  // The server closes the idle connection.
    // Every tenth request fetches the 3 MB body, and the requests after a wait find their idle
    // connection closed, so reuse, reconnecting and long answers mix.
    const HttpCall call = get(url(i % 10 == 0 ? "big" : "a"));
    settle();
    ASSERT_EQ(log, Texts(i, "200"));
  }
}

TEST_F(NetworkTest, BodiesAndNamesArriveUnchanged) {
  const std::string body = "\0\xff\r\n"s + std::string(500'000, '\0');
  // Compared inside `EXPECT_TRUE`, since `EXPECT_EQ` would print half a megabyte on failure. The
  // zero byte at the start would cut the body short if it were handled as a C string.
  EXPECT_TRUE(fetch({.url = url("echo"), .method = HttpMethod::Post, .body = body}).body == body);
  EXPECT_EQ(fetch({.url = url("枪 1.png")}).body, "/枪 1.png");
}

TEST_F(NetworkTest, UploadsAFileWithItsFields) {
  const TempDir dir;
  const FileUpload upload{
      .url = url("echo"), .fileFieldName = "shot", .filePath = dir / "a.png", .extra = {{"uid", "7"}}};
  // The file does not exist yet, so there is nothing to send and the returned call is empty.
  EXPECT_FALSE(uploadFile(network, upload, {}));

  dir.write("a.png", "PNG");
  const auto call =
      uploadFile(network, upload, [&](const HttpResponse& response) { log.push_back(response.body); });
  settle();
  // The echo returns the request's body, so the response shows the multipart form as it was sent.
  EXPECT_THAT(log, ElementsAre(AllOf(HasSubstr(R"(name="shot"; filename="a.png")"), HasSubstr("\r\nPNG\r\n"),
                                     HasSubstr("name=\"uid\"\r\n\r\n7"))));
}

TEST_F(NetworkTest, AFailedRequestCallsBackOnceAndNeverInsideTheCall) {
  // Half a body counts as a failure and gives status 0, not a short success.
  faults.add({.path = "cut", .response = {.body = "half", .delivery = Response::Delivery::CutShort}});
  for (const std::string& address :
       {""s, "nonsense"s, "file:///etc/passwd"s, "http://127.0.0.1:1/"s, url("cut")}) {
    const HttpCall call = get(address);
    // Holds even for addresses that cannot work at all: their failure is reported from a later
    // poll, so a caller has its handle before the callback runs.
    EXPECT_THAT(log, IsEmpty());
    settle();
    EXPECT_THAT(log, ElementsAre("0")) << address;
    wait(100);
    EXPECT_EQ(std::exchange(log, {}).size(), 1);
  }
}

TEST_F(NetworkTest, ASilentHostTimesOutOnTheGivenClock) {
  // Names no path and so strikes both the request and the socket's handshake. Both give up after
  // 20 seconds on the test's clock: nothing at 19, the reports at 20.
  faults.add({.response = {.delivery = Response::Delivery::Never}});
  const HttpCall call = get(url("a"));
  const auto socket = network.openSocket(socketUrl(), logging());
  wait(19);
  EXPECT_THAT(log, IsEmpty());
  wait(1);
  EXPECT_THAT(log, ElementsAre("0", "(error)", "(close)"));
}

TEST_F(NetworkTest, ACallbackMayCancelAnotherAndReuseItsOwnHandle) {
  HttpCall first;
  HttpCall second;
  // Both calls fail for want of an address. The first callback cancels the second before its
  // report, then assigns a new call to the handle whose callback is still running; the one "200"
  // comes from that call.
  first = network.get("", [&](const HttpResponse&) {
    second.cancel();
    first = get(url("a"));
  });
  second = get("");
  settle();
  EXPECT_THAT(log, ElementsAre("200"));
  EXPECT_FALSE(first.isPending());
}

TEST_F(NetworkTest, ACallbackThatThrowsCostsNoOtherItsReply) {
  const Diagnostics diagnostics;
  const HttpCall first = network.get("", [](const HttpResponse&) { throw std::runtime_error("as asked"); });
  const HttpCall second = get("");
  // The exception must stop at the network's poll: it is recorded as one error, and the second
  // call still gets its 0.
  settle();
  EXPECT_THAT(log, ElementsAre("0"));
  EXPECT_EQ(diagnostics.errorCount(), 1);
}

TEST_F(NetworkTest, LoopbackBypassesTheProxy) {
  // Nothing is expected to listen on port 1, so a request sent through this proxy would fail.
  // `no_proxy` names another host and thus does not exempt loopback by itself.
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  setenv("no_proxy", "elsewhere", 1);
  EXPECT_EQ(fetch({.url = url("a")}).status, 200);
  unsetenv("http_proxy");
}

TEST_F(NetworkTest, TheServerOutlivesBadRequestsAndFailingHandlers) {
  EXPECT_EQ(fetch({.url = url("throw")}).status, 500);
  EXPECT_EQ(fetch({.url = url("other"), .method = HttpMethod::Post}).status, 404);
  // The server cuts the connection on 2 MB instead of answering, hence 0; the 500,004 bytes of the
  // earlier test are within its limit.
  EXPECT_EQ(
      fetch({.url = url("echo"), .method = HttpMethod::Post, .body = std::string(2'000'000, 'x')}).status, 0);

  const auto socket = openSocket();
  socket->send(std::string(2'000'000, 'x'));
  EXPECT_TRUE(waitUntil([&] { return socket->getState() == WebSocket::State::Closed; }));
  // The oversized text does not reach the session, which hears of nothing but its end.
  EXPECT_THAT(heard, ElementsAre("(end)"));
  EXPECT_EQ(fetch({.url = url("a")}).status, 200);
}

TEST_F(NetworkTest, ASocketCarriesTextsInOrderAndNeverTimesOutOnceOpen) {
  const auto socket = openSocket();
  // Far beyond the 20 seconds allowed for connecting.
  wait(10'000);
  const Texts texts{"十六枪", "", std::string(200'000, 'x'), "last"};
  for (const std::string& text : texts) EXPECT_TRUE(socket->send(text));
  settle();
  EXPECT_TRUE(log == texts);
  // False means that no work is left once the texts are through.
  EXPECT_FALSE(network.poll());
}

TEST_F(NetworkTest, ClosingSendsWhatIsQueuedAndReportsLater) {
  const auto socket = openSocket();
  socket->send("a");
  socket->send("b");
  // `a` and `b` still reach the server, while `c` is refused at once. Their echoes are no longer
  // reported: after `close` the log gets just "(close)", and that from a later poll.
  socket->close();
  EXPECT_FALSE(socket->send("c"));
  EXPECT_THAT(log, IsEmpty());
  wait(100);
  EXPECT_THAT(log, ElementsAre("(close)"));
  EXPECT_THAT(heard, ElementsAre("a", "b", "(end)"));
}

TEST_F(NetworkTest, OnlyABrokenConnectionIsAnErrorAndItsCloseFollows) {
  // A server that closes, or whose handler throws, still ends the connection in good order. "drop"
  // breaks it off, which puts an error before the close.
  const std::vector<std::pair<std::string, Texts>> cases{{"close", {"close", "(close)"}},
                                                         {"throw", {"throw", "(close)"}},
                                                         {"drop", {"drop", "(error)", "(close)"}}};
  for (const auto& [order, expected] : cases) {
    const auto socket = openSocket();
    socket->send(order);
    settle();
    EXPECT_EQ(std::exchange(log, {}), expected);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(order, "(end)"));
  }
}

TEST_F(NetworkTest, ASocketThatCannotOpenReportsAnErrorAndThenItsClose) {
  // No address, a scheme that is not for sockets, a port without a server, and a path without a
  // socket route.
  for (const std::string& address : {""s, url("echo"), "ws://127.0.0.1:1/"s, socketUrl() + "/other"}) {
    const auto socket = network.openSocket(address, logging());
    EXPECT_FALSE(socket->send("early"));
    EXPECT_THAT(log, IsEmpty());
    wait(100);
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("(error)", "(close)")) << address;
  }
}

TEST_F(NetworkTest, ASocketClosedWhileConnectingNeverOpens) {
  const auto socket = network.openSocket(socketUrl(), logging());
  // Giving up is no failure, so neither `onOpen` nor `onError` is called.
  socket->close();
  wait(100);
  EXPECT_THAT(log, ElementsAre("(close)"));
}

TEST_F(NetworkTest, AHandlerMayDropItsSocket) {
  std::unique_ptr<WebSocket> socket;
  WebSocketHandlers handlers = logging();
  handlers.onMessage = [&](const std::string& text) {
    // Destroys the socket from inside its own handler. `text` is used afterwards, so it must not
    // die with the socket. The server still hears "b", but its echo finds no handler.
    socket.reset();
    log.push_back(text);
  };
  socket = network.openSocket(socketUrl("localhost"), handlers);
  ASSERT_TRUE(waitUntil([&] { return socket->isOpen(); }));
  socket->send("a");
  socket->send("b");
  wait(100);
  EXPECT_THAT(log, ElementsAre("(open)", "a"));
  EXPECT_THAT(heard, ElementsAre("a", "b", "(end)"));
}

TEST_F(NetworkTest, AServerThatIsDownBreaksEveryConnectionUntilItIsBack) {
  const auto socket = openSocket();
  // Breaks open connections as well as refusing new ones.
  listener.setDown(true);
  settle();
  EXPECT_THAT(log, ElementsAre("(error)", "(close)"));
  EXPECT_EQ(fetch({.url = url("a")}).status, 0);
  listener.setDown(false);
  EXPECT_EQ(fetch({.url = url("a")}).status, 200);
}

TEST_F(NetworkTest, TlsNeedsATrustedCertificateForThatVeryHost) {
  struct Case {
    const char* subject;
    bool isTrusted;
    bool connects;
  };
  // The second peer fails for want of trust in its certificate, the third because the certificate
  // names another host.
  for (const Case& peer :
       {Case{"IP:127.0.0.1", true, true}, {"IP:127.0.0.1", false, false}, {"DNS:other", true, false}}) {
    for (const std::string scheme : {"https", "wss"}) {
      SCOPED_TRACE(fmt::format("{} {} {}", scheme, peer.subject, peer.isTrusted));
      const TempDir dir;
      // Made anew for each scheme, as a relay serves a single client.
      TlsRelay relay(listener.port(), peer.subject);
      Loopback client(
          {.trustedCertificates = peer.isTrusted ? dir.write("ca.pem", relay.certificatePem()) : ""});
      // The server is polled when the relay had nothing to do, and progress on either side counts
      // as progress.
      client.pollPeer = [&] { return relay.poll() || listener.poll(); };
      const std::string address = fmt::format("{}://127.0.0.1:{}/echo", scheme, relay.port());

      if (scheme == "https") {
        EXPECT_EQ(client.fetch({.url = address}).isOk(), peer.connects);
      } else {
        const auto socket = client.network.openSocket(address, {});
        ASSERT_TRUE(client.waitUntil([&] { return socket->getState() != WebSocket::State::Connecting; }));
        EXPECT_EQ(socket->isOpen(), peer.connects);
      }
    }
  }
}

}  // namespace
}  // namespace sg
