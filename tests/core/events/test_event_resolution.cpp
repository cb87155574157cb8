/*
 * Tests EventResolution::apply, which runs an outcome against a GameState and returns the text to
 * show. When the outcome has a success check, the roll decides it before any effect runs. The
 * common effects then apply in order, followed by the success or failure effects. An effect that
 * cannot apply prints a warning and does not stop the rest, and passing no roll makes apply draw
 * one.
 */
#include "core/events/event_resolution.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/base/random.hpp"
#include "support/console_capture.hpp"

namespace {

using nlohmann::json;
using wayfarrow::events::Effect;
using wayfarrow::events::EffectType;
using wayfarrow::events::EventResolution;
using wayfarrow::events::Outcome;
using wayfarrow::events::SuccessCheck;
using wayfarrow::state::GameState;
using wayfarrow::testing::ConsoleCapture;

// A LOG_JOURNAL effect appends its text to run_history_summary, so the tests can read off the
// order in which effects ran.
Effect journal(const char* line) { return {EffectType::LOG_JOURNAL, json(line), std::nullopt}; }

// Removing one itm_rope fails on a fresh GameState, which holds no rope, so this serves as an
// effect that always fails there.
Effect remove_rope() { return {EffectType::REMOVE_ITEM, json("itm_rope"), json(1)}; }

// An outcome whose effects write their order into the journal.
Outcome checked_outcome(SuccessCheck check) {
  Outcome outcome;
  outcome.text = "unused";
  outcome.effects = {journal("always 1"), journal("always 2")};
  outcome.success_required = std::move(check);
  outcome.success_text = "passed";
  outcome.failure_text = "failed";
  outcome.success_effects = {journal("success")};
  outcome.failure_effects = {journal("failure")};
  return outcome;
}

TEST(EventResolution, CheckChoosesTextAndExtraEffectsAfterTheCommonOnes) {
  struct Case {
    int roll;
    const char* text;
    std::vector<std::string> journal;
  };
  // Hunter 6 against 14: rolls of 8 and more pass.
  const Case cases[] = {
      {7, "failed", {"always 1", "always 2", "failure"}},
      {8, "passed", {"always 1", "always 2", "success"}},
      {1, "failed", {"always 1", "always 2", "failure"}},
      {20, "passed", {"always 1", "always 2", "success"}},
  };
  const EventResolution resolution{"hunt", checked_outcome({"hunter", 14})};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.roll);
    GameState state;
    // With a check present, the text comes from success_text or failure_text and never from
    // outcome.text.
    EXPECT_EQ(resolution.apply(state, c.roll), c.text);
    EXPECT_EQ(state.run_history_summary, c.journal);
  }
}

TEST(EventResolution, WithoutCheckItCountsAsASuccess) {
  Outcome outcome;
  outcome.text = "You rest.";
  outcome.effects = {journal("effect")};
  outcome.success_effects = {journal("success")};
  outcome.failure_effects = {journal("failure")};
  GameState state;
  // With no success_required, the roll of 1 is ignored, outcome.text is returned and
  // success_effects run after the common ones.
  EXPECT_EQ((EventResolution{"rest", outcome}.apply(state, 1)), "You rest.");
  EXPECT_EQ(state.run_history_summary, (std::vector<std::string>{"effect", "success"}));
}

TEST(EventResolution, EmptyOrMissingTextFallsBackToTheDefault) {
  GameState state;
  Outcome no_text;
  EXPECT_EQ((EventResolution{"a", no_text}.apply(state)), "The journey continues...");

  Outcome pass_without_text = checked_outcome({std::nullopt, 12});
  pass_without_text.success_text.reset();
  // An absent success_text falls back to the default line rather than to outcome.text, which here
  // is "unused". With no skill, 12 against 12 passes and 11 fails.
  EXPECT_EQ((EventResolution{"a", pass_without_text}.apply(state, 12)), "The journey continues...");
  EXPECT_EQ((EventResolution{"a", pass_without_text}.apply(state, 11)), "failed");

  pass_without_text.failure_text = "";
  EXPECT_EQ((EventResolution{"a", pass_without_text}.apply(state, 11)), "The journey continues...");
}

