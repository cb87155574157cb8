/*
 * Drives GeminiGateway through a fake client library to pin down three things: how construction
 * decides between online and fallback mode, when a request is actually sent, and how each kind of
 * failure becomes a fallback deck event or resolution with a recorded reason. generate_event_draft
 * and generate_event_resolution overwrite shared status fields (last event source, last resolution
 * source, last failure reason) on every call. request_event and request_resolution instead return
 * a report for that call alone. A quota error latches the gateway offline for good, while every
 * other failure leaves the next call free to ask Gemini again. ConsoleCapture collects the printed
 * lines, and most tests compare them exactly.
 */
#include "core/gemini_gateway/gemini_gateway.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/gemini_gateway/event_prompt.hpp"
#include "core/gemini_gateway/resolution_prompt.hpp"
#include "core/state/game_state.hpp"
#include "core/state/item_catalog.hpp"
#include "support/console_capture.hpp"
#include "support/env_guard.hpp"
#include "support/fake_gemini_client.hpp"

namespace {

using nlohmann::json;
using wayfarrow::events::EventDraft;
using wayfarrow::gateway::GeminiClientLibrary;
using wayfarrow::gateway::GeminiGateway;
using wayfarrow::gateway::GeminiReply;
using wayfarrow::state::GameState;
using wayfarrow::state::ItemCatalog;
using wayfarrow::testing::ConsoleCapture;
using wayfarrow::testing::EnvGuard;
using wayfarrow::testing::FakeClientLibrary;

// Two choices and no tier, prerequisites or effects. The tests still expect this to parse as the
// Gemini event river_crossing, so those fields are optional for a valid event.
const std::string EVENT_REPLY = R"({"event_id": "river_crossing", "title": "River Crossing",
  "narrative": "A swollen river blocks the trail.",
  "choices": [{"id": "ford", "text": "Ford the river"}, {"id": "wait", "text": "Wait"}]})";
// One effect with operation modify_resource; the resolution test expects the gateway to accept it
// as a Gemini resolution for choice ford.
const std::string RESOLUTION_REPLY =
    R"({"text": "You cross safely.", "effects": [{"operation": "modify_resource", "target": "food", "value": -5}]})";

// True only when the event's id matches one of the fallback deck's ids and also starts with
// fallback_. A Gemini event that happened to reuse a deck id without the prefix would not count.
bool is_deck_event(const GeminiGateway& gateway, const EventDraft& event) {
  for (const auto& deck_event : gateway.fallback_deck().events()) {
    if (deck_event.event_id == event.event_id) return event.event_id.starts_with("fallback_");
  }
  return false;
}

// Builds a parsed Gemini event (id river_crossing, choices ford and wait) through a throwaway
// gateway and fake. The fixture's fake, its scripted replies and its request count stay untouched.
EventDraft gemini_event() {
  ConsoleCapture quiet;
  FakeClientLibrary fake;
  fake.client->answer(EVENT_REPLY);
  GeminiGateway gateway("key", fake.library());
  return gateway.generate_event_draft(GameState(), ItemCatalog());
}

class GeminiGatewayTest : public ::testing::Test {
 protected:
  // The first gateway of the process loads the .env files; doing that here, before any
  // test changes the environment, keeps a developer's own .env out of the tests.
  static void SetUpTestSuite() {
    ConsoleCapture quiet;
    // A null create function marks the library unavailable, so no client is built. This gateway
    // exists only for its one-time start-up work.
    GeminiGateway first(std::nullopt, GeminiClientLibrary{"libcurl", nullptr});
  }

  // Both variables are cleared before each test. Keys then come only from the constructor argument
  // unless a test sets the variable, and the model name stays the default.
  void SetUp() override {
    key_.unset();
    model_.unset();
  }

  // A gateway over the fake client with a key, its construction line discarded.
  std::unique_ptr<GeminiGateway> online_gateway() {
    ConsoleCapture quiet;
    return std::make_unique<GeminiGateway>("test-key", fake_.library());
  }

  // No key argument, and GEMINI_API_KEY was cleared in SetUp, so this gateway starts in fallback
  // mode.
  std::unique_ptr<GeminiGateway> offline_gateway() {
    ConsoleCapture quiet;
    return std::make_unique<GeminiGateway>(std::nullopt, fake_.library());
  }

  EnvGuard key_{"GEMINI_API_KEY"};
  EnvGuard model_{"GEMINI_MODEL"};
  // Shared by online_gateway and offline_gateway, so a test scripts replies and inspects requests
  // through fake_.client for whichever gateway it made.
  FakeClientLibrary fake_;
  GameState state_;
  ItemCatalog catalog_;
};

