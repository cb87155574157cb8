#pragma once
// The weather on the trail. Like the biome, it is carried but never changes.

#include <string_view>

namespace wayfarrow::state {

enum class WeatherType { CLEAR, RAIN, STORM, SNOW };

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
