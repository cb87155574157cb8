// What the console says when Gemini answers without a usable text, from the service's
// reply on the wire to the gateway's line.

#include <gtest/gtest.h>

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

using nlohmann::json;
using wayfarrow::gateway::GeminiGateway;
using wayfarrow::testing::ConsoleCapture;
using wayfarrow::testing::EnvGuard;
using wayfarrow::testing::LoopbackServer;

constexpr const char* KEY = "AIzaTESTKEY-lines-0123456789";

LoopbackServer::Handler answer(int status, json body) {
  return [status, text = body.dump()](const httplib::Request&, httplib::Response& response) {
    response.status = status;
    response.set_content(text, "application/json");
  };
}

json stopped(const char* reason) {
  return {{"candidates", json::array({{{"content", {{"role", "model"}}}, {"finishReason", reason}}})}};
}

class GeminiFailureLines : public ::testing::Test {
 protected:
  // The first gateway of the process loads the .env files; doing that before any test
  // sets the environment keeps a developer's own .env out of the tests.
  static void SetUpTestSuite() {
    ConsoleCapture quiet;
    GeminiGateway first(std::nullopt, wayfarrow::gateway::GeminiClientLibrary{"libcurl", nullptr});
  }

  void SetUp() override {
    key_.set(KEY);
    model_.unset();
  }

  // The lines of one event request and one resolution request against `server`.
  std::vector<std::string> lines_of_two_requests(const LoopbackServer& server) {
    base_.set(server.base_url());
    ConsoleCapture console;
    GeminiGateway gateway(std::nullopt, wayfarrow::gateway::curl_client_library());
    console.clear();
    const wayfarrow::state::GameState state;
    const wayfarrow::state::ItemCatalog catalog;
    const auto event = gateway.generate_event_draft(state, catalog);
    gateway.generate_event_resolution(event, event.choices.front().id, state, catalog);
    return console.lines();
  }

  EnvGuard key_{"GEMINI_API_KEY"};
  EnvGuard model_{"GEMINI_MODEL"};
  EnvGuard base_{"GEMINI_BASE_URL"};
};

TEST_F(GeminiFailureLines, ARepliesWithoutTextSayWhy) {
  struct Case {
    const char* name;
    json reply;
    std::string error;
  };
  const Case cases[] = {
      {"blocked prompt", {{"promptFeedback", {{"blockReason", "SAFETY"}}}},
       "Gemini blocked the prompt (blockReason SAFETY)"},
      {"blocked for another reason", {{"promptFeedback", {{"blockReason", "PROHIBITED_CONTENT"}}}},
       "Gemini blocked the prompt (blockReason PROHIBITED_CONTENT)"},
      {"cut by the token cap", stopped("MAX_TOKENS"), "Gemini's reply ended without text (finishReason MAX_TOKENS)"},
      {"stopped for safety", stopped("SAFETY"), "Gemini's reply ended without text (finishReason SAFETY)"},
      {"recitation", stopped("RECITATION"), "Gemini's reply ended without text (finishReason RECITATION)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackServer server(answer(200, c.reply));
    const auto lines = lines_of_two_requests(server);
    ASSERT_EQ(lines.size(), 4u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[0], "[Gemini] Generating minor event...");
    EXPECT_EQ(lines[1], "[Gemini] Error generating event: " + c.error);
    EXPECT_TRUE(lines[2].starts_with("[Gemini] Resolving choice ")) << lines[2];
    EXPECT_EQ(lines[3], "[Gemini] Error generating resolution: " + c.error);
  }
}

TEST_F(GeminiFailureLines, ARetiredModelIsHintedAtOnce) {
  const json not_found = {{"error",
                           {{"code", 404},
                            {"status", "NOT_FOUND"},
                            {"message", "models/gemini-3-flash-preview is not found for API version v1beta, or is "
                                        "not supported for generateContent."}}}};
  LoopbackServer server(answer(404, not_found));
  const std::string error =
      "HTTP 404 NOT_FOUND: models/gemini-3-flash-preview is not found for API version v1beta, or is not supported "
      "for generateContent.";
  const auto lines = lines_of_two_requests(server);
  ASSERT_EQ(lines.size(), 5u) << ::testing::PrintToString(lines);
  EXPECT_EQ(lines[1], "[Gemini] Error generating event: " + error);
  EXPECT_EQ(lines[2],
            "[Gemini] The model gemini-3-flash-preview was not found; it may have been retired. Set GEMINI_MODEL to "
            "name another model.");
  EXPECT_EQ(lines[4], "[Gemini] Error generating resolution: " + error);
  EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(GeminiFailureLines, TheRequestBodyFitsTheModel) {
  struct Case {
    const char* model;
    bool thinking;
  };
  const Case cases[] = {{"gemini-3-flash-preview", true}, {"gemini-3-pro-preview", true},
                        {"gemini-2.5-flash", false}, {"gemini-flash-latest", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    model_.set(c.model);
    LoopbackServer server(answer(200, stopped("STOP")));
    lines_of_two_requests(server);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& request : requests) {
      EXPECT_EQ(request.path, "/v1beta/models/" + std::string(c.model) + ":generateContent");
      const json config = json::parse(request.body).at("generationConfig");
      EXPECT_EQ(config.at("responseMimeType"), "application/json");
      EXPECT_EQ(config.contains("thinkingConfig"), c.thinking) << config.dump();
      if (c.thinking) {
        EXPECT_EQ(config["thinkingConfig"], (json{{"thinkingLevel", "low"}}));
      }
    }
  }
}

}  // namespace
