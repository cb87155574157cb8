// A per-minute rate limit pauses Gemini and a spent day's quota ends it: the 429's
// details, the pause's length and clock, and the gateway's requests around a pause.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/gemini_gateway/gemini_gateway.hpp"
#include "core/gemini_gateway/quota_details.hpp"
#include "core/gemini_gateway/rate_limit_pause.hpp"
#include "core/state/game_state.hpp"
#include "core/state/item_catalog.hpp"
#include "support/console_capture.hpp"
#include "support/env_guard.hpp"
#include "support/fake_gemini_client.hpp"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using wayfarrow::gateway::GeminiGateway;
using wayfarrow::gateway::GeminiReply;
using wayfarrow::gateway::judge_quota;
using wayfarrow::gateway::QuotaDetails;
using wayfarrow::gateway::QuotaVerdict;
using wayfarrow::gateway::RateLimitPause;
using wayfarrow::gateway::rate_limit_pause_length;
using wayfarrow::gateway::read_quota_details;
using wayfarrow::state::GameState;
using wayfarrow::state::ItemCatalog;
using wayfarrow::testing::ConsoleCapture;
using wayfarrow::testing::EnvGuard;
using wayfarrow::testing::FakeClientLibrary;

// The detail type ids the parser looks for in a 429 body. Together with the quota ids below, they
// are the only way the tests tell a minute's limit from a day's quota.
constexpr const char* QUOTA_FAILURE = "type.googleapis.com/google.rpc.QuotaFailure";
constexpr const char* RETRY_INFO = "type.googleapis.com/google.rpc.RetryInfo";
// A violation naming only this id makes the verdict RATE_LIMITED.
constexpr const char* PER_MINUTE = "GenerateRequestsPerMinutePerProjectPerModel-FreeTier";
// This id gives DAY_EXHAUSTED wherever it appears, even next to the per-minute id.
constexpr const char* PER_DAY = "GenerateRequestsPerDayPerProjectPerModel-FreeTier";

// One violation per given id. Only quotaId varies; the metric, dimensions and value are fixed
// sample fields.
json quota_failure(std::vector<std::string> quota_ids) {
  json violations = json::array();
  for (const auto& id : quota_ids) {
    violations.push_back({{"quotaMetric", "generativelanguage.googleapis.com/generate_content_free_tier_requests"},
                          {"quotaId", id},
                          {"quotaDimensions", {{"location", "global"}, {"model", "gemini-3-flash"}}},
                          {"quotaValue", "10"}});
  }
  return {{"@type", QUOTA_FAILURE}, {"violations", violations}};
}

// The delay is raw JSON so tests can pass numbers, objects or null and check that they are
// ignored.
json retry_info(json delay) { return {{"@type", RETRY_INFO}, {"retryDelay", std::move(delay)}}; }

// A 429 body as the service sends it, with these details.
std::string error_body(json details) {
  // Builds the 429 body; the details array is the only part the rows vary.
  return json{{"error",
               {{"code", 429},
                {"message", "You exceeded your current quota, please check your plan and billing details."},
                {"status", "RESOURCE_EXHAUSTED"},
                {"details", std::move(details)}}}}
      .dump();
}

// A clock that moves only when the test says so; safe from the gateway's threads.
class ManualClock {
 public:
  // The returned function shares this clock's state, so every copy held by a pause or gateway sees
  // each advance made here.
  RateLimitPause::Now now() {
    return [state = state_] {
      const std::lock_guard lock(state->mutex);
      return state->now;
    };
  }
  void advance(std::chrono::steady_clock::duration step) {
    const std::lock_guard lock(state_->mutex);
    // The mutex lets a test advance the time while gateway threads read it.
    state_->now += step;
  }