TEST_F(GeminiGatewayTest, ConstructionPrintsOneLineAndDecidesTheState) {
  struct Case {
    const char* name;
    std::optional<std::string> argument;
    std::optional<std::string> environment;
    bool library_available;
    std::string line;
    bool online;
    std::optional<std::string> key_given;  // what the client factory received
  };
  // The rows fix the key rules. A non-empty argument wins over the environment. An empty argument
  // counts as no argument. A set variable is used even when empty. A missing library overrides any
  // key.
  const Case cases[] = {
      {"library missing", "key", "key", false, "Warning: libcurl not available. Running in fallback mode.", false,
       std::nullopt},
      {"no key anywhere", std::nullopt, std::nullopt, true,
       "Warning: No Gemini API key found. Running in fallback mode.", false, std::nullopt},
      {"key from the environment", std::nullopt, "env-key", true, "[Gemini] Connected to Gemini 3 API successfully",
       true, "env-key"},
      {"argument wins", "arg-key", "env-key", true, "[Gemini] Connected to Gemini 3 API successfully", true,
       "arg-key"},
      {"empty argument falls back to the environment", "", "env-key", true,
       "[Gemini] Connected to Gemini 3 API successfully", true, "env-key"},
      {"an empty variable is a key", std::nullopt, "", true, "[Gemini] Connected to Gemini 3 API successfully", true,
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.environment) {
      key_.set(*c.environment);
    } else {
      key_.unset();
    }
    FakeClientLibrary fake;
    GeminiClientLibrary library = fake.library();
    // Nulling the factory is how a row marks the library unavailable; gemini_available reports
    // this while the online checks stay false.
    if (!c.library_available) library.create = nullptr;

    ConsoleCapture console;
    const GeminiGateway gateway(c.argument, library);
    // Every row prints exactly one line at construction, naming either the fallback reason or the
    // successful connection.
    EXPECT_EQ(console.lines(), std::vector<std::string>{c.line});
    EXPECT_EQ(gateway.is_online(), c.online);
    EXPECT_EQ(gateway.enabled(), c.online);
    EXPECT_EQ(gateway.has_client(), c.online);
    EXPECT_EQ(gateway.gemini_available(), c.library_available);
    EXPECT_FALSE(gateway.resource_exhausted());
    // The factory is called only in rows that end online, once, with the key that won the
    // precedence rules.
    if (c.key_given) {
      EXPECT_EQ(*fake.keys_given, std::vector<std::string>{*c.key_given});
    } else {
      EXPECT_TRUE(fake.keys_given->empty());
    }
  }
}

TEST_F(GeminiGatewayTest, AClientThatCannotBeMadeLeavesGeminiOffForTheRun) {
  ConsoleCapture console;
  // The factory throws with this text. The gateway prints it after "Failed to initialize" and
  // stays offline for the run, yet still reports the library as available.
  GeminiGateway gateway("key", wayfarrow::testing::failing_client_library("bad certificate store"));
  EXPECT_EQ(console.lines(), std::vector<std::string>{"[Gemini] Failed to initialize: bad certificate store"});
  EXPECT_FALSE(gateway.enabled());
  EXPECT_FALSE(gateway.has_client());
  EXPECT_TRUE(gateway.gemini_available());

  console.clear();
  // With no client the event comes from the deck, and the recorded reason is offline rather than
  // the construction error.
  const EventDraft event = gateway.generate_event_draft(state_, catalog_);
  EXPECT_TRUE(is_deck_event(gateway, event));
  EXPECT_EQ(gateway.last_failure_reason(), "offline");
}

