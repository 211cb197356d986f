/*
 * Runs HTTP requests side by side on one libcurl multi handle, driven by repeated calls to `poll`.
 * `send` opens the shared session on first use, adds a transfer and hands the caller the only
 * strong reference to the callback; the transfer keeps a weak one, so dropping the call cancels
 * the request. Each poll discards cancelled transfers, lets libcurl move data, records results and
 * stalls, and only then delivers the finished responses.
 */
#include "engine/net/HttpTransfers.h"

#include <optional>
#include <utility>

#include <curl/curl.h>

#include "engine/base/Clock.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Strings.h"
#include "engine/net/Url.h"

namespace sg {
namespace {

constexpr size_t kMaxBodySize = size_t{256} << 20;
constexpr long kMaxRedirects = 5;

// libcurl documents the ignored size argument as always 1, so `count` is in bytes. Answering 0 for
// a non-empty piece makes libcurl abort with a write error, so a body above 256 MiB ends as a
// failed response and is never passed on truncated.
size_t appendToBody(char* bytes, size_t, size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + count > kMaxBodySize) return 0;
  body.append(bytes, count);
  return count;
}

}  // namespace

/// The library's state, with the connections that it keeps open between requests.
class HttpTransfers::Session {
 public:
  Session() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
  }

  ~Session() {
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  CURLM* multi() const { return multi_; }

  /// Moves every transfer on, and answers whether any had something to do.
  bool advance() {
    int readySockets = 0;
    long millisecondsToWait = 0;
    // A wait of 0 ms only checks the sockets and does not hold up the thread. Both questions come
    // before the perform call, which would use up the readiness and timers they ask about.
    curl_multi_poll(multi_, nullptr, 0, 0, &readySockets);
    curl_multi_timeout(multi_, &millisecondsToWait);
    int running = 0;
    curl_multi_perform(multi_, &running);
    // A wait of 0 means that a timer is already due; -1 means that none is set.
    return readySockets > 0 || millisecondsToWait == 0;
  }

 private:
  CURLM* multi_;
};

