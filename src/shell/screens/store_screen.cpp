/*
 * Paints the store from a model and store_layout. It fills a camp backdrop around the rows and
 * summary panels and sets the column headings at the first row's columns. It draws one row per
 * good, highlighting the selected one, then the money and weight lines, which turn red on a
 * shortfall or an overload, a weight bar and the store's message. Rows are drawn only as far as
 * both the model and the layout reach.
 */
#include "shell/screens/store_screen.hpp"

#include <algorithm>

#include "shell/key_hints.hpp"
#include "shell/primitives.hpp"

namespace wayfarrow::ui {

namespace {

void draw_arrow(GameUI& ui, Rect box, Rgba colour, std::string_view glyph) {
  draw_rect_outline(ui.renderer(), colour, box, 2);
  ui.draw_text(glyph, FontRole::BODY, colour, box.x + box.w / 2, box.y + box.h / 2, TextAnchor::CENTER);
}

// The weight after the order on a bar from 0 to STORE_BAR_POUNDS, with the overload
// line marked.
void draw_weight_bar(GameUI& ui, Rect bar, long long weight, bool overloaded) {
  SDL_Renderer* renderer = ui.renderer();
  draw_rect_outline(renderer, BLACK, bar, 2);
  // The clamp makes a negative weight draw an empty bar and a weight over the scale draw a full
  // one, instead of a fill that spills past the bar.
  const long long shown = std::clamp<long long>(weight, 0, STORE_BAR_POUNDS);
  // The inner width is bar.w - 4 because the outline takes 2 pixels on each side; multiplying
  // before dividing, in long long, keeps the fraction, so for example a 404-wide bar at half of
  // STORE_BAR_POUNDS fills 200 pixels.
  const int fill_width = static_cast<int>((bar.w - 4) * shown / STORE_BAR_POUNDS);
  if (fill_width > 0) {
    fill_rect(renderer, overloaded ? DARK_RED : DARK_GREEN, Rect{bar.x + 2, bar.y + 2, fill_width, bar.h - 4});
  }
  // The overload mark uses the same inner scale and reaches a few pixels above and below the bar,
  // so it still shows over a full fill.
  const int line_x = bar.x + 2 + static_cast<int>((bar.w - 4) * STORE_OVERLOAD_LINE_LB / STORE_BAR_POUNDS);
  draw_line(renderer, BLACK, Point{line_x, bar.y - 6}, Point{line_x, bar.y + bar.h + 5}, 3);
}

}  // namespace

void render_store_screen(GameUI& ui, const StoreScreenModel& model) {
  SDL_Renderer* renderer = ui.renderer();
  if (renderer == nullptr) return;
  const StoreLayout l = store_layout(ui.width(), ui.height(), model.rows.size());

  fill_except(renderer, CAMP_GROUND, {l.rows_panel, l.summary_panel});
  ui.draw_text(model.title, FontRole::TITLE, CAMP_TITLE, l.title_centre.x, l.title_centre.y, TextAnchor::CENTER);
  ui.draw_text(model.date_line, FontRole::BODY, CAMP_TITLE, l.date_centre.x, l.date_centre.y, TextAnchor::CENTER);

  ui.draw_panel(l.rows_panel.x, l.rows_panel.y, l.rows_panel.w, l.rows_panel.h, CAMP_PANEL, GOLD, true);
  // The headings take the first row's columns, so when no rows are laid out no headings are drawn.
  if (!l.rows.empty()) {
    const StoreRowLayout& first = l.rows.front();
    ui.draw_text("Goods", FontRole::SMALL, CAMP_TEXT, first.name.x, l.header_y);
    ui.draw_text("Price", FontRole::SMALL, CAMP_TEXT, first.price.x, l.header_y);
    if (model.buys) ui.draw_text("Pays", FontRole::SMALL, CAMP_TEXT, first.pays.x, l.header_y);
    ui.draw_text("In the wagon", FontRole::SMALL, CAMP_TEXT, first.held.x, l.header_y);
    // The amount heading is centred like the amounts below it, so its y is moved down to the
    // middle of a small line.
    const int heading_centre_y = l.header_y + ui.line_height(FontRole::SMALL) / 2;
    ui.draw_text(model.buys ? "To buy or sell" : "To buy", FontRole::SMALL, CAMP_TEXT, first.amount_centre.x,
                 heading_centre_y, TextAnchor::CENTER);
    ui.draw_text("Sum", FontRole::SMALL, CAMP_TEXT, first.sum_right.x, l.header_y, TextAnchor::TOP_RIGHT);
  }
  // Bounded by both sizes, so any model rows beyond the rows the layout placed are not drawn.
  for (std::size_t i = 0; i < model.rows.size() && i < l.rows.size(); ++i) {
    const StoreRowView& row = model.rows[i];
    const StoreRowLayout& r = l.rows[i];
    const bool selected = i == model.selected;
    if (selected) ui.draw_panel(r.box.x, r.box.y, r.box.w, r.box.h, CAMP_SELECTED_FILL, GOLD, false);
    const Rgba text = selected ? CAMP_SELECTED_LABEL : CAMP_TEXT;
    const Rgba value = selected ? CAMP_SELECTED_VALUE : CAMP_TEXT;
    ui.draw_text(row.name, FontRole::BODY, text, r.name.x, r.name.y);
    ui.draw_text(row.price, FontRole::BODY, text, r.price.x, r.price.y);
    if (model.buys) ui.draw_text(row.pays, FontRole::BODY, text, r.pays.x, r.pays.y);
    ui.draw_text(row.held, FontRole::BODY, text, r.held.x, r.held.y);
    ui.draw_text(row.amount, FontRole::BODY, value, r.amount_centre.x, r.amount_centre.y, TextAnchor::CENTER);
    draw_arrow(ui, r.left_arrow, text, "<");
    draw_arrow(ui, r.right_arrow, text, ">");
    if (!row.sum.empty()) {
      // The text is lifted by half a line so that its middle, not its top, sits at sum_right.y,
      // level with the centred amount.
      ui.draw_text(row.sum, FontRole::BODY, value, r.sum_right.x, r.sum_right.y - ui.line_height(FontRole::BODY) / 2,
                   TextAnchor::TOP_RIGHT);
    }
  }

  ui.draw_panel(l.summary_panel.x, l.summary_panel.y, l.summary_panel.w, l.summary_panel.h, CAMP_PANEL, GOLD, true);
  ui.draw_text(model.money_line, FontRole::BODY, model.short_of_money ? DARK_RED : CAMP_TEXT, l.money_line.x,
               l.money_line.y);
  ui.draw_text(model.weight_line, FontRole::BODY, model.overloaded ? DARK_RED : CAMP_TEXT, l.weight_line.x,
               l.weight_line.y);
  draw_weight_bar(ui, l.weight_bar, model.weight_after, model.overloaded);

  if (!model.message.empty()) {
    // The message is cut to one line no wider than the rows panel.
    ui.draw_text_fitted(model.message, FontRole::BODY, CAMP_TITLE, l.message_centre.x, l.message_centre.y,
                        TextAnchor::CENTER, l.rows_panel.w, 1);
  }
  draw_hint_line(ui, store_hint_line(l.hint_centre));
}

}  // namespace wayfarrow::ui
