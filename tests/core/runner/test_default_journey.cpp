// A whole journey at the default pace and rations, seeded, with the built-in deck and
// the workers run in order on the test's thread, must print exactly the lines the
// travel day printed before pace, rations and the calendar existed. The one line the
// calendar adds after each day's food is left out of the comparison.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/base/random.hpp"
#include "core/runner/game_controller.hpp"
#include "support/console_capture.hpp"
#include "support/offline_gateway.hpp"
#include "support/shipped_trail.hpp"

namespace {

using namespace wayfarrow;
using runner::GameMode;
using runner::Key;

constexpr std::uint64_t SEED = 1850;

const std::vector<std::string> EXPECTED_LINES = {
#include "default_journey_lines.inc"
};

// Plays one journey by keys, taking the first open choice of every event, and gives
// its console lines. With `hazards` the game has the shipped weather and conditions
// tables under those rules.
std::vector<std::string> play_seeded_journey(std::uint64_t seed, std::optional<state::JourneyRules> hazards = {}) {
  const auto tables = hazards ? hazards::load_hazard_tables(wayfarrow::testing::shipped_trail_folder()) : nullptr;
  base::seed_random(seed);
  wayfarrow::testing::ConsoleCapture console;
  std::deque<std::function<void()>> workers;
  const auto run_workers = [&workers] {
    while (!workers.empty()) {
      auto task = std::move(workers.front());
      workers.pop_front();
      task();
    }
  };
  runner::ControllerServices services;
  const runner::Clock::time_point now{std::chrono::hours(1)};
  services.now = [now] { return now; };
  services.run_worker = [&workers](std::function<void()> task) { workers.push_back(std::move(task)); };
  {
    runner::GameController game(wayfarrow::testing::offline_gateway(), services);
    if (hazards) game.set_hazards(tables, *hazards, seed);
    run_workers();
    const auto press = [&](Key key) {
      game.frame_presented();
      game.handle_key(key);
      run_workers();
    };
    for (int presses = 0; game.mode() != GameMode::GAME_OVER && presses < 2000; ++presses) {
      press(Key::SPACE);
      if (game.mode() == GameMode::LOADING) {
        game.loading_step(now);
        run_workers();
      }
      if (game.mode() != GameMode::EVENT) continue;
      const auto& event = *game.current_event();
      // The deck's rest outcome now moves the calendar on by the day it costs, which the
      // trail before it did not; its own test covers it, and here the party pushes on.
      std::size_t pick = event.choices.size();
      for (std::size_t i = event.choices.size(); i-- > 0;) {
        if (event.choices[i].is_available(game.game_state()) && event.choices[i].id != "rest") pick = i;
      }
      game.resolve_choice(pick < event.choices.size() ? pick : 0);
      run_workers();
      game.outcome_step(now);
      press(Key::SPACE);
    }
    EXPECT_EQ(game.mode(), GameMode::GAME_OVER);
    game.shut_down();
    run_workers();
  }
  return console.lines();
}

TEST(DefaultJourney, EveryDayClosesWithItsDateAndWeather) {
  const std::vector<std::string> lines = play_seeded_journey(SEED);
  int days = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("--- Day ", 0) != 0) continue;
    const int day = std::stoi(lines[i].substr(8));
    const auto food = std::find_if(lines.begin() + static_cast<std::ptrdiff_t>(i), lines.end(),
                                   [](const std::string& l) { return l.rfind("Food: ", 0) == 0; });
    ASSERT_NE(food, lines.end());
    ASSERT_NE(food + 1, lines.end());
    EXPECT_EQ(*(food + 1), "Date: " + state::format_date(state::add_days(state::DEFAULT_DEPARTURE, day - 1)) +
                               " (clear)");
    ++days;
  }
  EXPECT_GT(days, 30);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Date: ", 0) == 0; }),
            days);
}

TEST(DefaultJourney, SteadyPaceOnFillingRationsPrintsTheTravelDayAsItWas) {
  std::vector<std::string> lines = play_seeded_journey(SEED);
  // The date closes each day now. Up to the first death the journey is the one it was;
  // from then on the dead stay dead (no random gain reaches them, their skills no longer
  // count), which the trail before did not hold to, so the draws part ways there.
  std::erase_if(lines, [](const std::string& line) { return line.rfind("Date: ", 0) == 0; });
  ASSERT_FALSE(EXPECTED_LINES.empty());
  const auto first_death =
      std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("[Party] ", 0) == 0; });
  ASSERT_NE(first_death, lines.end());
  EXPECT_EQ(*first_death, "[Party] Mary has died.");
  const auto compared = static_cast<std::size_t>(first_death - lines.begin());
  ASSERT_GE(EXPECTED_LINES.size(), compared);
  EXPECT_GT(compared, 600u);
  for (std::size_t i = 0; i < compared; ++i) {
    ASSERT_EQ(lines[i], EXPECTED_LINES[i]) << "first difference at line " << i + 1;
  }
}

TEST(DefaultJourney, WeatherHeldClearAndConditionsOffPlayTheJourneyAsBefore) {
  const std::vector<std::string> plain = play_seeded_journey(SEED);
  EXPECT_EQ(play_seeded_journey(SEED, state::JourneyRules{false, false}), plain);
  // With them on, the same seed meets other skies and the journey goes otherwise.
  const std::vector<std::string> hazardous = play_seeded_journey(SEED, state::JourneyRules{true, true});
  EXPECT_NE(hazardous, plain);
  EXPECT_TRUE(std::any_of(hazardous.begin(), hazardous.end(), [](const std::string& l) {
    return l.rfind("Date: ", 0) == 0 && l.find("(clear)") == std::string::npos;
  }));
}

}  // namespace
