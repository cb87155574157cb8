#pragma once
// A Gemini client that holds every request until the test opens the gate (or the game
// shuts the client down), then answers with a fixed text. It lets a test keep the
// prefetch worker busy for exactly as long as it needs, without sleeping.

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "game/gemini_gateway/gemini_client.hpp"

namespace wayfarrow::testing {

class GatedGeminiClient final : public gateway::GeminiClient {
 public:
  explicit GatedGeminiClient(std::optional<std::string> reply) : reply_(std::move(reply)) {}

  gateway::GeminiReply generate(std::string_view, std::string_view) override {
    std::unique_lock lock(mutex_);
    ++waiting_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_ || shut_down_; });
    --waiting_;
    if (shut_down_) return gateway::GeminiReply::failed("request abandoned: the game is quitting");
    return gateway::GeminiReply::answered(reply_);
  }

  void request_shutdown() override {
    const std::lock_guard lock(mutex_);
    shut_down_ = true;
    changed_.notify_all();
  }

  // Lets every held and later request through.
  void open() {
    const std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

  // Blocks until a request is being held.
  void wait_for_request() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return waiting_ > 0; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<std::string> reply_;
  int waiting_ = 0;
  bool open_ = false;
  bool shut_down_ = false;
};

}  // namespace wayfarrow::testing
