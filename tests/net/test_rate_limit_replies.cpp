// The service's 429 replies on the wire, read by the real client: a per-minute limit
// pauses Gemini for its retry delay and then Gemini writes again; a spent day's quota
// switches it off for the run. The pause's clock is the test's own, so nothing sleeps.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/gemini_gateway/gemini_gateway.hpp"
#include "core/state/game_state.hpp"
#include "core/state/item_catalog.hpp"
#include "net/gemini_rest_client.hpp"
#include "support/console_capture.hpp"
#include "support/env_guard.hpp"
#include "support/loopback_server.hpp"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using wayfarrow::gateway::GeminiGateway;
using wayfarrow::testing::ConsoleCapture;
using wayfarrow::testing::EnvGuard;
using wayfarrow::testing::LoopbackServer;

constexpr const char* KEY = "AIzaTESTKEY-ratelimit-0123456789";
// The gateway tells these two quota ids apart: a reply naming only PER_MINUTE pauses Gemini, while
// one that also names PER_DAY switches it off.
constexpr const char* PER_MINUTE = "GenerateRequestsPerMinutePerProjectPerModel-FreeTier";
constexpr const char* PER_DAY = "GenerateRequestsPerDayPerProjectPerModel-FreeTier";
constexpr const char* EXHAUSTED_LINE =
    "[Gemini] RESOURCE_EXHAUSTED detected - API quota exceeded. Disabling Gemini API.";

// One QuotaFailure violation as the service sends it; only quotaId differs between calls.
json violation(const char* quota_id) {
  return {{"quotaMetric", "generativelanguage.googleapis.com/generate_content_free_tier_requests"},
          {"quotaId", quota_id},
          {"quotaDimensions", {{"location", "global"}, {"model", "gemini-3-flash"}}},
          {"quotaValue", "10"}};
}

// A 429 as the service sends it: the message, the help link, the violated quotas and,
// when `delay` is not null, the retry delay.
json too_many_requests(std::vector<const char*> quota_ids, json delay) {
  json violations = json::array();
  for (const char* id : quota_ids) violations.push_back(violation(id));
  json details = json::array();
  details.push_back({{"@type", "type.googleapis.com/google.rpc.Help"},
                     {"links", {{{"description", "Learn more about Gemini API quotas"},
                                 {"url", "https://ai.google.dev/gemini-api/docs/rate-limits"}}}}});
  // An empty list of quota ids leaves out the QuotaFailure entry entirely, rather than sending an
  // empty violations list.
  if (!violations.empty()) {
    details.push_back({{"@type", "type.googleapis.com/google.rpc.QuotaFailure"}, {"violations", violations}});
  }
  // The delay goes in as JSON of any type, so tests can send strings, numbers or nonsense; null
  // leaves out RetryInfo.
  if (!delay.is_null()) details.push_back({{"@type", "type.googleapis.com/google.rpc.RetryInfo"}, {"retryDelay", delay}});
  // The message says "retry in 21.5s", yet the pauses below follow retryDelay alone: a missing
  // delay gives 60 s, not 22.
  return {{"error",
           {{"code", 429},
            {"message", "You exceeded your current quota, please check your plan and billing details. Please "
                        "retry in 21.5s."},
            {"status", "RESOURCE_EXHAUSTED"},
            {"details", details}}}};
}

