#pragma once
// HttpTransport over libcurl. Each request gets its own curl handles, so the prefetch
// worker and the main thread can post at the same time through one transport. TLS
// certificates and host names are always verified, and redirects are never followed
// (a 3xx comes back as a response); plain http:// works too (the tests serve on
// 127.0.0.1).
//
// A request waits in short slices and looks at the transport's shutdown flag and its
// own cancel between them, so request_shutdown() or the request's cancel ends it within
// about 50 ms wherever it is stuck (resolving, connecting, or waiting for a server that
// never answers). A host-name lookup that hangs in the system resolver is left to end
// on its own in libcurl's resolver thread: the request does not wait for it.
//
// libcurl's global set-up runs once per process, the first time a transport is made;
// it is never torn down, since a worker that is still posting may outlive main().

#include <atomic>
#include <chrono>

#include "net/http_transport.hpp"

namespace wayfarrow::gateway {

// The time limits of a real request: 10 s to connect, 30 s for the whole exchange.
inline constexpr std::chrono::milliseconds CONNECT_TIMEOUT{10'000};
inline constexpr std::chrono::milliseconds TOTAL_TIMEOUT{30'000};
// A reply body larger than 4 MiB is refused.
inline constexpr std::size_t MAX_REPLY_BYTES = std::size_t{4} * 1024 * 1024;

class CurlTransport final : public HttpTransport {
 public:
  explicit CurlTransport(HttpLimits limits = {CONNECT_TIMEOUT, TOTAL_TIMEOUT, MAX_REPLY_BYTES});

  HttpResult post(const HttpRequest& request, const RequestCancel& cancel) override;
  void request_shutdown() override;

  const HttpLimits& limits() const { return limits_; }

 private:
  HttpLimits limits_;
  std::atomic<bool> shutting_down_{false};
};

}  // namespace wayfarrow::gateway
