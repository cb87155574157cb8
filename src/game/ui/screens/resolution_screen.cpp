/*
 * Draws the outcome screen in one pass: a dark grey backdrop around three panels, the gold-edged
 * title panel, the tan text panel with a brown square in each corner, and the blue panel holding
 * the key hint line.
 */
#include "game/ui/screens/resolution_screen.hpp"

#include "game/ui/key_hints.hpp"
#include "game/ui/primitives.hpp"

namespace wayfarrow::ui {

void render_resolution_screen(GameUI& ui, std::string_view resolution_text) {
  SDL_Renderer* renderer = ui.renderer();
  // Without a renderer nothing is drawn at all.
  if (renderer == nullptr) return;
  const int width = ui.width();
  const int centre_x = width / 2;

  fill_except(renderer, DARK_GRAY,
              {Rect{centre_x - 300, 30, 600, 90}, Rect{80, 150, width - 160, 450}, Rect{centre_x - 250, 650, 500, 70}});
  ui.draw_panel(centre_x - 300, 30, 600, 90, DARK_BROWN, GOLD, true);
  ui.draw_text("*** OUTCOME ***", FontRole::TITLE, BRIGHT_YELLOW, centre_x, 75, TextAnchor::CENTER);

  ui.draw_panel(80, 150, width - 160, 450, TAN, DARK_BROWN, true);
  for (const Point corner : {Point{90, 160}, Point{width - 110, 160}, Point{90, 580}, Point{width - 110, 580}}) {
    fill_rect(renderer, DARK_BROWN, Rect{corner.x, corner.y, 20, 20});
  }
  {
    // The text keeps to the panel's inside: as many lines as fit above its bottom
    // border (seventeen), the last one ending with "…" when the text needs more.
    constexpr int BORDER = 6;
    constexpr int TEXT_TOP = 200;
    // The panel's rectangle shrunk by its border on every side, so the clip keeps the text off the
    // border.
    const Rect room{80 + BORDER, 150 + BORDER, width - 160 - 2 * BORDER, 450 - 2 * BORDER};
    const ClipScope clip(renderer, room);
    // The room's bottom is 150 + 6 + 438 = 594; with a body line height of 23 that gives (594 -
    // 200) / 23 = 17 lines.
    const int lines = (room.y + room.h - TEXT_TOP) / ui.line_height(FontRole::BODY);
    // Starting at x = 120 with width - 240 leaves 40 pixels between the text and each side of the
    // panel.
    ui.draw_text_fitted(resolution_text, FontRole::BODY, DARK_BROWN, 120, TEXT_TOP, TextAnchor::TOP_LEFT,
                        width - 240, lines);
  }

  ui.draw_panel(centre_x - 250, 650, 500, 70, DARK_BLUE, BRIGHT_YELLOW, true);
  draw_hint_line(ui, resolution_hint_line(width));
}

}  // namespace wayfarrow::ui
