/*
 * Paints the outcome window from resolution_layout: a grey backdrop around three panels, a title,
 * a parchment with corner marks holding the outcome text fitted inside it, and a blue hint panel.
 */
#include "shell/screens/resolution_screen.hpp"

#include "core/layout/resolution_layout.hpp"
#include "shell/key_hints.hpp"
#include "shell/primitives.hpp"

namespace wayfarrow::ui {

void render_resolution_screen(GameUI& ui, std::string_view resolution_text) {
  SDL_Renderer* renderer = ui.renderer();
  if (renderer == nullptr) return;
  const int width = ui.width();
  const ResolutionLayout l = resolution_layout(width);

  fill_except(renderer, DARK_GRAY, {l.title_panel, l.parchment, l.hint_panel});
  const Rect title = l.title_panel;
  ui.draw_panel(title.x, title.y, title.w, title.h, DARK_BROWN, GOLD, true);
  ui.draw_text("*** OUTCOME ***", FontRole::TITLE, BRIGHT_YELLOW, l.title_centre.x, l.title_centre.y,
               TextAnchor::CENTER);

  const Rect parchment = l.parchment;
  ui.draw_panel(parchment.x, parchment.y, parchment.w, parchment.h, TAN, DARK_BROWN, true);
  // The corners are drawn after the parchment panel so the panel's fill does not cover them.
  for (const Rect& corner : l.corners) fill_rect(renderer, DARK_BROWN, corner);
  {
    // The text keeps to the panel's inside: as many lines as fit above its bottom
    // border (seventeen), the last one ending with "…" when the text needs more.
    const Rect room = l.text_room;
    const ClipScope clip(renderer, room);
    // Counts the lines that fit between the text origin and the bottom of the room; the integer
    // division drops any part line, so the last line drawn never runs under the border.
    const int lines = (room.y + room.h - l.text_origin.y) / ui.line_height(FontRole::BODY);
    ui.draw_text_fitted(resolution_text, FontRole::BODY, DARK_BROWN, l.text_origin.x, l.text_origin.y,
                        TextAnchor::TOP_LEFT, l.text_width, lines);
  }

  const Rect hint = l.hint_panel;
  ui.draw_panel(hint.x, hint.y, hint.w, hint.h, DARK_BLUE, BRIGHT_YELLOW, true);
  draw_hint_line(ui, resolution_hint_line(width));
}

}  // namespace wayfarrow::ui
