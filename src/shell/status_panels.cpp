/*
 * Draws the bottom row of status panels from the game state. draw_status_panels takes the three
 * panel rectangles from status_panels_layout for the given top, then draws Resources, Party Status
 * and Controls in that order. Each is a framed panel with text, pixel icons and shapes. The
 * variant changes only the water's unit and whether Controls gets its title and key hints, and the
 * state is never changed.
 */
#include "shell/status_panels.hpp"

#include <string>

#include "core/layout/camp_layout.hpp"
#include "core/layout/member_condition.hpp"
#include "core/layout/screen_layout.hpp"
#include "core/layout/status_levels.hpp"
#include "shell/key_hints.hpp"
#include "shell/pixel_icons.hpp"
#include "shell/primitives.hpp"

namespace wayfarrow::ui {

namespace {

// Where the pace and rations stand in the Party Status panel's title row, and where a
// member's condition is named, right of the health figure.
constexpr int PACE_TEXT_X = 700;
constexpr int RATIONS_TEXT_X = 900;
constexpr int CONDITION_TEXT_X = 935;

}  // namespace

namespace {

void draw_resources_panel(GameUI& ui, const state::GameState& s, Rect panel, StatusPanelsVariant variant) {
  SDL_Renderer* renderer = ui.renderer();
  const int top = panel.y;
  ui.draw_panel(panel.x, panel.y, panel.w, panel.h, DARK_GRAY, GOLD, true);
  ui.draw_text("Resources", FontRole::BODY, BRIGHT_YELLOW, 35, top + 10);

  int y = top + 50;
  draw_pixel_icon(ui, PixelIcon::FOOD, 35, y, 24);
  ui.draw_text("Food: " + std::to_string(s.food) + " lbs", FontRole::SMALL, OFF_WHITE, 68, y + 2);
  draw_pixel_icon(ui, PixelIcon::WATER, 260, y, 24);
  // Only the event screen adds the unit: "Water: 12 gal" there, "Water: 12" on the travel screen.
  const std::string water = "Water: " + std::to_string(s.water) + (variant == StatusPanelsVariant::EVENT ? " gal" : "");
  ui.draw_text(water, FontRole::SMALL, OFF_WHITE, 293, y + 2);

  y = top + 90;
  draw_pixel_icon(ui, PixelIcon::AMMO, 35, y, 24);
  ui.draw_text("Ammo: " + std::to_string(s.ammo), FontRole::SMALL, OFF_WHITE, 68, y + 2);
  // A drawn coin takes the place of an icon. A gold disc of radius 10 under a dark brown disc of
  // radius 8 leaves a 2-pixel gold ring, with "$" centred on it.
  const Point coin{272, y + 12};
  fill_circle(renderer, GOLD, coin, 10);
  fill_circle(renderer, DARK_BROWN, coin, 8);
  ui.draw_text("$", FontRole::TINY, GOLD, coin.x, coin.y, TextAnchor::CENTER);
  ui.draw_text(std::to_string(s.money), FontRole::SMALL, GOLD, 293, y + 2);

  y = top + 130;
  draw_pixel_icon(ui, PixelIcon::WAGON, 35, y - 4, 28);
  // The wagon's level picks both the text colour and a mark added after the percentage, so the
  // level does not rest on colour alone.
  const Rgba wagon_level = wagon_health_colour(s.wagon_health);
  ui.draw_text("Wagon: " + std::to_string(s.wagon_health) + "%" + std::string(level_mark(wagon_level)),
               FontRole::SMALL, level_text_colour(wagon_level), 68, y + 2);
}

void draw_party_panel(GameUI& ui, const state::GameState& s, Rect panel) {
  SDL_Renderer* renderer = ui.renderer();
  ui.draw_panel(panel.x, panel.y, panel.w, panel.h, DARK_GRAY, GOLD, true);
  ui.draw_text("Party Status", FontRole::BODY, BRIGHT_YELLOW, 525, panel.y + 10);
  // The camp's settings, on the title's row: what the party is asked to do and how it
  // is fed.
  ui.draw_text(pace_text(s.pace), FontRole::SMALL, OFF_WHITE, PACE_TEXT_X, panel.y + 14);
  ui.draw_text(rations_text(s.rations), FontRole::SMALL, OFF_WHITE, RATIONS_TEXT_X, panel.y + 14);
  int y = panel.y + 50;
  for (const state::PartyMember& member : s.party) {
    const Rgba colour = member_health_colour(member.health);
    draw_pixel_icon(ui, PixelIcon::HEART, 525, y, 20);
    ui.draw_text(member.name, FontRole::SMALL, OFF_WHITE, 555, y + 2);
    // The outline is 180 wide. The fill starts 2 pixels inside it, is 4 narrower than
    // health_fill_length, and is drawn only when that length is positive.
    draw_rect_outline(renderer, BLACK, Rect{685, y + 3, 180, 16}, 2);
    const int fill_length = health_fill_length(member.health);
    if (fill_length > 0) fill_rect(renderer, colour, Rect{687, y + 5, fill_length - 4, 12});
    ui.draw_text(std::to_string(member.health) + "%" + std::string(level_mark(colour)), FontRole::TINY,
                 level_text_colour(colour), 873, y + 4);
    // The condition in words, so that it never rests on a colour alone.
    if (const std::string condition = member_condition_text(member); !condition.empty()) {
      // A living member's condition is shown in light orange, a dead member's in off-white.
      ui.draw_text(condition, FontRole::SMALL, member.is_alive() ? LIGHT_ORANGE : OFF_WHITE, CONDITION_TEXT_X, y + 2);
    }
    // Rows are 35 pixels apart: the first sits at panel.y + 50, the third at panel.y + 120.
    y += 35;
    // Rows below the window have nothing to show.
    if (y > ui.height()) break;
  }
}

void draw_controls_panel(GameUI& ui, const StatusPanelsLayout& layout, StatusPanelsVariant variant) {
  const Rect panel = layout.controls;
  ui.draw_panel(panel.x, panel.y, panel.w, panel.h, BLACK, GOLD, true);
  if (variant == StatusPanelsVariant::EVENT) return;
  ui.draw_text("Controls", FontRole::BODY, BRIGHT_YELLOW, panel.x + panel.w / 2, panel.y + 18, TextAnchor::CENTER);
  draw_controls_hints(ui, layout);
}

}  // namespace

void draw_status_panels(GameUI& ui, const state::GameState& game_state, int top,
                        StatusPanelsVariant variant) {
  // The rectangles are worked out anew at each call from the window's current width and the given
  // top.
  const StatusPanelsLayout layout = status_panels_layout(ui.width(), top);
  draw_resources_panel(ui, game_state, layout.resources, variant);
  draw_party_panel(ui, game_state, layout.party);
  draw_controls_panel(ui, layout, variant);
}

}  // namespace wayfarrow::ui
