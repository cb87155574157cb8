#pragma once
// Simulated time for the event-flow benchmark: a clock that only the driver moves, a
// Gemini client whose requests end when the simulated clock reaches their due time, and
// a worker launcher that counts the workers, so the driver can wait until every worker
// is either parked on a due time or done before it takes the next step. Real threads
// run the real controller; only the waiting is simulated, so hours of play take
// seconds and every run with the same seed plays the same.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <atomic>
#include <cmath>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>

#include "core/gemini_gateway/gemini_client.hpp"
#include "core/runner/game_controller.hpp"

namespace wayfarrow::bench {

using runner::Clock;
using Seconds = std::chrono::duration<double>;

// How long the simulated service takes: a log-normal spread around a median, clamped.
struct LatencyModel {
  double median_s = 2.0;
  double sigma = 0.6;
  double min_s = 0.5;
  double max_s = 8.0;
};

class SimWorld {
 public:
  SimWorld(LatencyModel latency, std::uint64_t seed) : latency_(latency), event_engine_(seed), outcome_engine_(seed + 1) {}

  Clock::time_point now() const {
    const std::lock_guard lock(mutex_);
    return now_;
  }

  // Moves the clock to `t`, lets every request that has fallen due end, and waits until
  // the workers are quiet again.
  void advance_to(Clock::time_point t) {
    std::unique_lock lock(mutex_);
    now_ = t;
    for (auto& parked : parked_) {
      if (!parked->released && parked->due <= now_) release(*parked);
    }
    changed_.notify_all();
    quiet_.wait(lock, [this] { return live_workers_ == parked_count_; });
  }

  // Waits until every worker is parked or done.
  void wait_quiet() {
    std::unique_lock lock(mutex_);
    quiet_.wait(lock, [this] { return live_workers_ == parked_count_; });
  }

  // The controller's services: this clock, and counted worker threads.
  runner::ControllerServices services() {
    runner::ControllerServices services;
    services.now = [this] { return now(); };
    services.run_worker = [this](std::function<void()> task) {
      {
        const std::lock_guard lock(mutex_);
        ++live_workers_;
      }
      std::thread([this, task = std::move(task)] {
        task();
        const std::lock_guard lock(mutex_);
        --live_workers_;
        quiet_.notify_all();
      }).detach();
    };
    return services;
  }

  // A request's wait. On the driver's own thread (a request made by the main loop
  // itself) the whole world waits with it: the clock jumps by the latency and the
  // time counts as frozen. Returns false when the request was cancelled.
  bool wait_for_reply(bool outcome, const gateway::RequestCancel& cancel) {
    std::unique_lock lock(mutex_);
    const Seconds latency = draw_latency(outcome);
    if (std::this_thread::get_id() == driver_) {
      frozen_ += latency;
      now_ += std::chrono::duration_cast<Clock::duration>(latency);
      for (auto& parked : parked_) {
        if (!parked->released && parked->due <= now_) release(*parked);
      }
      changed_.notify_all();
      quiet_.wait(lock, [this] { return live_workers_ == parked_count_; });
      return true;
    }
    auto parked = std::make_shared<Parked>(Parked{now_ + std::chrono::duration_cast<Clock::duration>(latency)});
    parked_.push_back(parked);
    ++parked_count_;
    quiet_.notify_all();
    lock.unlock();
    // The cancel may come long after this request has ended; the callback then finds
    // the request released and does nothing.
    cancel.on_cancel([this, parked] {
      const std::lock_guard inner(mutex_);
      if (!parked->released) {
        parked->cancelled = true;
        release(*parked);
      }
      changed_.notify_all();
    });
    lock.lock();
    changed_.wait(lock, [&] { return parked->released; });
    const bool answered = !parked->cancelled;
    parked_.remove(parked);
    return answered;
  }

  // Ends every parked request at once (the game is quitting).
  void release_all() {
    const std::lock_guard lock(mutex_);
    for (auto& parked : parked_) {
      if (!parked->released) release(*parked);
    }
    changed_.notify_all();
  }

  void set_driver_thread() { driver_ = std::this_thread::get_id(); }
  Seconds frozen() const {
    const std::lock_guard lock(mutex_);
    return frozen_;
  }

 private:
  struct Parked {
    Clock::time_point due;
    bool released = false;
    bool cancelled = false;
  };

