/*
 * Builds the game-over record texts. The score comes from the records' kept score, or else from
 * scoring game_state. When records are given, it adds numbered best-journey rows with this
 * journey's row marked, grave rows with the edited one showing the typed text and a cursor, the
 * epitaph key help and the diary note. Without records, only the score lines, the total and a note
 * are filled.
 */
#include "core/layout/game_over_records.hpp"

#include "core/journey/epitaph.hpp"
#include "core/journey/score.hpp"

namespace wayfarrow::ui {

GameOverRecords game_over_records(const state::GameState& game_state, const journey::JourneyRecords* records) {
  GameOverRecords out;
  const journey::JourneyScore score =
      records && records->score() ? *records->score() : journey::score_journey(game_state);
  for (const auto& part : score.parts) out.score_lines.push_back({part.label, journey::format_points(part.points)});
  // The singular is used only for exactly 1, so 0 reads "0 points".
  out.total_line = "Total: " + journey::format_points(score.total) + (score.total == 1 ? " point" : " points");
  if (!records) {
    out.best_note = "No journeys kept.";
    out.graves_help = "";
    return out;
  }

  const auto& best = records->best();
  for (std::size_t i = 0; i < best.size(); ++i) {
    BestRowText row;
    row.this_journey = records->best_row() == i;
    row.text = std::to_string(i + 1) + ".  " + journey::best_journey_row(best[i]) +
               (best[i].victory ? "  Oregon" : "  on the trail");
    if (row.this_journey) row.text = "\u25B6 " + row.text + "  \u2190 this journey";
    out.best_rows.push_back(std::move(row));
  }
  if (best.empty()) {
    out.best_note = "No journeys kept yet.";
  } else if (records->score() && !records->best_row()) {
    out.best_note = "This journey did not make the ten.";
  }

  const auto& graves = records->journey_graves();
  for (std::size_t i = 0; i < graves.size(); ++i) {
    GraveRowText row;
    row.selected = i == records->grave_row();
    row.typing = row.selected && records->typing();
    journey::Grave shown = graves[i];
    // The stored epitaph is cleared so that the typed text takes its place in the shown words
    // instead of following it.
    if (row.typing) shown.epitaph.clear();
    row.text = journey::grave_words(shown);
    if (row.typing) row.text += " " + records->typed() + "_";
    out.grave_rows.push_back(std::move(row));
  }
  if (graves.empty()) {
    out.graves_help = "";
  } else if (records->typing()) {
    // Counts the printable characters of the typed text, or 0 when printable_length gives nothing.
    const std::size_t typed = journey::printable_length(records->typed()).value_or(0);
    out.graves_help = "Typing: " + std::to_string(typed) + "/" + std::to_string(journey::MAX_EPITAPH_CHARS) +
                      "  \u2022  [ENTER] Done  \u2022  [ESC] Keep the offered words";
  } else {
    out.graves_help = "[E] or click a grave: write its epitaph  \u2022  [UP/DOWN] Choose";
  }
  out.diary_note = records->diary_note();
  return out;
}

}  // namespace wayfarrow::ui
