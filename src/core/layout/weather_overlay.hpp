#pragma once
// The rain and snow drawn over the travel view: small rectangles scattered over the
// view's area, streaks for rain (more of them in a storm) and flakes for snow, none in
// clear weather. The scatter follows the day, so a day's picture stays put from frame
// to frame and a band of the view redrawn alone matches the rest. Pure arithmetic, so
// the pattern is tested without a window; the shell draws it in one call per band.

#include <cstdint>
#include <vector>

#include "core/layout/geometry.hpp"
#include "core/layout/palette.hpp"
#include "core/state/weather.hpp"

namespace wayfarrow::ui {

struct WeatherOverlay {
  Rgba colour;
  std::vector<Rect> marks;  // all inside the area
};

inline constexpr int RAIN_STREAKS = 140;
inline constexpr int STORM_STREAKS = 260;
inline constexpr int SNOW_FLAKES = 180;

// The marks over `area` on day `day` in `weather`; none when clear.
WeatherOverlay weather_overlay(state::WeatherType weather, Rect area, std::int64_t day);

// The marks of `overlay` that reach into `band`, cut to it.
std::vector<Rect> marks_in(const WeatherOverlay& overlay, Rect band);

// The weather as the travel screen names it: "Clear", "Rain", "Storm", "Snow".
const char* weather_word(state::WeatherType weather);

}  // namespace wayfarrow::ui