 private:
  struct State {
    std::mutex mutex;
    // Starts at the epoch; a pause compares times only with each other.
    std::chrono::steady_clock::time_point now{};
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

TEST(QuotaDetails, TheDetailsTellAMinutesLimitFromADaysQuota) {
  struct Case {
    const char* name;
    std::string body;
    QuotaVerdict verdict;
    std::chrono::seconds pause;
  };
  const json minute = quota_failure({PER_MINUTE});
  const json day = quota_failure({PER_DAY});
  // The rows show the rules. A per-day id anywhere wins. A per-minute id or a retry delay alone
  // means a rate limit. Anything missing, mistyped or unparsable is UNKNOWN. The pause is the
  // retry delay, or 60 s without one. Non-object entries and nested arrays in details are skipped,
  // and a top-level array around the body is unwrapped.
  const Case cases[] = {
      {"per minute with a retry delay", error_body({minute, retry_info("22s")}), QuotaVerdict::RATE_LIMITED, 22s},
      {"per minute without a retry delay", error_body({minute}), QuotaVerdict::RATE_LIMITED, 60s},
      {"a retry delay alone", error_body({retry_info("7s")}), QuotaVerdict::RATE_LIMITED, 7s},
      {"per day", error_body({day, retry_info("22s")}), QuotaVerdict::DAY_EXHAUSTED, 22s},
      {"both kinds in one violation list", error_body({quota_failure({PER_MINUTE, PER_DAY}), retry_info("5s")}),
       QuotaVerdict::DAY_EXHAUSTED, 5s},
      {"both kinds in two details", error_body({minute, day}), QuotaVerdict::DAY_EXHAUSTED, 60s},
      {"no details", error_body(json::array()), QuotaVerdict::UNKNOWN, 60s},
      {"details missing", R"({"error":{"code":429,"status":"RESOURCE_EXHAUSTED"}})", QuotaVerdict::UNKNOWN, 60s},
      {"wrapped in an array", "[" + error_body({minute, retry_info("3s")}) + "]", QuotaVerdict::RATE_LIMITED, 3s},
      {"details not a list", error_body("PerDay"), QuotaVerdict::UNKNOWN, 60s},
      {"details of every type", error_body({nullptr, 1, "PerDay", json::array({day}), true, retry_info("4s")}),
       QuotaVerdict::RATE_LIMITED, 4s},
      {"quotaId not a text", error_body({{{"@type", QUOTA_FAILURE}, {"violations", {{{"quotaId", 12}}}}}}),
       QuotaVerdict::UNKNOWN, 60s},
      {"violations not a list", error_body({{{"@type", QUOTA_FAILURE}, {"violations", PER_DAY}}}),
       QuotaVerdict::UNKNOWN, 60s},
      {"a type that only looks alike", error_body({{{"@type", "QuotaFailureX"}, {"violations", {{{"quotaId", PER_DAY}}}}}}),
       QuotaVerdict::UNKNOWN, 60s},
      {"not JSON", "<html>Too Many Requests</html>", QuotaVerdict::UNKNOWN, 60s},
      {"empty", "", QuotaVerdict::UNKNOWN, 60s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QuotaDetails details = read_quota_details(c.body);
    EXPECT_EQ(judge_quota(details), c.verdict);
    EXPECT_EQ(rate_limit_pause_length(details), c.pause);
  }
}

TEST(QuotaDetails, AnyRetryDelayGivesABoundedPause) {
  struct Case {
    const char* name;
    json delay;
    std::chrono::seconds pause;
  };
  // A delay counts only as text made of digits, an optional dot with more digits, and an s suffix.
  // Fractions round up, zero becomes one second, and anything over 120 s is capped at 120 s. Every
  // other shape or JSON type gives the 60 s default, and the per-minute id keeps the verdict
  // RATE_LIMITED.
  const Case cases[] = {
      {"whole seconds", "22s", 22s},
      {"a fraction rounds up", "10.2s", 11s},
      {"nanoseconds", "3.000000001s", 4s},
      {"zero still pauses a second", "0s", 1s},
      {"the longest", "120s", 120s},
      {"longer than two minutes", "121s", 120s},
      {"huge", "99999999999999999999999999999999999999s", 120s},
      {"beyond any double", std::string(400, '9') + "s", 120s},
      {"negative", "-5s", 60s},
      {"no unit", "22", 60s},
      {"another unit", "22ms", 60s},
      {"words", "soon", 60s},
      {"empty text", "", 60s},
      {"only the unit", "s", 60s},
      {"a dot without digits", "5.s", 60s},
      {"blanks", " 5s", 60s},
      {"a number, not a text", 22, 60s},
      {"a huge number", 1e300, 60s},
      {"an object", {{"seconds", 22}}, 60s},
      {"null", nullptr, 60s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QuotaDetails details = read_quota_details(error_body({quota_failure({PER_MINUTE}), retry_info(c.delay)}));
    EXPECT_EQ(judge_quota(details), QuotaVerdict::RATE_LIMITED);
    EXPECT_EQ(rate_limit_pause_length(details), c.pause);
  }
}

TEST(RateLimitPause, LastsItsLengthAndIsLengthenedByALaterLimit) {
  ManualClock clock;
  RateLimitPause pause(clock.now());
  EXPECT_FALSE(pause.active());
  EXPECT_FALSE(pause.take_resumed()) << "nothing to resume before any pause";

  // begin returns true only when it starts a new pause, and started counts those starts.
  EXPECT_TRUE(pause.begin(20s));
  EXPECT_EQ(pause.started(), 1u);
  clock.advance(10s);
  EXPECT_TRUE(pause.active());
  EXPECT_FALSE(pause.take_resumed());
  // A limit hit during the pause lengthens it to 15 s from now; a shorter one does not
  // shorten it.
  EXPECT_FALSE(pause.begin(15s));
  EXPECT_FALSE(pause.begin(1s));
  EXPECT_EQ(pause.started(), 1u);
  clock.advance(14s);
  EXPECT_TRUE(pause.active());
  clock.advance(1s);
  // The second limit set the end at 10 + 15 = 25 s from the start. At exactly 25 s the pause is
  // over, so the end time itself is not paused.
  EXPECT_FALSE(pause.active());
  // take_resumed is true once after a pause ends and false on later calls.
  EXPECT_TRUE(pause.take_resumed());
  EXPECT_FALSE(pause.take_resumed()) << "Gemini is back only once";

  // After a pause ends, a new limit starts a fresh pause, and the count goes to 2.
  EXPECT_TRUE(pause.begin(5s)) << "a limit after the pause starts a new one";
  EXPECT_EQ(pause.started(), 2u);
}

class RateLimitGateway : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ConsoleCapture quiet;
    GeminiGateway first(std::nullopt, wayfarrow::gateway::GeminiClientLibrary{"libcurl", nullptr});
  }

  void SetUp() override {
    ConsoleCapture quiet;
    model_.unset();
    // The gateway reads the manual clock, so a pause ends only when a test advances it.
    gateway_ = std::make_unique<GeminiGateway>("test-key", fake_.library(), clock_.now());
  }

  // Every request fails with the same 429 text, with quota details parsed from body attached. The
  // text alone would latch the quota, so the details decide between a pause and a shutoff.
  void fail_with(std::string body) {
    fake_.client->respond_with([body = std::move(body)](std::string_view) {
      return GeminiReply::failed("HTTP 429 RESOURCE_EXHAUSTED: You exceeded your current quota",
                                 read_quota_details(body));
    });
  }

  void answer_events() {
    fake_.client->respond_with([](std::string_view) { return GeminiReply::answered(EVENT_REPLY); });
  }

  static constexpr const char* EVENT_REPLY = R"({"event_id": "evt_creek", "title": "Muddy Creek",
    "narrative": "A swollen creek blocks the trail.", "choices": [
    {"id": "ford", "text": "Ford the river carefully"}, {"id": "wait", "text": "Wait a day"}]})";

