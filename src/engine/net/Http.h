#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sg {

enum class HttpMethod { Get, Post };

struct HttpHeader {
  std::string name;
  std::string value;
};

/// One part of a multipart form: a plain field, or a file when it has a file name.
struct FormPart {
  std::string name;
  std::string data;
  std::optional<std::string> fileName;
  std::optional<std::string> contentType;
};

struct HttpRequest {
  std::string url;
  HttpMethod method = HttpMethod::Get;
  std::vector<HttpHeader> headers;
  /// A POST sends `form` when that has parts, otherwise `body`.
  std::string body;
  std::vector<FormPart> form;
  /// The request fails after this many seconds in which no byte moved.
  double timeout = 20;
};

struct HttpResponse {
  /// 0 when no complete reply came; `error` then says why.
  int status = 0;
  std::string body;
  std::string error;

  bool isOk() const { return status == 200; }
  bool isSuccess() const { return status >= 200 && status <= 206; }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

/// Owns a request under way. Dropping it cancels the request, whose callback then never runs.
class [[nodiscard]] HttpCall {
 public:
  HttpCall() = default;
  explicit HttpCall(std::shared_ptr<HttpCallback> callback) : callback_(std::move(callback)) {}
  HttpCall(HttpCall&&) = default;
  HttpCall& operator=(HttpCall&&) = default;

  /// False from the moment the callback starts.
  bool isPending() const { return callback_ && *callback_; }
  void cancel() { callback_.reset(); }

 private:
  std::shared_ptr<HttpCallback> callback_;
};

/// Owns any number of requests that run side by side.
class HttpCalls {
 public:
  void add(HttpCall call) {
    std::erase_if(calls_, [](const HttpCall& held) { return !held.isPending(); });
    calls_.push_back(std::move(call));
  }
  void cancelAll() { calls_.clear(); }

 private:
  std::vector<HttpCall> calls_;
};

}  // namespace sg
