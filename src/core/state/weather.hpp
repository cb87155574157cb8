#pragma once
// The day's weather on the trail, drawn each day by month and stretch when the
// journey's rules have weather on (clear otherwise).

#include <string_view>

namespace wayfarrow::state {

enum class WeatherType { CLEAR, RAIN, STORM, SNOW };

inline constexpr int WEATHER_COUNT = 4;

constexpr std::string_view to_string(WeatherType weather) {
  switch (weather) {
    case WeatherType::CLEAR: return "clear";
    case WeatherType::RAIN: return "rain";
    case WeatherType::STORM: return "storm";
    case WeatherType::SNOW: return "snow";
  }
  return "clear";
}

}  // namespace wayfarrow::state
