/*
 * Draws the screens shown while the game waits; the loading screen is the wait screen with a fixed
 * title and hint. A LoadingFrame computed from the elapsed seconds supplies the working line, the
 * wagons, the elapsed text and the wheel spokes.
 */
#include "game/ui/screens/loading_screen.hpp"

#include "game/ui/key_hints.hpp"
#include "game/ui/layout/loading_animation.hpp"
#include "game/ui/pixel_icons.hpp"
#include "game/ui/primitives.hpp"

namespace wayfarrow::ui {

void render_loading_screen(GameUI& ui, double elapsed_seconds) {
  render_wait_screen(ui, elapsed_seconds,
                     WaitScreenText{"\U0001F3B2 Generating Event...", LOADING_HINT, true});
}

void render_wait_screen(GameUI& ui, double elapsed_seconds, const WaitScreenText& text) {
  SDL_Renderer* renderer = ui.renderer();
  if (renderer == nullptr) return;
  const int width = ui.width();
  const int height = ui.height();
  const int centre_x = width / 2;
  const LoadingFrame frame = loading_frame(elapsed_seconds, width);

  const Rect lower_half{0, height / 2, width, height / 2};
  // The lower half is left out of the blue fill and painted orange next, so the two fills never
  // overlap.
  fill_except(renderer, DARK_BLUE, {lower_half, Rect{centre_x - 350, 150, 700, 120}});
  fill_rect(renderer, ORANGE, lower_half);

  ui.draw_panel(centre_x - 350, 150, 700, 120, DARK_BROWN, BRIGHT_YELLOW, true);
  ui.draw_text(text.title, FontRole::TITLE, BRIGHT_YELLOW, centre_x, 180, TextAnchor::CENTER);
  // The working line and the wagons are drawn only when the caller asks for them; the loading
  // screen always does.
  if (text.working_line_and_wagons) {
    ui.draw_text(frame.working_line, FontRole::HEADING, OFF_WHITE, centre_x, 235, TextAnchor::CENTER);
    for (const LoadingWagon& wagon : frame.wagons) {
      if (wagon.visible) draw_pixel_icon(ui, PixelIcon::WAGON, wagon.x, 350, 48);
    }
  }

  ui.draw_text(frame.elapsed_text, FontRole::BODY, LOADING_HINT_COLOUR, centre_x, 450, TextAnchor::CENTER);

  const Point hub{centre_x, 550};
  draw_ring(renderer, DARK_BROWN, hub, WHEEL_RADIUS, 6);
  for (const Point& end : frame.spoke_ends) {
    // Each spoke end is an offset from the hub, so it is added to the hub's position.
    draw_line(renderer, TAN, hub, Point{hub.x + end.x, hub.y + end.y}, 4);
  }
  // The hub is drawn after the spokes so it covers their inner ends.
  fill_circle(renderer, DARK_BROWN, hub, 12);
  fill_circle(renderer, GOLD, hub, 8);

  draw_hint_line(ui, wait_hint_line(width, text.hint));
}

}  // namespace wayfarrow::ui
