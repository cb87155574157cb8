#pragma once
// How hard the party drives and how much it eats, chosen at camp. Steady and filling
// are the trail as it always was; a harder pace makes more miles and wears the party
// and the wagon, leaner rations save food and cost health.

#include <string_view>

namespace wayfarrow::state {

enum class Pace { STEADY, STRENUOUS, GRUELING };
enum class Rations { FILLING, MEAGER, BARE_BONES };

inline constexpr int PACE_COUNT = 3;
inline constexpr int RATIONS_COUNT = 3;

constexpr std::string_view to_string(Pace pace) {
  switch (pace) {
    case Pace::STEADY: return "steady";
    case Pace::STRENUOUS: return "strenuous";
    case Pace::GRUELING: return "grueling";
  }
  return "steady";
}

constexpr std::string_view to_string(Rations rations) {
  switch (rations) {
    case Rations::FILLING: return "filling";
    case Rations::MEAGER: return "meager";
    case Rations::BARE_BONES: return "bare bones";
  }
  return "filling";
}

}  // namespace wayfarrow::state
