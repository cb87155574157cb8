/*
 * Checks how the pad maps onto the game's keys. key_for_pad_button turns a button into the key its
 * screen understands, or none. back_quits_in names the modes where Back can quit, and
 * QuitConfirmation needs a second Back within three seconds. StickSteps turns a stick position
 * sampled each frame into single up or down steps, with repeats while held. All times are PadClock
 * points offset from its zero value, so the tests set time exactly.
 */
#include "core/runner/gamepad_keys.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace wayfarrow::runner {
namespace {

using namespace std::chrono_literals;

TEST(GamepadKeys, EachButtonStandsForTheKeyOfItsScreen) {
  struct Case {
    PadButton button;
    GameMode mode;
    std::optional<Key> key;
  };
  // Each case is a button, a mode and the expected key, with nullopt where the button means
  // nothing on that screen. A, for one, is Space on the trail but Return in an event or the camp.
  const Case cases[] = {
      {PadButton::A, GameMode::TRAVEL, Key::SPACE},        {PadButton::A, GameMode::EVENT, Key::RETURN},
      {PadButton::A, GameMode::RESOLUTION, Key::SPACE},    {PadButton::A, GameMode::GAME_OVER, std::nullopt},
      {PadButton::A, GameMode::LOADING, std::nullopt},     {PadButton::B, GameMode::INVENTORY, Key::ESCAPE},
      {PadButton::B, GameMode::LOADING, Key::ESCAPE},      {PadButton::B, GameMode::OUTCOME_WAIT, Key::ESCAPE},
      {PadButton::Y, GameMode::TRAVEL, Key::I},            {PadButton::Y, GameMode::EVENT, std::nullopt},
      {PadButton::START, GameMode::TRAVEL, Key::SPACE},    {PadButton::START, GameMode::RESOLUTION, std::nullopt},
      {PadButton::X, GameMode::GAME_OVER, Key::R},         {PadButton::X, GameMode::TRAVEL, Key::C},
      {PadButton::X, GameMode::CAMP, std::nullopt},        {PadButton::X, GameMode::EVENT, std::nullopt},
      {PadButton::DPAD_LEFT, GameMode::CAMP, Key::LEFT},   {PadButton::DPAD_RIGHT, GameMode::CAMP, Key::RIGHT},
      {PadButton::B, GameMode::CAMP, Key::ESCAPE},         {PadButton::A, GameMode::CAMP, Key::RETURN},
      {PadButton::DPAD_UP, GameMode::EVENT, Key::UP},      {PadButton::DPAD_DOWN, GameMode::TRAVEL, Key::DOWN},
      {PadButton::BACK, GameMode::TRAVEL, std::nullopt},   {PadButton::OTHER, GameMode::TRAVEL, std::nullopt},
      {PadButton::A, GameMode::HUNT, Key::SPACE},          {PadButton::B, GameMode::HUNT, Key::ESCAPE},
      {PadButton::X, GameMode::HUNT, std::nullopt},        {PadButton::Y, GameMode::HUNT, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.button) << " in " << static_cast<int>(c.mode));
    EXPECT_EQ(key_for_pad_button(c.button, c.mode), c.key);
  }
  EXPECT_TRUE(back_quits_in(GameMode::TRAVEL));
  EXPECT_TRUE(back_quits_in(GameMode::GAME_OVER));
  EXPECT_FALSE(back_quits_in(GameMode::EVENT));
  EXPECT_FALSE(back_quits_in(GameMode::INVENTORY));
  EXPECT_FALSE(back_quits_in(GameMode::HUNT));
}

TEST(GamepadKeys, BackQuitsOnASecondPressWithinThreeSeconds) {
  const PadClock::time_point t0{};
  QuitConfirmation back;
  EXPECT_FALSE(back.press(t0));
  // A press exactly three seconds after the first still counts as the second.
  EXPECT_TRUE(back.press(t0 + 3s));
  // After a quit-press the next one asks again.
  EXPECT_FALSE(back.press(t0 + 4s));
  EXPECT_FALSE(back.press(t0 + 7s + 1ms)) << "too late: this one asks again";
  // This press comes 999 ms after the arming press at 7 s + 1 ms, so it quits.
  EXPECT_TRUE(back.press(t0 + 8s));
}

// A run of stick positions, one per frame, and the steps they give.
TEST(GamepadKeys, StickStepsPastHalfReArmsBelowAQuarterAndRepeatsWhenHeld) {
  struct Sample {
    std::chrono::milliseconds at;
    double position;
    std::optional<Key> step;
  };
  struct Case {
    const char* what;
    std::vector<Sample> samples;
  };
  // A step comes when the stick reaches half (0.5 steps, 0.49 does not), and it re-arms only below
  // a quarter. Held, it repeats 400 ms after a step and then every 150 ms. After a long pause the
  // timing restarts from that step (5000, then 5150) with no burst of missed repeats.
  const Case cases[] = {
      {"a push down steps once",
       {{0ms, 0.0, {}}, {16ms, 0.49, {}}, {32ms, 0.5, Key::DOWN}, {48ms, 0.9, {}}, {64ms, 1.0, {}}}},
      {"up is negative", {{0ms, -0.7, Key::UP}, {16ms, -0.7, {}}}},
      {"between a quarter and half it does not re-arm",
       {{0ms, 0.6, Key::DOWN}, {16ms, 0.3, {}}, {32ms, 0.6, {}}, {48ms, 0.2, {}}, {64ms, 0.6, Key::DOWN}}},
      {"held: the first repeat at 400 ms, then every 150 ms",
       {{0ms, 0.8, Key::DOWN},
        {399ms, 0.8, {}},
        {400ms, 0.8, Key::DOWN},
        {549ms, 0.8, {}},
        {550ms, 0.8, Key::DOWN},
        {700ms, 0.8, Key::DOWN},
        {710ms, 0.1, {}},
        {1000ms, 0.8, Key::DOWN}}},
      {"a flick to the other side steps that way",
       {{0ms, 0.8, Key::DOWN}, {16ms, -0.8, Key::UP}, {32ms, -0.8, {}}}},
      {"a long pause owes no burst",
       {{0ms, 0.8, Key::DOWN}, {5000ms, 0.8, Key::DOWN}, {5016ms, 0.8, {}}, {5150ms, 0.8, Key::DOWN}}},
      {"not a number is no step", {{0ms, std::nan(""), {}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StickSteps stick;
    for (const Sample& s : c.samples) {
      SCOPED_TRACE(s.at.count());
      // Each sample's step is what update returns for that frame, or nullopt for none.
      EXPECT_EQ(stick.update(s.position, PadClock::time_point{} + s.at), s.step);
    }
  }
}

// While the stick is held out its repeats fall due with time alone, so the game keeps
// waking every frame; once it is back near the middle it need not.
TEST(GamepadKeys, StickIsHeldFromItsStepUntilItIsBackBelowAQuarter) {
  StickSteps stick;
  const auto at = [](std::chrono::milliseconds t) { return PadClock::time_point{} + t; };
  EXPECT_FALSE(stick.held());
  stick.update(0.4, at(0ms));
  EXPECT_FALSE(stick.held()) << "not yet past half";
  stick.update(-0.8, at(16ms));
  EXPECT_TRUE(stick.held());
  // At -0.3 the stick sits between a quarter and half, so it stays held; 0.1 below re-arms it.
  stick.update(-0.3, at(32ms));
  EXPECT_TRUE(stick.held()) << "not re-armed yet";
  stick.update(0.1, at(48ms));
  EXPECT_FALSE(stick.held());
}

}  // namespace
}  // namespace wayfarrow::runner
