// Texts that come over the network reach the console escaped: a generated event whose
// title, choice and outcome carry terminal control sequences, and a failed request whose
// error text does, print those bytes visibly and never raw.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "core/runner/game_controller.hpp"
#include "support/console_capture.hpp"
#include "support/fake_gemini_client.hpp"
#include "support/mailbox_waits.hpp"
#include "support/manual_services.hpp"

namespace wayfarrow::runner {
namespace {

using testing::wait_for_event;
using testing::wait_for_outcome;
using testing::ConsoleCapture;
using testing::FakeGeminiClient;
using testing::ManualServices;

// An event whose texts hold ESC (an operating-system command that retitles the
// terminal), BEL, the C1 control CSI and a byte that is not UTF-8 (in the JSON as
// U+FFFD would be lost, so the choice text carries the C1 control instead).
constexpr std::string_view HOSTILE_EVENT = R"({"event_id": "evt_ford", "title": "Ford\u001b]0;pwned\u0007 Creek",
  "narrative": "Water rises.", "choices": [
  {"id": "ford", "text": "Cross\u009b2J now"}, {"id": "wait", "text": "Wait\u007f a day"}]})";
constexpr std::string_view HOSTILE_OUTCOME =
    R"({"text": "Safe\u001b[8m across", "effects": [{"operation": "modify_resource", "target": "food", "value": -5}]})";

std::shared_ptr<gateway::GeminiGateway> gateway_with(std::shared_ptr<gateway::GeminiClient> client) {
  return std::make_shared<gateway::GeminiGateway>(
      "test-key", gateway::GeminiClientLibrary{"libcurl", [client](const std::string&) { return client; }});
}

bool contains_line(const ConsoleCapture& console, const std::string& line) {
  for (const auto& l : console.lines()) {
    if (l == line) return true;
  }
  return false;
}

// The first byte a terminal could act on (line feeds between lines aside), or nothing.
std::string first_raw_control(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const bool c0 = byte < 0x20 && byte != '\n' && byte != '\t';
    const bool c1 = byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
    if (c0 || byte == 0x7F || c1) return "byte " + std::to_string(byte) + " at " + std::to_string(i);
  }
  return {};
}

TEST(ConsoleEscapes, AGeneratedEventsTextsPrintEscaped) {
  ConsoleCapture console;
  auto client = std::make_shared<FakeGeminiClient>();
  client->respond_with([](std::string_view prompt) {
    const bool outcome = prompt.find("PLAYER CHOSE") != std::string_view::npos;
    return gateway::GeminiReply::answered(std::string(outcome ? HOSTILE_OUTCOME : HOSTILE_EVENT));
  });
  ManualServices clock;
  GameController game(gateway_with(client), clock.services());
  wait_for_event(game);
  game.trigger_event(clock.now());
  ASSERT_EQ(game.mode(), GameMode::EVENT);
  ASSERT_EQ(game.current_event()->title, "Ford\x1b]0;pwned\x07 Creek") << "the event itself keeps its text";
  game.handle_key(Key::DIGIT_1);
  wait_for_outcome(game);
  game.outcome_step(clock.now());
  ASSERT_EQ(game.mode(), GameMode::RESOLUTION);

  EXPECT_TRUE(contains_line(console, "[Prefetch] Complete: Ford\\x1b]0;pwned\\x07 Creek"));
  EXPECT_TRUE(contains_line(console, "[Event] Using prefetched: Ford\\x1b]0;pwned\\x07 Creek"));
  EXPECT_TRUE(contains_line(console, "[Choice] Selected: Cross\\xc2\\x9b2J now"));
  EXPECT_TRUE(contains_line(console, "[Resolution] Safe\\x1b[8m across"));
  EXPECT_EQ(first_raw_control(console.text()), "");
}

TEST(ConsoleEscapes, AFailedRequestsErrorTextPrintsEscaped) {
  ConsoleCapture console;
  auto client = std::make_shared<FakeGeminiClient>();
  client->fail("HTTP 500: \x1b]52;c;cm0gLXJm\x07 \x9b" "2J");
  ManualServices clock;
  GameController game(gateway_with(client), clock.services());
  wait_for_event(game);
  EXPECT_TRUE(contains_line(console, "[Gemini] Error generating event: HTTP 500: \\x1b]52;c;cm0gLXJm\\x07 \\x9b2J"));
  EXPECT_EQ(first_raw_control(console.text()), "");
}

}  // namespace
}  // namespace wayfarrow::runner
