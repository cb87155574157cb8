/*
 * Scatters weather marks over an area from a seed built from the day and the weather type, so the
 * same day and weather always give the same marks. Each weather case sets a colour, a mark count
 * and a mark size, and each mark then takes two draws, x first and y second, placed so that the
 * mark lies wholly inside the area. marks_in clips every mark to a band and drops those that miss
 * it, so one band can be redrawn on its own and still match the rest.
 */
#include "core/layout/weather_overlay.hpp"

#include <algorithm>

namespace wayfarrow::ui {

namespace {

// A small generator of its own (splitmix64): the picture must not draw from the game's.
std::uint64_t next(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// Gives a value from 0 up to bound - 1, or 0 when bound is not positive.
int below(std::uint64_t& state, int bound) { return bound <= 0 ? 0 : static_cast<int>(next(state) % static_cast<std::uint64_t>(bound)); }

}  // namespace

WeatherOverlay weather_overlay(state::WeatherType weather, Rect area, std::int64_t day) {
  WeatherOverlay overlay;
  int count = 0;
  Size mark{1, 1};
  switch (weather) {
    case state::WeatherType::CLEAR: return overlay;
    case state::WeatherType::RAIN:
      overlay.colour = Rgba{170, 190, 215};
      count = RAIN_STREAKS;
      mark = {1, 12};
      break;
    case state::WeatherType::STORM:
      overlay.colour = Rgba{150, 170, 200};
      count = STORM_STREAKS;
      mark = {2, 16};
      break;
    case state::WeatherType::SNOW:
      overlay.colour = Rgba{245, 245, 250};
      count = SNOW_FLAKES;
      mark = {3, 3};
      break;
  }
  // An area too small for a single mark gets no marks, though the colour is still set.
  if (area.w < mark.w || area.h < mark.h) return overlay;
  // The weather's value goes into the seed, so rain and snow on the same day scatter differently.
  std::uint64_t seed = static_cast<std::uint64_t>(day) * 0x2545F4914F6CDD1DULL + std::uint64_t{static_cast<unsigned>(weather)};
  overlay.marks.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    // With area.w equal to mark.w the bound is 1 and every x is area.x; changing the number or
    // order of draws moves every mark on every day.
    const int x = area.x + below(seed, area.w - mark.w + 1);
    const int y = area.y + below(seed, area.h - mark.h + 1);
    overlay.marks.push_back(Rect{x, y, mark.w, mark.h});
  }
  return overlay;
}

std::vector<Rect> marks_in(const WeatherOverlay& overlay, Rect band) {
  std::vector<Rect> cut;
  for (const Rect& m : overlay.marks) {
    const int left = std::max(m.x, band.x);
    const int top = std::max(m.y, band.y);
    const int right = std::min(m.x + m.w, band.x + band.w);
    const int bottom = std::min(m.y + m.h, band.y + band.h);
    // Example: mark {5,5,1,12} in band {0,10,100,50} gives top 10 and bottom 17, so the cut is
    // {5,10,1,7}.
    if (right > left && bottom > top) cut.push_back(Rect{left, top, right - left, bottom - top});
  }
  return cut;
}

const char* weather_word(state::WeatherType weather) {
  switch (weather) {
    case state::WeatherType::CLEAR: return "Clear";
    case state::WeatherType::RAIN: return "Rain";
    case state::WeatherType::STORM: return "Storm";
    case state::WeatherType::SNOW: return "Snow";
  }
  // Reached only by a value outside the four named ones.
  return "Clear";
}

}  // namespace wayfarrow::ui
