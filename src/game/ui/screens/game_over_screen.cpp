/*
 * Draws the end-of-run screen from a GameOverSummary built from the game state: a banner with the
 * title, the message, a statistics panel and a hint panel.
 */
#include "game/ui/screens/game_over_screen.hpp"

#include "game/ui/key_hints.hpp"
#include "game/ui/layout/game_over_summary.hpp"
#include "game/ui/primitives.hpp"

namespace wayfarrow::ui {

void render_game_over_screen(GameUI& ui, const state::GameState& game_state) {
  SDL_Renderer* renderer = ui.renderer();
  if (renderer == nullptr) return;
  const int centre_x = ui.width() / 2;
  const GameOverSummary summary = game_over_summary(game_state);

  // These three rectangles are the panels drawn below; moving a panel means changing both places,
  // or the background paints over it.
  fill_except(renderer, summary.background,
              {Rect{centre_x - 400, 100, 800, 120}, Rect{centre_x - 350, 340, 700, 280},
               Rect{centre_x - 300, 660, 600, 80}});
  ui.draw_panel(centre_x - 400, 100, 800, 120, summary.banner_fill, summary.banner_border, true);
  ui.draw_text(summary.title, FontRole::TITLE, summary.banner_border, centre_x, 160, TextAnchor::CENTER);
  ui.draw_text(summary.message, FontRole::HEADING, summary.message_colour, centre_x, 260, TextAnchor::CENTER);

  ui.draw_panel(centre_x - 350, 340, 700, 280, TAN, DARK_BROWN, true);
  ui.draw_text("\U0001F4CA JOURNEY STATISTICS", FontRole::HEADING, DARK_BROWN, centre_x, 365, TextAnchor::CENTER);
  const int x = centre_x - 200;
  ui.draw_text(summary.days_line, FontRole::BODY, DARK_BROWN, x, 420);
  ui.draw_text(summary.miles_line, FontRole::BODY, DARK_BROWN, x, 470);
  // The survivors line alone takes its colour from the summary.
  ui.draw_text(summary.survivors_line, FontRole::BODY, summary.survivors_colour, x, 520);

  ui.draw_panel(centre_x - 300, 660, 600, 80, BLACK, GOLD, true);
  draw_hint_line(ui, game_over_hint_line(ui.width()));
}

}  // namespace wayfarrow::ui
