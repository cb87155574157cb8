#pragma once
// What the game-over screen says and in which colours: victory on green with a gold
// banner, or defeat on dark grey with a red one, the message, and the journey's
// statistics. Survivors are the members above 0 health, shown green when more than two
// live, orange for one or two and red for none, in dark shades of those colours that
// read on the statistics' tan panel. The message is off-white on the dark defeat
// background and dark brown on the light victory green. Defeat reads as starvation
// whenever the food is gone, whatever ended the journey.

#include <string>

#include "core/layout/palette.hpp"
#include "core/state/game_state.hpp"

namespace wayfarrow::ui {

struct GameOverSummary {
  Rgba background;
  Rgba banner_fill;
  Rgba banner_border;  // also the title's colour
  std::string title;
  std::string message;
  Rgba message_colour;  // also the date line's
  // The date of arrival, or of the end on the trail.
  std::string date_line;
  std::string days_line;
  std::string miles_line;
  std::string survivors_line;
  Rgba survivors_colour;
};

GameOverSummary game_over_summary(const state::GameState& game_state);

}  // namespace wayfarrow::ui