  EnvGuard model_{"GEMINI_MODEL"};
  FakeClientLibrary fake_;
  ManualClock clock_;
  std::unique_ptr<GeminiGateway> gateway_;
  GameState state_;
  ItemCatalog catalog_;
};

TEST_F(RateLimitGateway, AMinutesLimitTakesTheDeckForTheDelayThenGeminiAgain) {
  fail_with(error_body({quota_failure({PER_MINUTE}), retry_info("22s")}));
  ConsoleCapture console;
  const auto first = gateway_->request_event(state_, catalog_, "minor", wayfarrow::gateway::RequestCancel{});
  EXPECT_EQ(console.lines(),
            (std::vector<std::string>{"[Gemini] Generating minor event...",
                                      "[Gemini] Error generating event: HTTP 429 RESOURCE_EXHAUSTED: You exceeded "
                                      "your current quota",
                                      "[Gemini] Rate limit reached - pausing Gemini for 22 s."}));
  // The first request fell back and its report marks the rate limit.
  EXPECT_TRUE(first.report.fell_back());
  EXPECT_TRUE(first.report.rate_limited);
  EXPECT_TRUE(gateway_->is_online()) << "a pause is no exhausted quota";
  EXPECT_FALSE(gateway_->resource_exhausted());
  EXPECT_TRUE(gateway_->rate_limit_paused());

  // During the pause nothing goes out: the deck answers at once.
  answer_events();
  console.clear();
  // 21 s of the 22 s pause have passed, so the gateway is still paused.
  clock_.advance(21s);
  const auto paused = gateway_->generate_event_draft(state_, catalog_);
  EXPECT_TRUE(paused.event_id.starts_with("fallback_"));
  EXPECT_EQ(gateway_->last_event_source(), "fallback");
  EXPECT_EQ(gateway_->last_failure_reason(), "rate_limited");
  // The paused event came from the deck, so its chosen choice has a deck outcome.
  const auto resolution = gateway_->generate_event_resolution(paused, paused.choices.back().id, state_, catalog_);
  EXPECT_TRUE(resolution.has_value()) << "a deck event's own outcome";
  EXPECT_EQ(gateway_->last_failure_reason(), "rate_limited");
  EXPECT_EQ(console.lines(), (std::vector<std::string>{"[Gemini] Rate-limit pause, using fallback deck",
                                                       "[Gemini] Rate-limit pause, using fallback resolutions"}));
  // Still only the first, failed request; nothing went out during the pause.
  EXPECT_EQ(fake_.client->requests().size(), 1u);

  // The first request after the pause tries Gemini again, and says so once.
  clock_.advance(1s);
  EXPECT_FALSE(gateway_->rate_limit_paused());
  console.clear();
  EXPECT_EQ(gateway_->generate_event_draft(state_, catalog_).event_id, "evt_creek");
  gateway_->generate_event_draft(state_, catalog_);
  // The resume line is printed before the first request after the pause and not before the second.
  EXPECT_EQ(console.lines(), (std::vector<std::string>{"[Gemini] Resuming Gemini after the rate-limit pause.",
                                                       "[Gemini] Generating minor event...",
                                                       "[Gemini] Generated event: evt_creek",
                                                       "[Gemini] Generating minor event...",
                                                       "[Gemini] Generated event: evt_creek"}));
  EXPECT_EQ(gateway_->last_event_source(), "gemini");
  EXPECT_EQ(fake_.client->requests().size(), 3u);
}