  // Called with the lock held. A released request no longer counts as parked, so the
  // driver waits for it to finish its work.
  void release(Parked& parked) {
    parked.released = true;
    --parked_count_;
  }

  Seconds draw_latency(bool outcome) {
    std::mt19937_64& engine = outcome ? outcome_engine_ : event_engine_;
    std::lognormal_distribution<double> spread(std::log(latency_.median_s), latency_.sigma);
    double s = spread(engine);
    if (s < latency_.min_s) s = latency_.min_s;
    if (s > latency_.max_s) s = latency_.max_s;
    return Seconds(s);
  }

  LatencyModel latency_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::condition_variable quiet_;
  Clock::time_point now_{};
  std::list<std::shared_ptr<Parked>> parked_;
  int parked_count_ = 0;
  int live_workers_ = 0;
  std::thread::id driver_;
  std::mt19937_64 event_engine_;
  std::mt19937_64 outcome_engine_;
  Seconds frozen_{0};
};

// A Gemini client that answers every event prompt with a good event and every outcome
// prompt with a good outcome, after the simulated service's latency. With a rate limit,
// requests beyond the limit in one minute of simulated time are answered at once with a
// 429: with the service's details (a per-minute quota and the seconds left in the
// minute), or without any.
class SimGeminiClient final : public gateway::GeminiClient {
 public:
  struct RateLimit {
    int per_minute = 0;  // 0: no limit
    bool with_details = true;
  };

  explicit SimGeminiClient(SimWorld& world) : world_(world) {}
  SimGeminiClient(SimWorld& world, RateLimit limit) : world_(world), limit_(limit) {}

  using gateway::GeminiClient::generate;
  gateway::GeminiReply generate(std::string_view, std::string_view prompt,
                                const gateway::RequestCancel& cancel) override {
    const bool outcome = prompt.find("PLAYER CHOSE") != std::string_view::npos;
    {
      const std::lock_guard lock(mutex_);
      ++(outcome ? outcome_requests_ : event_requests_);
    }
    if (auto refused = over_the_limit()) return *refused;
    if (shut_down_.load() || !world_.wait_for_reply(outcome, cancel) || shut_down_.load()) {
      return gateway::GeminiReply::failed("Request cancelled: the reply is no longer needed");
    }
    return gateway::GeminiReply::answered(outcome ? OUTCOME : EVENT);
  }

  void request_shutdown() override {
    shut_down_.store(true);
    world_.release_all();
  }

  int event_requests() const {
    const std::lock_guard lock(mutex_);
    return event_requests_;
  }
  int outcome_requests() const {
    const std::lock_guard lock(mutex_);
    return outcome_requests_;
  }

 private:
  static constexpr const char* EVENT = R"({"event_id": "evt_sim_ford", "title": "Shallow Ford",
    "narrative": "The trail meets a wide, shallow river.", "choices": [
    {"id": "ford", "text": "Ford the river"}, {"id": "wait", "text": "Wait for the water to fall"}]})";
  static constexpr const char* OUTCOME = R"({"text": "The wagon rolls through the shallows.",
    "effects": [{"operation": "modify_resource", "target": "water", "value": 5}]})";

  // The 429 of a request beyond this minute's limit; nothing for one within it.
  std::optional<gateway::GeminiReply> over_the_limit() {
    if (limit_.per_minute <= 0) return std::nullopt;
    const Seconds since_start = world_.now().time_since_epoch();
    const auto minute = static_cast<long>(since_start.count() / 60.0);
    const std::lock_guard lock(mutex_);
    if (minute != window_minute_) {
      window_minute_ = minute;
      window_requests_ = 0;
    }
    if (window_requests_ < limit_.per_minute) {
      ++window_requests_;
      return std::nullopt;
    }
    gateway::QuotaDetails details;
    if (limit_.with_details) {
      details.per_minute = true;
      details.retry_info = true;
      details.retry_delay_seconds = 60.0 * static_cast<double>(minute + 1) - since_start.count();
    }
    return gateway::GeminiReply::failed(
        "HTTP 429 RESOURCE_EXHAUSTED: You exceeded your current quota, please check your plan and billing details.",
        details);
  }

  SimWorld& world_;
  RateLimit limit_;
  long window_minute_ = -1;
  int window_requests_ = 0;
  std::atomic<bool> shut_down_{false};
  mutable std::mutex mutex_;
  int event_requests_ = 0;
  int outcome_requests_ = 0;
};

}  // namespace wayfarrow::bench
