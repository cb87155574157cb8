/*
 * Paints the inventory window in one pass: a dark backdrop, a title panel, a resources panel
 * showing the state's supplies and money, and a special-items panel whose lines and places come
 * from inventory_listing. Nothing is kept between calls, so each call draws the whole window.
 */
#include "shell/screens/inventory_screen.hpp"

#include <string>

#include "core/layout/inventory_listing.hpp"
#include "shell/key_hints.hpp"
#include "shell/pixel_icons.hpp"
#include "shell/primitives.hpp"

namespace wayfarrow::ui {

void render_inventory_screen(GameUI& ui, const state::GameState& game_state,
                             const state::ItemCatalog& item_catalog) {
  SDL_Renderer* renderer = ui.renderer();
  if (renderer == nullptr) return;
  const int width = ui.width();
  const int centre_x = width / 2;
  const state::GameState& s = game_state;

  // These rectangles repeat the three draw_panel boxes below, so the backdrop is filled only
  // around the panels; changing a panel's box without changing it here leaves backdrop under or
  // beside that panel.
  fill_except(renderer, DARK_BROWN,
              {Rect{centre_x - 250, 20, 500, 80}, Rect{40, 120, width - 80, 180}, Rect{40, 320, width - 80, 400}});
  ui.draw_panel(centre_x - 250, 20, 500, 80, TAN, GOLD, true);
  ui.draw_text("\U0001F392 INVENTORY \U0001F392", FontRole::TITLE, DARK_BROWN, centre_x, 60, TextAnchor::CENTER);

  ui.draw_panel(40, 120, width - 80, 180, TAN, DARK_BROWN, true);
  ui.draw_text("Resources", FontRole::HEADING, DARK_BROWN, 70, 140);
  draw_pixel_icon_on(ui, PixelIcon::FOOD, 70, 190, 32, TAN);
  ui.draw_text("Food: " + std::to_string(s.food) + " lbs", FontRole::BODY, DARK_BROWN, 115, 195);
  draw_pixel_icon_on(ui, PixelIcon::WATER, 450, 190, 32, TAN);
  ui.draw_text("Water: " + std::to_string(s.water) + " gal", FontRole::BODY, DARK_BROWN, 495, 195);
  draw_pixel_icon_on(ui, PixelIcon::AMMO, 830, 190, 32, TAN);
  ui.draw_text("Ammo: " + std::to_string(s.ammo), FontRole::BODY, DARK_BROWN, 875, 195);
  draw_pixel_icon_on(ui, PixelIcon::WAGON, 70, 245, 32, TAN);
  ui.draw_text("Wagon: " + std::to_string(s.wagon_health) + "%", FontRole::BODY, DARK_BROWN, 115, 250);
  ui.draw_text("Money: $" + std::to_string(s.money), FontRole::BODY, DARK_ORANGE, 450, 250);

  ui.draw_panel(40, 320, width - 80, 400, TAN, DARK_BROWN, true);
  ui.draw_text("Special Items", FontRole::HEADING, DARK_BROWN, 70, 340);
  // Each line carries its own text and top-left place, so how the items are split into rows and
  // how many are listed are decided in inventory_listing, not here.
  const std::vector<InventoryLine> lines = inventory_listing(s.inventory, item_catalog);
  // With no lines the fallback text takes the first row's place, and the loop below then draws
  // nothing.
  if (lines.empty()) {
    ui.draw_text("No special items", FontRole::BODY, DARK_GRAY, 70, 390);
  }
  for (const InventoryLine& line : lines) {
    ui.draw_text(line.text, FontRole::BODY, DARK_BROWN, line.top_left.x, line.top_left.y);
  }

  draw_hint_line(ui, inventory_hint_line(width));
}

}  // namespace wayfarrow::ui
