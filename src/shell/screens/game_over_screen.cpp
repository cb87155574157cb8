/*
 * Draws the game-over screen from three derived views: the layout from the window width, the
 * summary (title, message, lines and their colours) from the game state, and the record texts from
 * the state and the optional records. The background is painted around the five panels. Then come
 * the banner, the statistics, the score, the best journeys, the graves, the diary note, and the
 * hint panel with its line. Each list is cut to its row constant, so an over-long list never runs
 * past its panel.
 */
#include "shell/screens/game_over_screen.hpp"

#include <algorithm>

#include "core/layout/game_over_layout.hpp"
#include "core/layout/game_over_records.hpp"
#include "core/layout/game_over_summary.hpp"
#include "shell/key_hints.hpp"
#include "shell/primitives.hpp"

namespace wayfarrow::ui {

namespace {

void draw_score(GameUI& ui, const GameOverLayout& l, const GameOverRecords& texts) {
  ui.draw_text("\U0001F3C6 SCORE", FontRole::HEADING, DARK_BROWN, l.score_heading_centre.x, l.score_heading_centre.y,
               TextAnchor::CENTER);
  // Score lines past GAME_OVER_SCORE_ROWS are dropped; each row sits SCORE_STEP below the one
  // before.
  const std::size_t rows = std::min(texts.score_lines.size(), GAME_OVER_SCORE_ROWS);
  for (std::size_t i = 0; i < rows; ++i) {
    const int y = l.score_first_line.y + GameOverLayout::SCORE_STEP * static_cast<int>(i);
    ui.draw_text(texts.score_lines[i].label, FontRole::SMALL, DARK_BROWN, l.score_first_line.x, y);
    // The points are right-aligned on one edge, so figures of different widths line up.
    ui.draw_text(texts.score_lines[i].points, FontRole::SMALL, DARK_BROWN, l.score_points_right, y,
                 TextAnchor::TOP_RIGHT);
  }
  // A 2-pixel rule runs from the labels' left edge to the points' right edge, 6 pixels above the
  // total, and sets the total apart from its parts.
  fill_rect(ui.renderer(), DARK_BROWN, Rect{l.score_first_line.x, l.score_total_line.y - 6,
                                            l.score_points_right - l.score_first_line.x, 2});
  ui.draw_text(texts.total_line, FontRole::BODY, DARK_BROWN, l.score_total_line.x, l.score_total_line.y);
}

void draw_best(GameUI& ui, const GameOverLayout& l, const GameOverRecords& texts) {
  const Rect panel = l.best_panel;
  ui.draw_panel(panel.x, panel.y, panel.w, panel.h, TAN, DARK_BROWN, true);
  ui.draw_text("\U0001F4DC BEST TEN JOURNEYS", FontRole::HEADING, DARK_BROWN, l.best_heading_centre.x,
               l.best_heading_centre.y, TextAnchor::CENTER);
  const std::size_t rows = std::min(texts.best_rows.size(), GAME_OVER_BEST_ROWS);
  for (std::size_t i = 0; i < rows; ++i) {
    const Rect row = game_over_best_row(l, i);
    const BestRowText& text = texts.best_rows[i];
    // This journey's row: a dark band with light words, a pointer and "this journey".
    if (text.this_journey) fill_rect(ui.renderer(), DARK_BROWN, row);
    // This journey's row has light text on its dark band; the other rows have dark text.
    ui.draw_text(text.text, FontRole::SMALL, text.this_journey ? OFF_WHITE : DARK_BROWN, row.x + 10, row.y + 7);
  }
  if (!texts.best_note.empty()) {
    // The note takes the first free row slot: with three rows drawn it sits in slot 3, straight
    // below them.
    const Rect below = game_over_best_row(l, rows);
    ui.draw_text(texts.best_note, FontRole::SMALL, DARK_BROWN, below.x + 10, below.y + 7);
  }
}

void draw_graves(GameUI& ui, const GameOverLayout& l, const GameOverRecords& texts) {
  const Rect panel = l.graves_panel;
  ui.draw_panel(panel.x, panel.y, panel.w, panel.h, TAN, DARK_BROWN, true);
  ui.draw_text("\u271D GRAVES BY THE TRAIL", FontRole::BODY, DARK_BROWN, l.graves_heading.x, l.graves_heading.y);
  ui.draw_text(texts.graves_help, FontRole::TINY, DARK_BROWN, l.graves_help_right.x, l.graves_help_right.y,
               TextAnchor::TOP_RIGHT);
  // An empty list puts this line in the first grave slot; the loop below then draws nothing.
  if (texts.grave_rows.empty()) {
    const Rect row = game_over_grave_row(l, 0);
    ui.draw_text("No one was lost on the way.", FontRole::SMALL, DARK_BROWN, row.x + 10, row.y + 4);
  }
  const std::size_t rows = std::min(texts.grave_rows.size(), GAME_OVER_GRAVE_ROWS);
  for (std::size_t i = 0; i < rows; ++i) {
    const Rect row = game_over_grave_row(l, i);
    const GraveRowText& text = texts.grave_rows[i];
    // The row being typed gets a light fill and a border. That look wins over plain selection,
    // which has the border only.
    if (text.typing) {
      fill_rect(ui.renderer(), OFF_WHITE, row);
      draw_rect_outline(ui.renderer(), DARK_BROWN, row, 2);
    } else if (text.selected) {
      draw_rect_outline(ui.renderer(), DARK_BROWN, row, 2);
    }
    // Unselected rows get spaces in place of the pointer, so their text starts near where a
    // selected row's does.
    ui.draw_text((text.selected ? "\u25B6 " : "   ") + text.text, FontRole::SMALL, DARK_BROWN, row.x + 10, row.y + 4);
  }
}

}  // namespace

void render_game_over_screen(GameUI& ui, const state::GameState& game_state, const journey::JourneyRecords* records) {
  SDL_Renderer* renderer = ui.renderer();
  if (renderer == nullptr) return;
  const GameOverLayout l = game_over_layout(ui.width());
  const GameOverSummary summary = game_over_summary(game_state);
  const GameOverRecords texts = game_over_records(game_state, records);

  // The panels painted later are left out of the background fill.
  fill_except(renderer, summary.background,
              {l.banner, l.statistics_panel, l.best_panel, l.graves_panel, l.hint_panel});
  ui.draw_panel(l.banner.x, l.banner.y, l.banner.w, l.banner.h, summary.banner_fill, summary.banner_border, true);
  ui.draw_text(summary.title, FontRole::TITLE, summary.banner_border, l.title_centre.x, l.title_centre.y,
               TextAnchor::CENTER);
  ui.draw_text(summary.message, FontRole::HEADING, summary.message_colour, l.message_centre.x, l.message_centre.y,
               TextAnchor::CENTER);
  ui.draw_text(summary.date_line, FontRole::BODY, summary.message_colour, l.date_centre.x, l.date_centre.y,
               TextAnchor::CENTER);

  const Rect panel = l.statistics_panel;
  ui.draw_panel(panel.x, panel.y, panel.w, panel.h, TAN, DARK_BROWN, true);
  ui.draw_text("\U0001F4CA JOURNEY STATISTICS", FontRole::HEADING, DARK_BROWN, l.heading_centre.x, l.heading_centre.y,
               TextAnchor::CENTER);
  const auto& [days, miles, survivors] = l.stat_lines;
  ui.draw_text(summary.days_line, FontRole::BODY, DARK_BROWN, days.x, days.y);
  ui.draw_text(summary.miles_line, FontRole::BODY, DARK_BROWN, miles.x, miles.y);
  // Only the survivors line takes the summary's own colour for it.
  ui.draw_text(summary.survivors_line, FontRole::BODY, summary.survivors_colour, survivors.x, survivors.y);
  draw_score(ui, l, texts);
  draw_best(ui, l, texts);
  draw_graves(ui, l, texts);
  if (!texts.diary_note.empty()) {
    ui.draw_text(texts.diary_note, FontRole::SMALL, summary.message_colour, l.diary_note_centre.x,
                 l.diary_note_centre.y, TextAnchor::CENTER);
  }

  // The panel is painted before the hint line so the hints land on top of it.
  ui.draw_panel(l.hint_panel.x, l.hint_panel.y, l.hint_panel.w, l.hint_panel.h, BLACK, GOLD, true);
  draw_hint_line(ui, game_over_hint_line(ui.width()));
}

}  // namespace wayfarrow::ui
