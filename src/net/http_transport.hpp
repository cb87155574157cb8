#pragma once
// The one thing the Gemini client needs of the network: POST a body to a URL with some
// headers, within time and size limits, and get back the status, the status line and the
// body, or the reason the exchange failed. The libcurl transport (curl_transport.hpp)
// is the real one; tests can put anything behind this interface.
//
// Threading: a transport is shared by the prefetch worker and the main thread, so
// post() must be safe to call from two threads at once.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/gemini_gateway/request_cancel.hpp"

namespace wayfarrow::gateway {

// How long a request may take and how much it may bring back.
struct HttpLimits {
  // Time allowed to set up the connection (TCP and TLS).
  std::chrono::milliseconds connect_timeout{10'000};
  // Time allowed for the whole exchange, connection included.
  std::chrono::milliseconds total_timeout{30'000};
  // The largest reply body accepted; a longer one fails the request.
  std::size_t max_body_bytes = std::size_t{4} * 1024 * 1024;
};

struct HttpRequest {
  std::string url;
  // Header names and values, sent in this order.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
};

struct HttpResponse {
  long status = 0;
  // The reason phrase of the status line ("Bad Gateway"); empty when the server sent
  // none (HTTP/2 has none at all).
  std::string reason;
  std::string body;
};

// Either a response (of any status) or the text of a transport failure.
struct HttpResult {
  std::optional<HttpResponse> response;
  std::string transport_error;
};

class HttpTransport {
 public:
  virtual ~HttpTransport() = default;

  // Sends one POST and waits for its end, or abandons it promptly once `cancel` is set.
  // Never throws.
  virtual HttpResult post(const HttpRequest& request, const RequestCancel& cancel) = 0;

  // Abandons any request in flight promptly and refuses new ones from then on (the game
  // is quitting and must not wait for the network). Safe from any thread.
  virtual void request_shutdown() = 0;

 protected:
  HttpTransport() = default;
  HttpTransport(const HttpTransport&) = default;
  HttpTransport& operator=(const HttpTransport&) = default;
};

}  // namespace wayfarrow::gateway
