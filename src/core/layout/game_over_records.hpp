#pragma once
// What the game-over screen says of the journey's records: the score's parts with their
// points and the total, the best ten journeys with this journey's row marked (by a
// pointer and words, not by colour alone), the graves the journey left with their
// epitaphs (the one being typed with a cursor), the help on the epitaph keys, and the
// diary's note. Pure.

#include <optional>
#include <string>
#include <vector>

#include "core/journey/journey_records.hpp"
#include "core/state/game_state.hpp"

namespace wayfarrow::ui {

struct ScoreLine {
  std::string label;
  std::string points;
};

struct BestRowText {
  std::string text;  // "1.  4,210  Sep 2, 1850  3/4 lived  128 days"
  bool this_journey = false;
};

struct GraveRowText {
  std::string text;  // "Tom, died of cholera, June 9. Rest easy."
  bool selected = false;
  bool typing = false;
};

struct GameOverRecords {
  std::vector<ScoreLine> score_lines;
  std::string total_line;  // "Total: 4,210 points"
  std::vector<BestRowText> best_rows;
  // Said under the list when this journey did not make it, or the list is empty.
  std::string best_note;
  std::vector<GraveRowText> grave_rows;
  std::string graves_help;
  std::string diary_note;
};

// The texts for `records`; without records (or before the end) the score of `game_state`
// and empty lists.
GameOverRecords game_over_records(const state::GameState& game_state, const journey::JourneyRecords* records);

}  // namespace wayfarrow::ui
