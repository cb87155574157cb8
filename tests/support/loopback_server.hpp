#pragma once
// Real HTTP servers on 127.0.0.1 for the Gemini client's tests.
//
// LoopbackServer runs cpp-httplib on a free port with one handler for every POST, and
// records what each request carried. SilentServer takes the connection and reads the
// request, yet no answer ever comes, so a client can only give up on its time limit (or
// on a shutdown). closed_port() is a port that refuses connections.

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/bounded_wait.hpp"
#include "support/listening_thread.hpp"

namespace wayfarrow::testing {

struct RecordedRequest {
  std::string method;
  std::string target;  // path and query, as sent
  std::string path;
  std::multimap<std::string, std::string> headers;
  std::string body;

  std::string header(const std::string& name) const {
    // httplib keeps header names case-insensitively.
    const auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
  }
  bool has_header(const std::string& name) const { return headers.find(name) != headers.end(); }
};

class LoopbackServer {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  explicit LoopbackServer(Handler handler) : handler_(std::move(handler)) {
    server_.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
      {
        const std::lock_guard lock(mutex_);
        requests_.push_back(RecordedRequest{request.method, request.target, request.path,
                                            {request.headers.begin(), request.headers.end()}, request.body});
      }
      handler_(request, response);
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("could not bind a loopback port");
    // The socket listens from here on; connections wait in its backlog until the loop runs.
    thread_ = start_listening(server_);
  }
  ~LoopbackServer() {
    server_.stop();
    thread_.join();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string base_url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  std::vector<RecordedRequest> requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  Handler handler_;
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<RecordedRequest> requests_;
};

// A server that takes connections and reads what comes, but never answers a word.
class SilentServer {
 public:
  SilentServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      throw std::runtime_error("could not open a silent loopback port");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~SilentServer() {
    // Wakes the blocked accept(); the connections close after the thread has ended.
    ::shutdown(listener_, SHUT_RDWR);
    thread_.join();
    for (const int connection : connections_) ::close(connection);
    ::close(listener_);
  }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  std::string base_url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  // Blocks until some client has sent the first bytes of a request, and returns them
  // (the request line and headers of a small request).
  std::string wait_for_request() {
    std::unique_lock lock(mutex_);
    wait_or_fail(request_seen_, lock, [this] { return !first_bytes_.empty(); }, "a request to the loopback server");
    return first_bytes_;
  }

  // Blocks until `count` requests have sent their first bytes.
  void wait_for_requests(int count) {
    std::unique_lock lock(mutex_);
    wait_or_fail(request_seen_, lock, [&] { return requests_seen_ >= count; },
                 std::to_string(count) + " requests to the loopback server");
  }

 private:
  void serve() {
    for (;;) {
      const int connection = ::accept(listener_, nullptr, nullptr);
      if (connection < 0) return;
      connections_.push_back(connection);
      char buffer[4096];
      const auto received = ::recv(connection, buffer, sizeof(buffer), 0);
      if (received > 0) {
        const std::lock_guard lock(mutex_);
        if (first_bytes_.empty()) first_bytes_.assign(buffer, static_cast<std::size_t>(received));
        ++requests_seen_;
        request_seen_.notify_all();
      }
    }
  }

  int listener_ = -1;
  int port_ = 0;
  int requests_seen_ = 0;
  std::thread thread_;
  // Touched by the serving thread only until it has been joined.
  std::vector<int> connections_;
  std::mutex mutex_;
  std::condition_variable request_seen_;
  std::string first_bytes_;
};

// A loopback port nobody listens on: it was bound once and released again.
inline int closed_port() {
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  if (probe < 0 || ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("could not find a free loopback port");
  }
  const int port = ntohs(address.sin_port);
  ::close(probe);
  return port;
}

}  // namespace wayfarrow::testing
