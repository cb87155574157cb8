/*
 * Fills the game-over summary from the game state. Victory or defeat picks the background, banner
 * colours, title, message and message colour. In both cases the date line, the day and mile counts
 * and the survivors line follow. Survivors are the party members with health above zero, and their
 * number picks the colour of that line.
 */
#include "core/layout/game_over_summary.hpp"

#include <algorithm>

namespace wayfarrow::ui {

namespace {

Rgba survivors_colour(std::size_t survivors) {
  // Example: 3 survivors give green, 2 or 1 give orange, and 0 gives red.
  if (survivors > 2) return DARK_GREEN;
  if (survivors >= 1) return DARK_ORANGE;
  return DARK_RED;
}

}  // namespace

GameOverSummary game_over_summary(const state::GameState& game_state) {
  GameOverSummary summary;
  if (game_state.victory) {
    summary.background = PLAINS_GREEN;
    summary.banner_fill = DARK_BLUE;
    summary.banner_border = GOLD;
    summary.title = "\U0001F389 VICTORY! \U0001F389";
    summary.message = "You reached Oregon City after " + std::to_string(game_state.day) + " days!";
    summary.message_colour = DARK_BROWN;
  } else {
    summary.background = DARK_GRAY;
    summary.banner_fill = BLACK;
    summary.banner_border = BRIGHT_RED;
    summary.title = "\U0001F480 GAME OVER \U0001F480";
    summary.message = game_state.food <= 0 ? "Your party starved on the trail..."
                                           : "Your party did not survive the journey...";
    summary.message_colour = OFF_WHITE;
  }

  summary.date_line = (game_state.victory ? "Arrived on " : "The journey ended on ") +
                      state::format_date(game_state.date());
  const auto survivors = static_cast<std::size_t>(std::count_if(
      game_state.party.begin(), game_state.party.end(), [](const auto& m) { return m.health > 0; }));
  summary.days_line = "\U0001F4C5 Days Traveled: " + std::to_string(game_state.day);
  summary.miles_line = "\U0001F5FA\uFE0F  Miles Covered: " + std::to_string(game_state.miles_traveled);
  // The count is shown against the whole party size, dead members included, e.g. "2 / 5".
  summary.survivors_line = "\U0001F465 Survivors: " + std::to_string(survivors) + " / " +
                           std::to_string(game_state.party.size());
  summary.survivors_colour = survivors_colour(survivors);
  return summary;
}

}  // namespace wayfarrow::ui
