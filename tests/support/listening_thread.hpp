#pragma once
// Runs a bound cpp-httplib server's loop on a thread of its own.
//
// The server's stop() reaches only a loop that has started: a test that ends before the
// thread gets going would call stop() too early and then wait for ever on a loop that
// starts afterwards and blocks in accept(). So the thread is handed back only once the
// loop runs (or has already ended).

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace wayfarrow::testing {

inline std::thread start_listening(httplib::Server& server) {
  auto ended = std::make_shared<std::atomic<bool>>(false);
  std::thread thread([&server, ended] {
    server.listen_after_bind();
    ended->store(true);
  });
  while (!server.is_running() && !ended->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return thread;
}

}  // namespace wayfarrow::testing