// A success whose text is an event with id "evt_creek"; seeing that id shows the request reached
// the server and was parsed.
const json EVENT_REPLY = {
    {"candidates",
     {{{"content",
        {{"role", "model"},
         {"parts",
          {{{"text", R"({"event_id": "evt_creek", "title": "Muddy Creek", "narrative": "A swollen creek.",
               "choices": [{"id": "ford", "text": "Ford the river"}, {"id": "wait", "text": "Wait a day"}]})"}}}}}},
       {"finishReason", "STOP"}}}}};

// Answers the first request with `first` (status 429), every later one with an event.
LoopbackServer::Handler limit_then_events(json first) {
  // The count sits behind a shared_ptr, so every copy of the handler shares it, and it is atomic
  // because the server may call the handler from its own threads. fetch_add returns the old value,
  // so only the first request sees 0 and gets the 429.
  auto served = std::make_shared<std::atomic<int>>(0);
  return [served, first = first.dump()](const httplib::Request&, httplib::Response& response) {
    if (served->fetch_add(1) == 0) {
      response.status = 429;
      response.set_content(first, "application/json");
    } else {
      response.status = 200;
      response.set_content(EVENT_REPLY.dump(), "application/json");
    }
  };
}

class RateLimitReplies : public ::testing::Test {
 protected:
  // Builds and drops one gateway, with no key and a null client factory, inside a capture whose
  // output is never read, before any test runs.
  static void SetUpTestSuite() {
    ConsoleCapture quiet;
    GeminiGateway first(std::nullopt, wayfarrow::gateway::GeminiClientLibrary{"libcurl", nullptr});
  }

  void SetUp() override {
    key_.set(KEY);
    // Unset so that GEMINI_MODEL from the shell running the tests cannot change the requests.
    model_.unset();
  }

  // GEMINI_BASE_URL is set before construction so the curl library's clients reach this server.
  // The third argument hands the gateway the fixture's clock, so pauses are measured against now_
  // and end only through advance, never in real time.
  std::unique_ptr<GeminiGateway> gateway_for(const LoopbackServer& server) {
    base_.set(server.base_url());
    ConsoleCapture quiet;
    return std::make_unique<GeminiGateway>(std::nullopt, wayfarrow::gateway::curl_client_library(),
                                           [this] { return now(); });
  }

  // now_ starts at time_point{} and moves only through advance, so every span the gateway measures
  // is one the test chose.
  std::chrono::steady_clock::time_point now() {
    const std::lock_guard lock(clock_mutex_);
    return now_;
  }
  void advance(std::chrono::steady_clock::duration step) {
    const std::lock_guard lock(clock_mutex_);
    now_ += step;
  }

  // An id starting "fallback_" means the fallback deck answered; "evt_creek" means the server did.
  std::string event_id(GeminiGateway& gateway) { return gateway.generate_event_draft(state_, catalog_).event_id; }

  EnvGuard key_{"GEMINI_API_KEY"};
  EnvGuard model_{"GEMINI_MODEL"};
  EnvGuard base_{"GEMINI_BASE_URL"};
  std::mutex clock_mutex_;
  std::chrono::steady_clock::time_point now_{};
  wayfarrow::state::GameState state_;
  wayfarrow::state::ItemCatalog catalog_;
};

// The first call meets the 429 and prints three lines: the second gives the error text, the third
// the 4 s pause. At 3 s the fallback answers and the server still has one request; at 4 s the
// pause is over, and both calls reach it, three requests in all.
TEST_F(RateLimitReplies, APerMinuteLimitPausesGeminiForItsDelayThenGeminiWritesAgain) {
  LoopbackServer server(limit_then_events(too_many_requests({PER_MINUTE}, "4s")));
  auto gateway = gateway_for(server);
  ConsoleCapture console;

  EXPECT_TRUE(event_id(*gateway).starts_with("fallback_"));
  const auto lines = console.lines();
  ASSERT_EQ(lines.size(), 3u) << ::testing::PrintToString(lines);
  EXPECT_TRUE(lines[1].starts_with("[Gemini] Error generating event: HTTP 429 RESOURCE_EXHAUSTED: You exceeded"))
      << lines[1];
  EXPECT_EQ(lines[2], "[Gemini] Rate limit reached - pausing Gemini for 4 s.");
  EXPECT_TRUE(gateway->is_online());

  // For the delay the deck answers and nothing reaches the server.
  advance(3s);
  EXPECT_TRUE(event_id(*gateway).starts_with("fallback_"));
  EXPECT_EQ(gateway->last_failure_reason(), "rate_limited");
  EXPECT_EQ(server.requests().size(), 1u);

  // Then Gemini again, every time.
  advance(1s);
  console.clear();
  EXPECT_EQ(event_id(*gateway), "evt_creek");
  EXPECT_EQ(event_id(*gateway), "evt_creek");
  // The resume line comes once, on the first call after the pause ends.
  EXPECT_EQ(console.lines().front(), "[Gemini] Resuming Gemini after the rate-limit pause.");
  EXPECT_EQ(server.requests().size(), 3u);
  EXPECT_EQ(gateway->last_event_source(), "gemini");
}

// A violation naming PER_DAY, even beside PER_MINUTE, or a 429 with no details at all, switches
// Gemini off rather than pausing it. An hour later the deck still answers, with the offline line,
// and the server has seen only the first request.
TEST_F(RateLimitReplies, ADaysQuotaOrAReplyWithoutDetailsSwitchesGeminiOffForTheRun) {
  struct Case {
    const char* name;
    json reply;
  };
  const Case cases[] = {
      {"per day", too_many_requests({PER_DAY}, "30s")},
      {"per day and per minute in one reply", too_many_requests({PER_MINUTE, PER_DAY}, "30s")},
      {"no details", {{"error", {{"code", 429}, {"message", "Resource has been exhausted (e.g. check quota)."},
                                 {"status", "RESOURCE_EXHAUSTED"}}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackServer server(limit_then_events(c.reply));
    auto gateway = gateway_for(server);
    ConsoleCapture console;
    event_id(*gateway);
    const auto lines = console.lines();
    ASSERT_EQ(lines.size(), 3u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[2], EXHAUSTED_LINE);
    EXPECT_FALSE(gateway->is_online());
    EXPECT_FALSE(gateway->rate_limit_paused());
    // Off for the run, however long the player waits.
    advance(1h);
    console.clear();
    EXPECT_TRUE(event_id(*gateway).starts_with("fallback_"));
    EXPECT_EQ(console.lines(), std::vector<std::string>{"[Gemini] API disabled or offline, using fallback deck"});
    EXPECT_EQ(server.requests().size(), 1u);
  }
}

// "10.2s" rounds up to 11 s, and a number too large for any duration is capped at 120 s. A
// negative delay, a string that is not a duration, a non-string or a missing delay all give 60 s.
// Each pause ends at exactly that length: one millisecond before, it is still paused; at it, the
// server answers.
TEST_F(RateLimitReplies, AnyRetryDelayOnTheWireGivesABoundedPause) {
  struct Case {
    const char* name;
    json delay;
    int seconds;
  };
  const Case cases[] = {
      {"fractional", "10.2s", 11},
      {"huge", "184467440737095516160000s", 120},
      {"negative", "-30s", 60},
      {"not a duration", "in a while", 60},
      {"not a text", 30, 60},
      {"missing", nullptr, 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackServer server(limit_then_events(too_many_requests({PER_MINUTE}, c.delay)));
    auto gateway = gateway_for(server);
    ConsoleCapture console;
    event_id(*gateway);
    const auto lines = console.lines();
    ASSERT_EQ(lines.size(), 3u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[2], "[Gemini] Rate limit reached - pausing Gemini for " + std::to_string(c.seconds) + " s.");
    advance(std::chrono::seconds(c.seconds) - 1ms);
    EXPECT_TRUE(gateway->rate_limit_paused());
    advance(1ms);
    EXPECT_EQ(event_id(*gateway), "evt_creek") << "never a wait beyond the delay read";
  }
}

// The hint about a retired model is printed only for a 404 whose message names the model, as in
// the first row. A generic NOT_FOUND message and a plain-text proxy page give no hint.
TEST_F(RateLimitReplies, A404NamesTheModelOrItIsNoRetiredModel) {
  struct Case {
    const char* name;
    json body;
    bool hint;
  };
  const Case cases[] = {
      {"the model is gone",
       {{"error", {{"code", 404}, {"status", "NOT_FOUND"},
                   {"message", "models/gemini-3-flash-preview is not found for API version v1beta."}}}},
       true},
      {"a wrong path", {{"error", {{"code", 404}, {"status", "NOT_FOUND"}, {"message", "Method not found."}}}},
       false},
      {"a proxy's page", "Not Found", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A string body is sent raw rather than dumped, which would add quotes, so the proxy page
    // arrives as plain text that is not JSON.
    LoopbackServer server([body = c.body.is_string() ? c.body.get<std::string>() : c.body.dump()](
                              const httplib::Request&, httplib::Response& response) {
      response.status = 404;
      response.set_content(body, "application/json");
    });
    auto gateway = gateway_for(server);
    ConsoleCapture console;
    event_id(*gateway);
    EXPECT_EQ(console.text().find("was not found; it may have been retired") != std::string::npos, c.hint)
        << console.text();
  }
}

}  // namespace