TEST_F(RateLimitGateway, WhatEach429MeansForTheRun) {
  const std::string exhausted_line =
      "[Gemini] RESOURCE_EXHAUSTED detected - API quota exceeded. Disabling Gemini API.";
  struct Case {
    const char* name;
    std::string body;
    bool exhausted;
    bool paused;
  };
  const Case cases[] = {
      {"per day", error_body({quota_failure({PER_DAY}), retry_info("30s")}), true, false},
      {"both kinds", error_body({quota_failure({PER_MINUTE}), quota_failure({PER_DAY})}), true, false},
      {"no details: the error text decides", error_body(json::array()), true, false},
      {"per minute", error_body({quota_failure({PER_MINUTE})}), false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Calling SetUp again gives each row a fresh gateway over the same fake and clock.
    SetUp();
    fail_with(c.body);
    ConsoleCapture console;
    gateway_->generate_event_draft(state_, catalog_);
    const auto lines = console.lines();
    // Three lines per row: the generating line, the error line, and then either the disabling line
    // or the pause line.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2] == exhausted_line, c.exhausted) << lines[2];
    EXPECT_EQ(gateway_->resource_exhausted(), c.exhausted);
    EXPECT_EQ(gateway_->is_online(), !c.exhausted);
    EXPECT_EQ(gateway_->rate_limit_paused(), c.paused);
    // Off for the run: the clock changes nothing.
    clock_.advance(10min);
    console.clear();
    gateway_->generate_event_draft(state_, catalog_);
    // For the per-minute row the pause ended long before, so the call asks Gemini again and the
    // reason is not the latch's word.
    EXPECT_EQ(gateway_->last_failure_reason() == "resource_exhausted", c.exhausted);
  }
}

TEST_F(RateLimitGateway, AGivenUpRequestEndsWithoutALine) {
  fake_.client->fail("Request cancelled: the reply is no longer needed");
  wayfarrow::gateway::RequestCancel cancel;
  // The token is cancelled before either call, and the fake fails with a cancellation text.
  cancel.cancel();
  ConsoleCapture console;
  const auto reply = gateway_->request_event(state_, catalog_, "minor", cancel);
  EXPECT_TRUE(reply.report.fell_back());
  // The resolution is asked for the fallback event the first call returned, with the same
  // cancelled token.
  const auto resolution_reply =
      gateway_->request_resolution(reply.event, reply.event.choices.front().id, state_, catalog_, cancel);
  EXPECT_TRUE(resolution_reply.report.fell_back());
  // Neither given-up request prints an error or cancellation line.
  for (const auto& line : console.lines()) {
    EXPECT_EQ(line.find("Error generating"), std::string::npos) << line;
    EXPECT_EQ(line.find("cancelled"), std::string::npos) << line;
  }
  // A cancelled request is no quota error, so the gateway stays online.
  EXPECT_TRUE(gateway_->is_online());
}

}  // namespace
