#pragma once
// A Gemini client that holds every request until the test opens the gate, the request
// is cancelled, or the game shuts the client down, then answers with a fixed text (a
// failure after a cancel or a shutdown). Event and outcome requests (those whose prompt
// holds "PLAYER CHOSE") have gates, replies and counts of their own. It lets a test keep a worker busy for exactly
// as long as it needs, without sleeping. A stubborn client ignores cancels and the
// shutdown, like a request stuck where nothing can reach it, until the gate opens.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "core/gemini_gateway/gemini_client.hpp"
#include "support/bounded_wait.hpp"

namespace wayfarrow::testing {

class GatedGeminiClient final : public gateway::GeminiClient {
 public:
  enum Kind { EVENTS, OUTCOMES };

  explicit GatedGeminiClient(std::optional<std::string> reply, bool stubborn = false)
      : stubborn_(stubborn) {
    kinds_[EVENTS].reply = reply;
    kinds_[OUTCOMES].reply = std::move(reply);
  }

  using gateway::GeminiClient::generate;
  gateway::GeminiReply generate(std::string_view, std::string_view prompt,
                                const gateway::RequestCancel& cancel) override {
    // The cancel may come from another thread while we wait: wake up for it.
    auto woken = std::make_shared<bool>(false);
    if (!stubborn_) {
      cancel.on_cancel([this, woken] {
        const std::lock_guard lock(mutex_);
        *woken = true;
        changed_.notify_all();
      });
    }
    PerKind& kind = kinds_[prompt.find("PLAYER CHOSE") != std::string_view::npos ? OUTCOMES : EVENTS];
    std::unique_lock lock(mutex_);
    ++kind.waiting;
    ++kind.requests;
    changed_.notify_all();
    changed_.wait(lock, [&] { return kind.open || (!stubborn_ && (shut_down_ || *woken)); });
    --kind.waiting;
    ++kind.finished;
    changed_.notify_all();
    if (kind.open) return kind.reply ? gateway::GeminiReply::answered(kind.reply) : gateway::GeminiReply::failed(kind.error);
    if (shut_down_) return gateway::GeminiReply::failed("request abandoned: the game is quitting");
    return gateway::GeminiReply::failed("request cancelled");
  }

  void request_shutdown() override {
    const std::lock_guard lock(mutex_);
    shut_down_ = true;
    changed_.notify_all();
  }

  // Lets every held and later request through (of one kind, or of both).
  void open() {
    open(EVENTS);
    open(OUTCOMES);
  }
  void open(Kind kind) {
    const std::lock_guard lock(mutex_);
    kinds_[kind].open = true;
    changed_.notify_all();
  }

  // Answers requests of `kind` with `reply` once their gate opens.
  void reply_with(Kind kind, std::string reply) {
    const std::lock_guard lock(mutex_);
    kinds_[kind].reply = std::move(reply);
  }

  // Makes requests of `kind` fail with `error` once their gate opens.
  void fail_with(Kind kind, std::string error) {
    const std::lock_guard lock(mutex_);
    kinds_[kind].reply.reset();
    kinds_[kind].error = std::move(error);
  }

  // Blocks until a request is being held.
  void wait_for_request() {
    std::unique_lock lock(mutex_);
    wait_or_fail(changed_, lock, [this] { return kinds_[EVENTS].waiting + kinds_[OUTCOMES].waiting > 0; },
                 "a request held at the gate");
  }

  // Blocks until `count` requests of `kind` have been made in all (ended ones included).
  void wait_for_requests(Kind kind, int count) {
    std::unique_lock lock(mutex_);
    wait_or_fail(changed_, lock, [&] { return kinds_[kind].requests >= count; },
                 std::to_string(count) + " requests to the gated client");
  }

  // Blocks until `count` requests of `kind` have ended.
  void wait_for_finished(Kind kind, int count) {
    std::unique_lock lock(mutex_);
    wait_or_fail(changed_, lock, [&] { return kinds_[kind].finished >= count; },
                 std::to_string(count) + " requests of the gated client to end");
  }

  int requests(Kind kind) const {
    const std::lock_guard lock(mutex_);
    return kinds_[kind].requests;
  }
  int held(Kind kind) const {
    const std::lock_guard lock(mutex_);
    return kinds_[kind].waiting;
  }

 private:
  struct PerKind {
    std::optional<std::string> reply;
    std::string error;
    bool open = false;
    int waiting = 0;
    int requests = 0;
    int finished = 0;
  };

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  PerKind kinds_[2];
  bool stubborn_ = false;
  bool shut_down_ = false;
};

}  // namespace wayfarrow::testing