TEST_F(GeminiGatewayTest, AClientLibraryThatMakesNoClientOrThrowsAnythingLeavesGeminiOff) {
  struct Case {
    const char* name;
    wayfarrow::gateway::GeminiClientFactory factory;
    std::string line;
  };
  // A factory that returns null and one that throws something other than a standard exception both
  // end offline, each with its own fixed message.
  const Case cases[] = {
      {"no client", [](const std::string&) -> std::shared_ptr<wayfarrow::gateway::GeminiClient> { return nullptr; },
       "[Gemini] Failed to initialize: the client library made no client"},
      {"something that is no exception",
       [](const std::string&) -> std::shared_ptr<wayfarrow::gateway::GeminiClient> { throw 42; },
       "[Gemini] Failed to initialize: unknown error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ConsoleCapture console;
    GeminiGateway gateway("key", GeminiClientLibrary{"libcurl", c.factory});
    EXPECT_EQ(console.lines(), std::vector<std::string>{c.line});
    EXPECT_FALSE(gateway.enabled());
    EXPECT_FALSE(gateway.has_client());
    EXPECT_TRUE(is_deck_event(gateway, gateway.generate_event_draft(state_, catalog_)));
    EXPECT_EQ(gateway.last_failure_reason(), "offline");
  }
}

TEST_F(GeminiGatewayTest, AClientThatThrowsFallsBackLikeAFailedRequest) {
  struct Case {
    const char* name;
    std::function<void()> throw_it;
    std::string error;
  };
  const Case cases[] = {
      {"a standard exception", [] { throw std::runtime_error("socket closed"); }, "socket closed"},
      {"something that is no exception", [] { throw 42; }, "unknown error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeClientLibrary fake;
    // The responder throws instead of answering. The return after the throw exists only to give
    // the lambda its GeminiReply return type.
    fake.client->respond_with([&c](std::string_view) -> GeminiReply {
      c.throw_it();
      return GeminiReply::failed("not thrown");
    });
    ConsoleCapture console;
    GeminiGateway gateway("key", fake.library());

    // Clearing here drops the construction line, so the checks see only the request's own lines.
    console.clear();
    const EventDraft event = gateway.generate_event_draft(state_, catalog_);
    EXPECT_TRUE(is_deck_event(gateway, event));
    EXPECT_EQ(console.lines().back(), "[Gemini] Error generating event: " + c.error);
    EXPECT_EQ(gateway.last_event_source(), "fallback");
    EXPECT_EQ(gateway.last_failure_reason(), c.error);

    console.clear();
    // A deck event is used so the failed resolution has a deck outcome to return for its first
    // choice.
    const EventDraft deck_event = gateway.fallback_deck().events().front();
    const std::string choice = deck_event.choices.front().id;
    const auto resolution = gateway.generate_event_resolution(deck_event, choice, state_, catalog_);
    EXPECT_EQ(console.lines().back(), "[Gemini] Error generating resolution: " + c.error);
    ASSERT_TRUE(resolution.has_value());
    EXPECT_EQ(resolution->outcome.text, gateway.fallback_deck().get_resolution(deck_event.event_id, choice)->outcome.text);
    EXPECT_EQ(gateway.last_failure_reason(), c.error);
    // A throw is one failed request, not an end to Gemini.
    EXPECT_TRUE(gateway.is_online());
    // Both the event and the resolution request reached the client, so the throw on the first did
    // not stop the second from going out.
    EXPECT_EQ(fake.client->requests().size(), 2u);
  }
}

TEST_F(GeminiGatewayTest, StatusIsUnknownBeforeTheFirstRequestOfEachKind) {
  const auto gateway = online_gateway();
  EXPECT_EQ(gateway->last_event_source(), "unknown");
  EXPECT_EQ(gateway->last_resolution_source(), "unknown");
  // No request has ended yet, so there is no failure reason at all, not an empty one.
  EXPECT_EQ(gateway->last_failure_reason(), std::nullopt);

  fake_.client->answer(EVENT_REPLY);
  ConsoleCapture quiet;
  gateway->generate_event_draft(state_, catalog_);
  EXPECT_EQ(gateway->last_event_source(), "gemini");
  // An event request leaves the resolution source untouched; each kind has its own source field.
  EXPECT_EQ(gateway->last_resolution_source(), "unknown");
}

TEST_F(GeminiGatewayTest, OfflineEveryEventAndResolutionComesFromTheDeck) {
  const auto gateway = offline_gateway();
  ConsoleCapture console;

  const EventDraft event = gateway->generate_event_draft(state_, catalog_);
  EXPECT_TRUE(is_deck_event(*gateway, event));
  // Offline, the single printed line says the deck was used; no "Generating" line appears because
  // nothing is sent.
  EXPECT_EQ(console.lines(), std::vector<std::string>{"[Gemini] API disabled or offline, using fallback deck"});
  EXPECT_EQ(gateway->last_event_source(), "fallback");
  EXPECT_EQ(gateway->last_failure_reason(), "offline");

  console.clear();
  const auto resolution = gateway->generate_event_resolution(event, event.choices.back().id, state_, catalog_);
  // The deck's own resolution for the same event and choice is the expected answer, compared by
  // choice id and outcome text.
  const auto expected = gateway->fallback_deck().get_resolution(event.event_id, event.choices.back().id);
  ASSERT_TRUE(resolution.has_value());
  ASSERT_TRUE(expected.has_value());
  EXPECT_EQ(resolution->choice_id, expected->choice_id);
  EXPECT_EQ(resolution->outcome.text, expected->outcome.text);
  EXPECT_EQ(console.lines(),
            std::vector<std::string>{"[Gemini] API disabled or offline, using fallback resolutions"});
  EXPECT_EQ(gateway->last_resolution_source(), "fallback");
  EXPECT_EQ(gateway->last_failure_reason(), "offline");
  // Neither the event nor the resolution call reached the client.
  EXPECT_TRUE(fake_.client->requests().empty());
}

TEST_F(GeminiGatewayTest, AGeminiEventGoesOutWithTheEventPromptAndComesBackParsed) {
  const auto gateway = online_gateway();
  fake_.client->answer(EVENT_REPLY);
  ConsoleCapture console;

  const EventDraft event = gateway->generate_event_draft(state_, catalog_);
  EXPECT_EQ(event.event_id, "river_crossing");
  EXPECT_EQ(console.lines(), (std::vector<std::string>{"[Gemini] Generating minor event...",
                                                        "[Gemini] Generated event: river_crossing"}));
  EXPECT_EQ(gateway->last_event_source(), "gemini");
  EXPECT_EQ(gateway->last_failure_reason(), std::nullopt);

  const auto requests = fake_.client->requests();
  ASSERT_EQ(requests.size(), 1u);
  // With GEMINI_MODEL cleared in SetUp, the request names the default model.
  EXPECT_EQ(requests[0].model, "gemini-3-flash-preview");
  // The request carries exactly the prompt build_event_prompt makes for the same state with tier
  // minor, the tier generate_event_draft uses here.
  EXPECT_EQ(requests[0].prompt, wayfarrow::gateway::build_event_prompt(state_, "minor"));
}

TEST_F(GeminiGatewayTest, GeminiModelNamesAnotherModel) {
  struct Case {
    const char* name;
    std::optional<std::string> variable;
    std::string model;
  };
  // Only a usable value replaces the default. Unset, empty, path-like, query-like and over-long
  // values (101 characters here) all give the default model.
  const Case cases[] = {
      {"unset", std::nullopt, "gemini-3-flash-preview"},
      {"empty", "", "gemini-3-flash-preview"},
      {"set", "gemini-4-flash", "gemini-4-flash"},
      // Not a model id: it would bend the request's path; the default is asked instead.
      {"a path", "../../v1beta/files", "gemini-3-flash-preview"},
      {"a query", "gemini-4?alt=sse", "gemini-3-flash-preview"},
      {"too long", std::string(101, 'g'), "gemini-3-flash-preview"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.variable) {
      model_.set(*c.variable);
    } else {
      model_.unset();
    }
    FakeClientLibrary fake;
    fake.client->answer(EVENT_REPLY);
    ConsoleCapture quiet;
    GeminiGateway gateway("key", fake.library());
    // model_name reports the same name that is then placed in the request, checked on the next
    // lines.
    EXPECT_EQ(gateway.model_name(), c.model);
    gateway.generate_event_draft(state_, catalog_);
    ASSERT_EQ(fake.client->requests().size(), 1u);
    EXPECT_EQ(fake.client->requests()[0].model, c.model);
  }
}

// Every row of the failure handling, for an event request on an online gateway.
TEST_F(GeminiGatewayTest, EventFailuresFallBackToTheDeckWithTheirReason) {
  struct Case {
    const char* name;
    GeminiReply reply;
    std::vector<std::string> lines;  // exact, or a prefix when a line ends in ": "
    std::string reason;
    bool exhausted;
  };
  const std::string validation = "[Gemini] Validation failed, using fallback";
  const std::string exhaustion =
      "[Gemini] RESOURCE_EXHAUSTED detected - API quota exceeded. Disabling Gemini API.";
  // Rows cover a non-JSON reply, a reply with no text, JSON that fails validation, a non-quota
  // error and two quota errors. Parse and validation problems share the reason validation_error.
  // Request errors keep their full text as the reason. Only the last two rows latch the gateway
  // offline, the last showing quota matched in any letter case.
  const Case cases[] = {
      {"unusable reply", GeminiReply::answered("No JSON here"),
       {"[Gemini] Generating minor event...", "[Gemini] JSON parse error: ",
        "[Gemini] Response was: No JSON here...", validation},
       "validation_error", false},
      {"reply without text", GeminiReply::answered(std::nullopt),
       {"[Gemini] Generating minor event...", "[Gemini] Parse error: the reply carries no text", validation},
       "validation_error", false},
      {"invalid event", GeminiReply::answered(R"({"event_id": "x", "title": "", "narrative": "n", "choices": []})"),
       {"[Gemini] Generating minor event...", "[Gemini] Validation errors: ['Missing title', 'No choices provided']",
        validation},
       "validation_error", false},
      {"transient error", GeminiReply::failed("HTTP 503 UNAVAILABLE: The model is overloaded."),
       {"[Gemini] Generating minor event...",
        "[Gemini] Error generating event: HTTP 503 UNAVAILABLE: The model is overloaded."},
       "HTTP 503 UNAVAILABLE: The model is overloaded.", false},
      {"quota error", GeminiReply::failed("HTTP 429 RESOURCE_EXHAUSTED: You exceeded your current quota"),
       {"[Gemini] Generating minor event...",
        "[Gemini] Error generating event: HTTP 429 RESOURCE_EXHAUSTED: You exceeded your current quota", exhaustion},
       "HTTP 429 RESOURCE_EXHAUSTED: You exceeded your current quota", true},
      {"quota in other letters", GeminiReply::failed("Daily QuOtA used up"),
       {"[Gemini] Generating minor event...", "[Gemini] Error generating event: Daily QuOtA used up", exhaustion},
       "Daily QuOtA used up", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeClientLibrary fake;
    fake.client->respond_with([reply = c.reply](std::string_view) { return reply; });
    ConsoleCapture console;
    GeminiGateway gateway("key", fake.library());
    console.clear();

    const EventDraft event = gateway.generate_event_draft(state_, catalog_);
    EXPECT_TRUE(is_deck_event(gateway, event));
    const auto lines = console.lines();
    // A size mismatch stops the row and prints all captured lines, since the line-by-line checks
    // below would then compare the wrong pairs.
    ASSERT_EQ(lines.size(), c.lines.size()) << ::testing::PrintToString(lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // An expected line ending in colon and space is matched as a prefix, for messages that go on
      // with a parser's own error text.
      if (c.lines[i].ends_with(": ")) {
        EXPECT_TRUE(lines[i].starts_with(c.lines[i])) << lines[i];
      } else {
        EXPECT_EQ(lines[i], c.lines[i]);
      }
    }
    EXPECT_EQ(gateway.last_event_source(), "fallback");
    EXPECT_EQ(gateway.last_failure_reason(), c.reason);
    EXPECT_EQ(gateway.resource_exhausted(), c.exhausted);
    EXPECT_EQ(gateway.is_online(), !c.exhausted);

    // The next call asks Gemini again unless the quota latch closed.
    console.clear();
    gateway.generate_event_draft(state_, catalog_);
    EXPECT_EQ(fake.client->requests().size(), c.exhausted ? 1u : 2u);
    if (c.exhausted) {
      // Once latched, the reason becomes the fixed word resource_exhausted instead of the original
      // error text.
      EXPECT_EQ(console.lines(), std::vector<std::string>{"[Gemini] API disabled or offline, using fallback deck"});
      EXPECT_EQ(gateway.last_failure_reason(), "resource_exhausted");
    }
  }
}

// is_model_not_found needs both a 404 and the configured model's name in the error text.
TEST(IsModelNotFound, A404AboutTheModel) {
  struct Case {
    const char* error;
    bool not_found;
  };
  const Case cases[] = {
      {"HTTP 404 NOT_FOUND: models/gemini-3-flash-preview is not found for API version v1beta", true},
      {"HTTP 404: models/gemini-3-flash-preview is gone", true},
      // A 404 that does not name the model: a wrong address, not a retired model.
      {"HTTP 404 NOT_FOUND", false},
      {"HTTP 404 NOT_FOUND: Requested entity was not found.", false},
      {"HTTP 404 Not Found", false},  // a proxy's page
      {"HTTP 400 INVALID_ARGUMENT: models/gemini-3-flash-preview does not take that", false},
      {"Couldn't connect to server", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    // Every other combination gives false: a 404 without the name, or the name under another
    // status.
    EXPECT_EQ(wayfarrow::gateway::is_model_not_found(c.error, "gemini-3-flash-preview"), c.not_found);
  }
}

TEST_F(GeminiGatewayTest, AMissingModelIsHintedAtOncePerRun) {
  const auto gateway = online_gateway();
  const std::string not_found = "HTTP 404 NOT_FOUND: models/gemini-3-flash-preview is not found for API version v1beta";
  fake_.client->fail(not_found);
  const std::string hint =
      "[Gemini] The model gemini-3-flash-preview was not found; it may have been retired. Set GEMINI_MODEL to "
      "name another model.";
  ConsoleCapture console;

  gateway->generate_event_draft(state_, catalog_);
  EXPECT_EQ(console.lines(), (std::vector<std::string>{"[Gemini] Generating minor event...",
                                                       "[Gemini] Error generating event: " + not_found, hint}));
  EXPECT_EQ(gateway->last_failure_reason(), not_found);
  EXPECT_TRUE(gateway->is_online());  // a missing model is not a quota: the next call asks again

  console.clear();
  // The resolution and the next event both fail with the same 404. The resolution's error line
  // appears, but the retired-model hint is not printed again.
  gateway->generate_event_resolution(gemini_event(), "ford", state_, catalog_);
  gateway->generate_event_draft(state_, catalog_);
  const auto later = console.text();
  EXPECT_NE(later.find("[Gemini] Error generating resolution: " + not_found), std::string::npos) << later;
  EXPECT_EQ(later.find("was not found; it may have been retired"), std::string::npos) << later;
}

TEST_F(GeminiGatewayTest, AGoodReplyAfterAFallbackClearsTheReason) {
  const auto gateway = online_gateway();
  // Scripted replies are used in order: the first call gets the failure and the second gets the
  // event.
  fake_.client->fail("HTTP 500 INTERNAL: oops");
  fake_.client->answer(EVENT_REPLY);
  ConsoleCapture quiet;

  gateway->generate_event_draft(state_, catalog_);
  EXPECT_EQ(gateway->last_event_source(), "fallback");
  EXPECT_EQ(gateway->last_failure_reason(), "HTTP 500 INTERNAL: oops");

  const EventDraft event = gateway->generate_event_draft(state_, catalog_);
  EXPECT_EQ(event.event_id, "river_crossing");
  EXPECT_EQ(gateway->last_event_source(), "gemini");
  // A successful Gemini event resets the failure reason to none.
  EXPECT_EQ(gateway->last_failure_reason(), std::nullopt);
}

TEST_F(GeminiGatewayTest, AGeminiResolutionForTheChosenChoice) {
  // gemini_event uses its own gateway and fake, so the single request checked below is the
  // resolution's.
  const EventDraft event = gemini_event();
  const auto gateway = online_gateway();
  fake_.client->answer(RESOLUTION_REPLY);
  ConsoleCapture console;

  const auto resolution = gateway->generate_event_resolution(event, "ford", state_, catalog_);
  ASSERT_TRUE(resolution.has_value());
  EXPECT_EQ(resolution->choice_id, "ford");
  EXPECT_EQ(resolution->outcome.text, "You cross safely.");
  EXPECT_EQ(console.lines(), (std::vector<std::string>{"[Gemini] Resolving choice ford...",
                                                        "[Gemini] Generated resolution for ford"}));
  EXPECT_EQ(gateway->last_resolution_source(), "gemini");
  // The gateway was never asked for an event, so the event source is still unknown.
  EXPECT_EQ(gateway->last_event_source(), "unknown");
  EXPECT_EQ(gateway->last_failure_reason(), std::nullopt);
  ASSERT_EQ(fake_.client->requests().size(), 1u);
  // The resolution prompt is exactly what build_resolution_prompt makes from the event, the chosen
  // id and the state.
  EXPECT_EQ(fake_.client->requests()[0].prompt,
            wayfarrow::gateway::build_resolution_prompt(event, "ford", state_));
}

TEST_F(GeminiGatewayTest, ResolutionFailuresUseTheDecksResolutionWhenItHasOne) {
  const auto gateway = online_gateway();
  const EventDraft generated = gemini_event();
  const EventDraft deck_event = gateway->fallback_deck().events().front();
  const std::string deck_choice = deck_event.choices.front().id;
  struct Case {
    const char* name;
    EventDraft event;
    std::string choice_id;
    GeminiReply reply;
    std::string last_line;
    std::string reason;
    bool deck_answers;
  };
  // A Gemini event has no deck outcome, so its failures return no resolution, while a deck event's
  // failures return the deck's outcome for that choice. The first reply lacks effects and the
  // second's effect lacks target and value; both are rejected as validation_error.
  const Case cases[] = {
      {"unusable reply for a Gemini event", generated, "ford", GeminiReply::answered(R"({"text": "t"})"),
       "[Gemini] Validation failed, using fallback", "validation_error", false},
      {"unusable reply for a deck event", deck_event, deck_choice,
       GeminiReply::answered(R"({"text": "t", "effects": [{"operation": "adjust_health"}]})"),
       "[Gemini] Validation failed, using fallback", "validation_error", true},
      {"failed request for a deck event", deck_event, deck_choice, GeminiReply::failed("connection reset"),
       "[Gemini] Error generating resolution: connection reset", "connection reset", true},
      {"choice the event does not hold", generated, "swim", GeminiReply::answered(RESOLUTION_REPLY),
       "[Gemini] Error generating resolution: Choice swim not found", "Choice swim not found", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fake_.client->respond_with([reply = c.reply](std::string_view) { return reply; });
    ConsoleCapture console;
    const auto resolution = gateway->generate_event_resolution(c.event, c.choice_id, state_, catalog_);
    EXPECT_EQ(console.lines().back(), c.last_line);
    EXPECT_EQ(gateway->last_resolution_source(), "fallback");
    EXPECT_EQ(gateway->last_failure_reason(), c.reason);
    // None of these failures is a quota error, so the gateway stays online through every row.
    EXPECT_TRUE(gateway->is_online());
    if (c.deck_answers) {
      const auto expected = gateway->fallback_deck().get_resolution(c.event.event_id, c.choice_id);
      ASSERT_TRUE(resolution.has_value());
      EXPECT_EQ(resolution->outcome.text, expected->outcome.text);
    } else {
      EXPECT_FALSE(resolution.has_value());
    }
  }
  // The missing choice fails before anything is sent.
  EXPECT_EQ(fake_.client->requests().size(), 3u);
}

TEST_F(GeminiGatewayTest, AQuotaErrorOnAResolutionTurnsOffEventsToo) {
  const auto gateway = online_gateway();
  fake_.client->fail("HTTP 429 RESOURCE_EXHAUSTED: Resource has been exhausted (e.g. check quota).");
  ConsoleCapture console;

  // The quota error on a resolution sets the same latch events check, so the following event and
  // resolution both come from the deck.
  gateway->generate_event_resolution(gemini_event(), "ford", state_, catalog_);
  EXPECT_FALSE(gateway->is_online());
  EXPECT_EQ(console.lines().back(),
            "[Gemini] RESOURCE_EXHAUSTED detected - API quota exceeded. Disabling Gemini API.");

  console.clear();
  const EventDraft event = gateway->generate_event_draft(state_, catalog_);
  EXPECT_TRUE(is_deck_event(*gateway, event));
  EXPECT_EQ(gateway->last_failure_reason(), "resource_exhausted");
  const auto resolution = gateway->generate_event_resolution(event, event.choices.front().id, state_, catalog_);
  EXPECT_TRUE(resolution.has_value());
  EXPECT_EQ(gateway->last_failure_reason(), "resource_exhausted");
  EXPECT_EQ(console.lines(), (std::vector<std::string>{"[Gemini] API disabled or offline, using fallback deck",
                                                        "[Gemini] API disabled or offline, using fallback resolutions"}));
  // Only the first, failed resolution was sent; the deck calls after the latch send nothing.
  EXPECT_EQ(fake_.client->requests().size(), 1u);
}

TEST_F(GeminiGatewayTest, TheExhaustionTestLooksOnlyAtTheText) {
  struct Case {
    const char* text;
    bool exhausted;
  };
  const Case cases[] = {
      {"RESOURCE_EXHAUSTED", true},
      {"resource_exhausted", false},  // only in capitals
      {"HTTP 429", true},
      {"error 14290 somewhere", true},  // the digits anywhere
      {"quota", true},
      {"QUOTA", true},
      {"Quota exceeded", true},
      {"HTTP 500 INTERNAL", false},
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh gateway per row, because a match latches the gateway and would colour the next row.
    const auto gateway = online_gateway();
    ConsoleCapture console;
    EXPECT_EQ(gateway->check_resource_exhausted(c.text), c.exhausted);
    EXPECT_EQ(gateway->resource_exhausted(), c.exhausted);
    // A match prints exactly one line, the disabling message, and a miss prints nothing.
    EXPECT_EQ(console.lines().size(), c.exhausted ? 1u : 0u);
  }
}

TEST_F(GeminiGatewayTest, TheControllerMayWriteTheStatusFields) {
  const auto gateway = online_gateway();
  // The setters overwrite the shared fields directly, and the getters return those values without
  // a request.
  gateway->set_last_event_source("fallback");
  gateway->set_last_failure_reason("timeout");
  EXPECT_EQ(gateway->last_event_source(), "fallback");
  EXPECT_EQ(gateway->last_failure_reason(), "timeout");
}

TEST_F(GeminiGatewayTest, ShutdownReachesTheClient) {
  const auto gateway = online_gateway();
  gateway->request_shutdown();
  EXPECT_TRUE(fake_.client->shutdown_requested());
  offline_gateway()->request_shutdown();  // no client: nothing to do, and no fault
}

TEST_F(GeminiGatewayTest, EventsAndResolutionsMayRunOnTwoThreadsAtOnce) {
  const auto gateway = online_gateway();
  // One responder serves both kinds, telling an event prompt from a resolution prompt by its
  // opening words.
  fake_.client->respond_with([](std::string_view prompt) {
    const bool event = prompt.starts_with("You are generating");
    return GeminiReply::answered(event ? EVENT_REPLY : RESOLUTION_REPLY);
  });
  const EventDraft event = gemini_event();
  const GameState worker_state = state_;  // the worker reads its own copy of the state
  ConsoleCapture quiet;

  int gemini_events = 0;
  std::thread worker([&] {
    for (int i = 0; i < 50; ++i) {
      gateway->generate_event_draft(worker_state, catalog_);
      if (gateway->last_event_source() == "gemini") ++gemini_events;
    }
  });
  int resolutions = 0;
  for (int i = 0; i < 50; ++i) {
    if (gateway->generate_event_resolution(event, "ford", state_, catalog_)) ++resolutions;
    gateway->set_last_failure_reason(std::nullopt);
    // Writing and reading the shared failure field on this thread while the worker's events also
    // write it exercises concurrent access; only the call results are checked.
    static_cast<void>(gateway->last_failure_reason());
  }
  worker.join();
  // Every call on both threads succeeds and exactly 100 requests reach the client, so none was
  // lost or sent twice.
  EXPECT_EQ(gemini_events, 50);
  EXPECT_EQ(resolutions, 50);
  EXPECT_EQ(fake_.client->requests().size(), 100u);
}

TEST_F(GeminiGatewayTest, EachRequestReportsItsOwnFailureReasonWhileTheOtherThreadFails) {
  const auto gateway = online_gateway();
  // Events and resolutions fail at the same time, each with a text of its own; a
  // deck event keeps a deck resolution to fall back on.
  fake_.client->respond_with([](std::string_view prompt) {
    const bool event = prompt.starts_with("You are generating");
    return GeminiReply::failed(event ? "HTTP 503 UNAVAILABLE: events" : "HTTP 500 INTERNAL: outcomes");
  });
  const EventDraft deck_event = gateway->fallback_deck().events().front();
  const GameState worker_state = state_;
  ConsoleCapture quiet;
  // A cancel token that is never triggered, so every request runs to completion.
  const wayfarrow::gateway::RequestCancel never;

  int wrong_event_reasons = 0;
  std::thread worker([&] {
    for (int i = 0; i < 200; ++i) {
      // The reply's own report is read, not the shared field, so the reason checked belongs to
      // this very call even while the other thread keeps failing.
      const auto reply = gateway->request_event(worker_state, catalog_, "minor", never);
      wrong_event_reasons += reply.report.source != "fallback" ||
                             reply.report.failure_reason != "HTTP 503 UNAVAILABLE: events";
    }
  });
  int wrong_resolution_reasons = 0;
  for (int i = 0; i < 200; ++i) {
    const auto reply = gateway->request_resolution(deck_event, deck_event.choices.front().id, state_, catalog_, never);
    // A failure counts when the deck gave no resolution or the report names anything but the
    // resolution's own error.
    wrong_resolution_reasons += !reply.resolution || reply.report.source != "fallback" ||
                                reply.report.failure_reason != "HTTP 500 INTERNAL: outcomes";
  }
  worker.join();
  EXPECT_EQ(wrong_event_reasons, 0);
  EXPECT_EQ(wrong_resolution_reasons, 0);
  // The shared field still holds the reason of whichever request ended last.
  EXPECT_TRUE(gateway->last_failure_reason() == "HTTP 503 UNAVAILABLE: events" ||
              gateway->last_failure_reason() == "HTTP 500 INTERNAL: outcomes");
}

}  // namespace
