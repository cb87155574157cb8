#include "shell/screens/game_over_screen.hpp"

#include "core/layout/game_over_layout.hpp"
#include "core/layout/game_over_summary.hpp"
#include "shell/key_hints.hpp"
#include "shell/primitives.hpp"

namespace wayfarrow::ui {

void render_game_over_screen(GameUI& ui, const state::GameState& game_state) {
  SDL_Renderer* renderer = ui.renderer();
  if (renderer == nullptr) return;
  const GameOverLayout l = game_over_layout(ui.width());
  const GameOverSummary summary = game_over_summary(game_state);

  fill_except(renderer, summary.background, {l.banner, l.statistics_panel, l.hint_panel});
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
  ui.draw_text(summary.survivors_line, FontRole::BODY, summary.survivors_colour, survivors.x, survivors.y);

  ui.draw_panel(l.hint_panel.x, l.hint_panel.y, l.hint_panel.w, l.hint_panel.h, BLACK, GOLD, true);
  draw_hint_line(ui, game_over_hint_line(ui.width()));
}

}  // namespace wayfarrow::ui