class HttpTransfers::Transfer {
 public:
  Transfer(CURLM* multi, const HttpRequest& request, const std::string& trustedCertificates,
           std::weak_ptr<HttpCallback> callback)
      : multi_(multi), easy_(curl_easy_init()), timeout_(request.timeout), callback_(std::move(callback)) {
    setAddress(request.url);
    setHeaders(request);
    if (request.method == HttpMethod::Post)
      request.form.empty() ? setBody(request.body) : setForm(request.form);
    if (!trustedCertificates.empty()) {
      set(CURLOPT_CAINFO, trustedCertificates.c_str());
      set(CURLOPT_CAPATH, nullptr);
    }
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_WRITEFUNCTION, appendToBody);
    set(CURLOPT_WRITEDATA, &received_);
    set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up on a request would wait for a name lookup that is still running.
    set(CURLOPT_QUICK_EXIT, 1L);
    curl_multi_add_handle(multi_, easy_);
  }

  // The easy handle leaves the multi handle before its cleanup, and the form and header list are
  // freed last because libcurl uses them without copying.
  ~Transfer() {
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_mime_free(form_);
    curl_slist_free_all(headers_);
  }

  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  static Transfer& of(CURL* easy) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
    return *transfer;
  }

  bool isCancelled() const { return callback_.expired(); }
  bool isFinished() const { return response_.has_value(); }

  void finish(CURLcode result) {
    if (result == CURLE_OK) {
      response_ = {.status = static_cast<int>(info<long>(CURLINFO_RESPONSE_CODE)),
                   .body = std::move(received_)};
    } else {
      response_ = {.error = curl_easy_strerror(result)};
    }
  }

  // `bytesMoved_` starts empty, and empty differs from 0, so the first check starts the clock even
  // when nothing has moved. With a timeout of 10, a first check at 100 and no traffic, the request
  // fails at the first check from 110 on.
  void finishIfStalled(double now) {
    const curl_off_t moved =
        info<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T) + info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T);
    if (std::exchange(bytesMoved_, moved) != moved) lastProgress_ = now;
    if (!isFinished() && now - lastProgress_ >= timeout_) finish(CURLE_OPERATION_TIMEDOUT);
  }

  // An earlier callback of the same poll may have dropped this call; the lock then fails and
  // nothing runs.
  void deliver() const {
    const auto held = callback_.lock();
    // Moved out first, so that the callback may drop or reuse the handle that owns it.
    if (const HttpCallback callback = held ? std::exchange(*held, nullptr) : nullptr) callback(*response_);
  }

 private:
  template <class Value>
  void set(CURLoption option, Value value) {
    curl_easy_setopt(easy_, option, value);
  }

  template <class Value>
  Value info(CURLINFO what) const {
    Value value{};
    curl_easy_getinfo(easy_, what, &value);
    return value;
  }

  void setAddress(const std::string& address) {
    const std::string text = replaceAll(address, " ", "%20");
    const auto url = Url::parse(text);
    // With no URL set, libcurl fails the transfer itself, so a bad address reaches the callback
    // through `poll`.
    if (!url) return;
    set(CURLOPT_URL, text.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, url->scheme == "https" ? "https" : "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    if (url->isLoopback()) set(CURLOPT_PROXY, "");
  }

  void setHeaders(const HttpRequest& request) {
    const auto add = [this](const std::string& line) {
      headers_ = curl_slist_append(headers_, line.c_str());
    };
    for (const HttpHeader& header : request.headers) add(header.name + ": " + header.value);
    // A name without a value keeps the library from adding a header of its own.
    add("Expect:");
    // A form needs the library's own Content-Type, which names the boundary between the parts.
    if (request.form.empty()) add("Content-Type:");
    set(CURLOPT_HTTPHEADER, headers_);
  }

  // The size goes first, because libcurl copies the body on the second option and would otherwise
  // measure it up to the first zero byte.
  void setBody(const std::string& body) {
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    set(CURLOPT_COPYPOSTFIELDS, body.data());
  }

  void setForm(const std::vector<FormPart>& parts) {
    form_ = curl_mime_init(easy_);
    for (const FormPart& part : parts) {
      curl_mimepart* added = curl_mime_addpart(form_);
      curl_mime_name(added, part.name.c_str());
      curl_mime_data(added, part.data.data(), part.data.size());
      if (part.fileName) curl_mime_filename(added, part.fileName->c_str());
      if (part.contentType) curl_mime_type(added, part.contentType->c_str());
    }
    set(CURLOPT_MIMEPOST, form_);
  }

  CURLM* multi_;
  CURL* easy_;
  curl_slist* headers_ = nullptr;
  curl_mime* form_ = nullptr;
  double timeout_;
  double lastProgress_ = 0;
  std::optional<curl_off_t> bytesMoved_;
  std::string received_;
  std::optional<HttpResponse> response_;
  std::weak_ptr<HttpCallback> callback_;
};

HttpTransfers::HttpTransfers(const Clock& clock, std::string trustedCertificates)
    : clock_(clock), trustedCertificates_(std::move(trustedCertificates)) {}

HttpTransfers::~HttpTransfers() = default;

HttpCall HttpTransfers::send(const HttpRequest& request, HttpCallback callback) {
  if (!session_) session_ = std::make_unique<Session>();
  auto held = std::make_shared<HttpCallback>(callback ? std::move(callback) : [](const HttpResponse&) {});
  transfers_.push_back(std::make_unique<Transfer>(session_->multi(), request, trustedCertificates_, held));
  return HttpCall(std::move(held));
}

bool HttpTransfers::poll() {
  // No more work is spent on cancelled transfers. The early return also covers the time before the
  // first `send`, when `session_` is null.
  std::erase_if(transfers_, [](const auto& transfer) { return transfer->isCancelled(); });
  if (transfers_.empty()) return false;

  const bool hasAdvanced = session_->advance();
  int remaining = 0;
  while (const CURLMsg* message = curl_multi_info_read(session_->multi(), &remaining)) {
    Transfer::of(message->easy_handle).finish(message->data.result);
  }

  // Finished transfers move to a list of their own, since a callback may call `send` and so grow
  // `transfers_`.
  std::vector<std::unique_ptr<Transfer>> finished;
  for (auto& transfer : transfers_) {
    transfer->finishIfStalled(clock_.steadyTime());
    if (transfer->isFinished()) finished.push_back(std::move(transfer));
  }
  std::erase(transfers_, nullptr);
  for (const auto& transfer : finished) guarded([&] { transfer->deliver(); });
  return hasAdvanced || !finished.empty();
}

}  // namespace sg
