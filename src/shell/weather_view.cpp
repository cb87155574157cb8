/*
 * Draws the weather on the travel screen: an icon and its word placed from travel_layout, and, for
 * any weather but clear, marks from weather_overlay filled over the asked-for bands of the video
 * area. Both functions work the layout out again from the UI's current size on each call, so they
 * follow a resized window.
 */
#include "shell/weather_view.hpp"

#include "core/layout/pixel_icon_shapes.hpp"
#include "core/layout/screen_layout.hpp"
#include "core/layout/weather_overlay.hpp"
#include "shell/pixel_icons.hpp"
#include "shell/primitives.hpp"

namespace wayfarrow::ui {

namespace {

// Each of the four weather types has its own icon; the return after the switch catches a value
// outside them and falls back to the sun.
PixelIcon weather_icon(state::WeatherType weather) {
  switch (weather) {
    case state::WeatherType::CLEAR: return PixelIcon::SUN;
    case state::WeatherType::RAIN: return PixelIcon::RAIN;
    case state::WeatherType::STORM: return PixelIcon::STORM;
    case state::WeatherType::SNOW: return PixelIcon::SNOW;
  }
  return PixelIcon::SUN;
}

// The label's place: 108 pixels in from the video panel's right edge, clear of the title.
constexpr int LABEL_INSET = 108;
constexpr int ICON_SIZE = 24;

}  // namespace

// The icon's top is half its size above the title's centre line: a title centred at y 40 puts it
// at 28. The word starts 8 pixels right of the icon and 2 pixels lower.
void draw_weather_label(GameUI& ui, state::WeatherType weather) {
  const TravelLayout layout = travel_layout(ui.width(), ui.height());
  const int x = layout.video_panel.x + layout.video_panel.w - LABEL_INSET;
  const int y = layout.title_centre.y - ICON_SIZE / 2;
  draw_pixel_icon(ui, weather_icon(weather), x, y, ICON_SIZE);
  ui.draw_text(weather_word(weather), FontRole::SMALL, OFF_WHITE, x + ICON_SIZE + 8, y + 2);
}

void draw_weather_over(GameUI& ui, const state::GameState& s, const std::vector<Rect>& bands) {
  SDL_Renderer* renderer = ui.renderer();
  // Nothing is drawn when there is no renderer, when the sky is clear, or when no band was asked
  // for.
  if (renderer == nullptr || s.weather == state::WeatherType::CLEAR || bands.empty()) return;
  const Rect area = travel_layout(ui.width(), ui.height()).video_area;
  // The overlay is rebuilt on each call from the weather, the whole video area and the day.
  const WeatherOverlay overlay = weather_overlay(s.weather, area, s.day);
  for (const Rect& band : bands) {
    const std::vector<Rect> marks = marks_in(overlay, band);
    // A band that holds no marks makes no fill call.
    if (marks.empty()) continue;
    std::vector<SDL_Rect> rects;
    rects.reserve(marks.size());
    for (const Rect& m : marks) rects.push_back(SDL_Rect{m.x, m.y, m.w, m.h});
    // The colour is set before each band's fill, at full alpha.
    SDL_SetRenderDrawColor(renderer, overlay.colour.r, overlay.colour.g, overlay.colour.b, 255);
    SDL_RenderFillRects(renderer, rects.data(), static_cast<int>(rects.size()));
  }
}

}  // namespace wayfarrow::ui
