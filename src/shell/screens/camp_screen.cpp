/*
 * Draws the camp screen from a CampScreenModel, at the places camp_layout gives for the window
 * size and the numbers of rows and party members. The background goes down first, around the two
 * panels. Then come the title and date, the rows panel with each row's label, value, arrows and
 * action hint, and the party panel with a name, bar and percentage for each member. The hint line
 * is drawn last. Both loops stop at the shorter of the model's list and the layout's, so a layout
 * with fewer slots drops the extra entries.
 */
#include "shell/screens/camp_screen.hpp"

#include <algorithm>
#include <string>

#include "shell/key_hints.hpp"
#include "shell/primitives.hpp"

namespace wayfarrow::ui {

namespace {

// A box with a 2-pixel outline and its glyph centred in it; callers pass the row's label colour,
// so the arrows follow the selection.
void draw_arrow(GameUI& ui, Rect box, Rgba colour, std::string_view glyph) {
  draw_rect_outline(ui.renderer(), colour, box, 2);
  ui.draw_text(glyph, FontRole::HEADING, colour, box.x + box.w / 2, box.y + box.h / 2, TextAnchor::CENTER);
}

}  // namespace

void render_camp_screen(GameUI& ui, const CampScreenModel& model) {
  SDL_Renderer* renderer = ui.renderer();
  if (renderer == nullptr) return;
  const CampLayout l = camp_layout(ui.width(), ui.height(), model.rows.size(), model.party.size());

  fill_except(renderer, CAMP_GROUND, {l.rows_panel, l.party_panel});
  ui.draw_text("CAMP", FontRole::TITLE, CAMP_TITLE, l.title_centre.x, l.title_centre.y, TextAnchor::CENTER);
  ui.draw_text(model.date_line, FontRole::HEADING, CAMP_TITLE, l.date_centre.x, l.date_centre.y, TextAnchor::CENTER);

  ui.draw_panel(l.rows_panel.x, l.rows_panel.y, l.rows_panel.w, l.rows_panel.h, CAMP_PANEL, GOLD, true);
  for (std::size_t i = 0; i < model.rows.size() && i < l.rows.size(); ++i) {
    const CampRowView& row = model.rows[i];
    const CampRowLayout& r = l.rows[i];
    // A selected index past the last row matches no row, so none is highlighted.
    const bool selected = i == model.selected;
    if (selected) ui.draw_panel(r.box.x, r.box.y, r.box.w, r.box.h, CAMP_SELECTED_FILL, GOLD, false);
    const Rgba label_colour = selected ? CAMP_SELECTED_LABEL : CAMP_TEXT;
    const Rgba value_colour = selected ? CAMP_SELECTED_VALUE : CAMP_TEXT;
    ui.draw_text(row.label, FontRole::HEADING, label_colour, r.label.x, r.label.y);
    ui.draw_text(row.value, FontRole::HEADING, value_colour, r.value_centre.x, r.value_centre.y, TextAnchor::CENTER);
    if (row.changeable) {
      draw_arrow(ui, r.left_arrow, label_colour, "<");
      draw_arrow(ui, r.right_arrow, label_colour, ">");
    }
    if (row.action) ui.draw_text("[ENTER]", FontRole::SMALL, label_colour, r.action_hint.x, r.action_hint.y);
  }

  ui.draw_panel(l.party_panel.x, l.party_panel.y, l.party_panel.w, l.party_panel.h, CAMP_PANEL, GOLD, true);
  ui.draw_text("Party Health", FontRole::HEADING, CAMP_TEXT, l.party_heading.x, l.party_heading.y);
  for (std::size_t i = 0; i < model.party.size() && i < l.member_rows.size(); ++i) {
    const CampMemberView& member = model.party[i];
    const Point at = l.member_rows[i];
    // Health outside 0 to 100 is shown clamped: 130 reads as 100% with a full bar.
    const int health = std::clamp(member.health, 0, 100);
    const Rgba colour = camp_health_colour(health);
    ui.draw_text(member.name, FontRole::BODY, CAMP_TEXT, at.x, at.y);
    const Rect bar{l.bar_x, at.y + 3, l.bar_width, 20};
    draw_rect_outline(renderer, BLACK, bar, 2);
    // The bar's inside is its width less the 2-pixel border on each side. For a 204-wide bar at 37
    // health, 200 * 37 / 100 = 74 pixels, rounded down; 0 health paints no fill.
    const int fill_width = (bar.w - 4) * health / 100;
    if (fill_width > 0) fill_rect(renderer, colour, Rect{bar.x + 2, bar.y + 2, fill_width, bar.h - 4});
    ui.draw_text(std::to_string(health) + "%", FontRole::BODY, colour, bar.x + bar.w + 15, at.y);
  }

  draw_hint_line(ui, camp_hint_line(l.hint_centre));
}

}  // namespace wayfarrow::ui