TEST(EventResolution, FailedEffectsWarnAndTheRestStillApply) {
  Outcome outcome = checked_outcome({std::nullopt, 12});
  outcome.effects = {remove_rope(), journal("after")};
  outcome.success_effects = {remove_rope()};
  outcome.failure_effects = {{EffectType::ADD_ITEM, json("itm_rope"), json(-1)}, journal("after failure")};
  const EventResolution resolution{"x", outcome};

  GameState passed;
  ConsoleCapture console;
  // In the passing run, both the common REMOVE_ITEM and the success REMOVE_ITEM fail, and each
  // warning names its phase in the prefix. The journal effect between them still applies.
  EXPECT_EQ(resolution.apply(passed, 12), "passed");
  EXPECT_EQ(console.lines(), (std::vector<std::string>{"Warning: Effect EffectType.REMOVE_ITEM failed to apply",
                                                        "Warning: Success effect EffectType.REMOVE_ITEM failed to apply"}));
  EXPECT_EQ(passed.run_history_summary, (std::vector<std::string>{"after"}));

  console.clear();
  GameState failed;
  // In the failing run, the negative ADD_ITEM prints its own reason first and then the
  // failure-phase warning, and the journal effect after it still runs.
  EXPECT_EQ(resolution.apply(failed, 11), "failed");
  EXPECT_EQ(console.lines(), (std::vector<std::string>{"Warning: Effect EffectType.REMOVE_ITEM failed to apply",
                                                        "Effect application failed: Cannot add negative quantity",
                                                        "Warning: Failure effect EffectType.ADD_ITEM failed to apply"}));
  EXPECT_EQ(failed.run_history_summary, (std::vector<std::string>{"after", "after failure"}));
}

TEST(EventResolution, EachEffectSeesTheStateTheOnesBeforeLeft) {
  Outcome outcome;
  outcome.text = "Traded.";
  outcome.effects = {{EffectType::ADD_ITEM, json("itm_rope"), json(1)}, remove_rope(), remove_rope()};
  GameState state;
  const ConsoleCapture console;
  // The first removal takes the rope just added, so only the second removal fails and warns.
  EventResolution{"t", outcome}.apply(state);
  EXPECT_FALSE(state.has_item("itm_rope"));
  EXPECT_EQ(console.lines(), (std::vector<std::string>{"Warning: Effect EffectType.REMOVE_ITEM failed to apply"}));
}

TEST(EventResolution, TheCheckIsDecidedBeforeAnyEffectApplies) {
  // The common effect would lift the skill if it ran first; it must not decide the check.
  Outcome outcome = checked_outcome({"hunter", 30});
  GameState state;
  // A natural 20 is not an automatic pass; the skill-adjusted total alone decides the check.
  EXPECT_EQ((EventResolution{"x", outcome}.apply(state, 20)), "failed");  // 20 + 6 < 30
}

TEST(EventResolution, DrawnRollsPassAsOftenAsTheDieSays) {
  // Plain roll against 12: 9 faces of 20 pass.
  wayfarrow::base::seed_random(5);
  const EventResolution resolution{"x", checked_outcome({std::nullopt, 12})};
  std::set<std::string> texts;
  int passes = 0;
  constexpr int TRIES = 4000;
  for (int i = 0; i < TRIES; ++i) {
    GameState state;
    const std::string text = resolution.apply(state);
    texts.insert(text);
    passes += text == "passed" ? 1 : 0;
  }
  EXPECT_EQ(texts, (std::set<std::string>{"passed", "failed"}));
  EXPECT_NEAR(static_cast<double>(passes) / TRIES, 0.45, 0.04);
}

}  // namespace
