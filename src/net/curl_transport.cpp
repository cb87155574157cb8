#include "net/curl_transport.hpp"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace wayfarrow::gateway {

namespace {

// How long one wait for network activity may last before the shutdown flag is looked
// at again.
constexpr int POLL_SLICE_MS = 50;

constexpr const char* ABANDONED_TEXT = "Request abandoned: the game is shutting down";
constexpr const char* CANCELLED_TEXT = "Request cancelled: the reply is no longer needed";

void ensure_curl_initialised() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct MultiDeleter {
  void operator()(CURLM* handle) const { curl_multi_cleanup(handle); }
};
struct HeaderListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using EasyPtr = std::unique_ptr<CURL, EasyDeleter>;
using MultiPtr = std::unique_ptr<CURLM, MultiDeleter>;
using HeaderListPtr = std::unique_ptr<curl_slist, HeaderListDeleter>;

// Keeps the easy handle inside the multi handle for the length of one request and
// takes it out again before either is cleaned up, whichever way the request ends.
class MultiMembership {
 public:
  MultiMembership(CURLM* multi, CURL* easy) : multi_(multi), easy_(easy) {
    added_ = curl_multi_add_handle(multi_, easy_) == CURLM_OK;
  }
  ~MultiMembership() {
    if (added_) curl_multi_remove_handle(multi_, easy_);
  }
  MultiMembership(const MultiMembership&) = delete;
  MultiMembership& operator=(const MultiMembership&) = delete;
  bool added() const { return added_; }

 private:
  CURLM* multi_;
  CURL* easy_;
  bool added_ = false;
};

// What the callbacks collect while a reply comes in.
struct Reception {
  std::size_t max_body_bytes = 0;
  std::string body;
  std::string reason;
  bool too_large = false;
};

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
  auto& reception = *static_cast<Reception*>(user);
  const std::size_t bytes = size * count;
  if (bytes > reception.max_body_bytes - reception.body.size()) {
    reception.too_large = true;
    return 0;  // anything other than `bytes` makes libcurl fail the transfer
  }
  reception.body.append(data, bytes);
  return bytes;
}

// Keeps the reason phrase of the last status line ("HTTP/1.1 502 Bad Gateway").
std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
  auto& reception = *static_cast<Reception*>(user);
  const std::size_t bytes = size * count;
  std::string_view line(data, bytes);
  if (line.starts_with("HTTP/")) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    reception.reason.clear();
    // Skip the version and the code; what follows the second blank is the reason.
    const auto first_blank = line.find(' ');
    if (first_blank != std::string_view::npos) {
      const auto second_blank = line.find(' ', first_blank + 1);
      if (second_blank != std::string_view::npos) reception.reason = line.substr(second_blank + 1);
    }
  }
  return bytes;
}

// libcurl's own description of the failure ("Timeout was reached"). Its detailed message
// is left out on purpose: it carries ports and elapsed milliseconds ("after 30429 ms"),
// and the gateway takes any error text holding "429" for an exhausted quota, which
// would switch Gemini off for the whole run after an ordinary time-out.
std::string transfer_error_text(CURLcode code) { return curl_easy_strerror(code); }

std::string too_large_text(std::size_t max_body_bytes) {
  return "Reply body larger than " + std::to_string(max_body_bytes) + " bytes";
}

}  // namespace

CurlTransport::CurlTransport(HttpLimits limits) : limits_(limits) { ensure_curl_initialised(); }

void CurlTransport::request_shutdown() { shutting_down_.store(true); }

HttpResult CurlTransport::post(const HttpRequest& request, const RequestCancel& cancel) {
  if (shutting_down_.load()) return {std::nullopt, ABANDONED_TEXT};
  if (cancel.cancelled()) return {std::nullopt, CANCELLED_TEXT};

  // Declared before the handles, so everything libcurl may still touch outlives them.
  Reception reception;
  reception.max_body_bytes = limits_.max_body_bytes;
  HeaderListPtr headers;
  for (const auto& [name, value] : request.headers) {
    // "Name;" is libcurl's way to send a header with an empty value ("Name:" removes it).
    const std::string line = value.empty() ? name + ";" : name + ": " + value;
    curl_slist* head = curl_slist_append(headers.get(), line.c_str());
    if (head == nullptr) return {std::nullopt, "Could not start a network request"};
    if (!headers) headers.reset(head);  // appending keeps the head of a non-empty list
  }

  const EasyPtr easy(curl_easy_init());
  const MultiPtr multi(curl_multi_init());
  if (!easy || !multi) return {std::nullopt, "Could not start a network request"};

  CURL* handle = easy.get();
  curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_POST, 1L);
  curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
  curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits_.connect_timeout.count()));
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.total_timeout.count()));
  curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.max_body_bytes));
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  // A redirect would carry the key's header to an address nobody checked.
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
  // Two threads post at once: libcurl must not use signals for its time-outs.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075700
  // Taking the handle out of the multi handle must not wait for a host-name lookup that
  // hangs: the resolver thread is left to end on its own.
  curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
#endif
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, on_body);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &reception);
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, on_header);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, &reception);

  const MultiMembership membership(multi.get(), handle);
  if (!membership.added()) return {std::nullopt, "Could not start a network request"};

  // Drive the transfer in short slices so that a shutdown or a cancel is seen promptly.
  for (int running = 1;;) {
    if (shutting_down_.load()) return {std::nullopt, ABANDONED_TEXT};
    if (cancel.cancelled()) return {std::nullopt, CANCELLED_TEXT};
    CURLMcode status = curl_multi_perform(multi.get(), &running);
    if (status == CURLM_OK && running == 0) break;
    if (status == CURLM_OK) status = curl_multi_poll(multi.get(), nullptr, 0, POLL_SLICE_MS, nullptr);
    if (status != CURLM_OK) return {std::nullopt, curl_multi_strerror(status)};
  }

  CURLcode outcome = CURLE_OK;
  int queued = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
    if (message->msg == CURLMSG_DONE && message->easy_handle == handle) outcome = message->data.result;
  }

  if (reception.too_large || outcome == CURLE_FILESIZE_EXCEEDED) {
    return {std::nullopt, too_large_text(limits_.max_body_bytes)};
  }
  if (outcome != CURLE_OK) return {std::nullopt, transfer_error_text(outcome)};

  long status_code = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status_code);
  return {HttpResponse{status_code, std::move(reception.reason), std::move(reception.body)}, {}};
}

}  // namespace wayfarrow::gateway
