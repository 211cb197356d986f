#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Json.h"

namespace sg::server {

inline constexpr int kStatusOk = 200;
inline constexpr int kStatusNotFound = 404;
inline constexpr int kStatusMethodNotAllowed = 405;
inline constexpr int kStatusInternalError = 500;

struct Request {
  std::string method;
  /// Percent-decoded, beginning with "/", without the query.
  std::string path;
  std::string query;
  std::string body;
  /// "HOST:PORT" as the client knows this server.
  std::string host;

  std::string serverUrl() const { return "http://" + host + "/"; }
};

struct Response {
  /// Anything but `Whole` is a fault that a test has asked for.
  enum class Delivery { Whole, CutShort, Never };

  static Response json(const Json& value);
  static Response bytes(std::string body);
  static Response error(int status);

  int status = kStatusOk;
  std::string contentType = "text/plain";
  std::string body;
  Delivery delivery = Delivery::Whole;
};

/// The fields of a query or of a form-encoded body.
std::map<std::string, std::string> parseForm(std::string_view text);

/// The server's end of an open WebSocket. None of its operations ends the session inside the call.
class Socket {
 public:
  virtual ~Socket() = default;

  virtual void send(std::string text) = 0;
  /// Closes in good order, after what was sent.
  virtual void close() = 0;
  /// Breaks the connection off, as a failing network would.
  virtual void drop() = 0;
};

/// Serves one WebSocket. It is made when the socket opens and destroyed when the socket or the server ends.
class SocketSession {
 public:
  virtual ~SocketSession() = default;

  virtual void onMessage(const std::string& text) = 0;
};

/// Which code answers which address. A handler that throws costs its client a status 500 or the socket.
class Router {
 public:
  using Handler = std::function<Response(const Request&)>;
  /// The socket outlives the session. Answering null closes it.
  using SocketHandler = std::function<std::unique_ptr<SocketSession>(Socket&)>;

  /// A path that ends in "/" also takes everything below it that has no route of its own.
  void get(const std::string& path, Handler handler);
  void post(const std::string& path, Handler handler);
  void socket(const std::string& path, SocketHandler handler);

  Response answer(const Request& request) const;
  /// Null when no WebSocket is served there.
  const SocketHandler* findSocket(const std::string& path) const;

 private:
  std::map<std::string, std::map<std::string, Handler>> handlersByMethod_;
  std::map<std::string, SocketHandler> socketHandlers_;
};

}  // namespace sg::server
