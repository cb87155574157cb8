#include "core/runner/travel_day.hpp"

#include <algorithm>

#include "core/base/saturating.hpp"

namespace wayfarrow::runner {

using state::Amount;
using ui::LogCategory;

namespace {

constexpr Amount FOOD_WARNING = 50;
constexpr Amount FOOD_DANGER = 20;
constexpr Amount WATER_WARNING = 20;
constexpr Amount WATER_DANGER = 10;
constexpr int AILING_HEALTH = 50;

}  // namespace

ResourceSnapshot snapshot_resources(const state::GameState& s) { return {s.food, s.water, s.ammo, s.money}; }

ui::ResourceDeltas resource_deltas(const ResourceSnapshot& before, const state::GameState& after) {
  const auto change = [](Amount from, Amount to) {
    return base::saturating_cast<int>(base::saturating_sub(to, from));
  };
  return {{"food", change(before.food, after.food)},
          {"water", change(before.water, after.water)},
          {"ammo", change(before.ammo, after.ammo)},
          {"money", change(before.money, after.money)}};
}

TravelMiles apply_overload(Amount wagon_weight, int rolled_miles) {
  if (wagon_weight <= OVERLOAD_THRESHOLD_LB) return {rolled_miles, 0};
  const Amount steps = (wagon_weight - OVERLOAD_THRESHOLD_LB) / OVERLOAD_STEP_LB;
  // The penalty never takes the wagon below the floor, so it fits in an int.
  const int penalty = static_cast<int>(std::min<Amount>(rolled_miles - MIN_DAILY_MILES, steps));
  return {std::max(MIN_DAILY_MILES, rolled_miles - penalty), penalty};
}

std::vector<LogLine> travel_warnings(const state::GameState& s) {
  std::vector<LogLine> lines;
  if (s.food < FOOD_WARNING) {
    if (s.food < FOOD_DANGER) {
      lines.push_back({"The food barrel scrapes near empty. Hunger gnaws at everyone's belly.", LogCategory::DANGER});
    } else {
      lines.push_back({"Food stores dwindling (" + std::to_string(s.food) + " lbs left). Should consider hunting soon.",
                       LogCategory::WARNING});
    }
  }
  if (s.water < WATER_WARNING) {
    if (s.water < WATER_DANGER) {
      lines.push_back({"Canteens nearly dry. Lips crack. Eyes desperately scan for water.", LogCategory::DANGER});
    } else {
      lines.push_back({"Water running low (" + std::to_string(s.water) + " gallons). Must find a creek.",
                       LogCategory::WARNING});
    }
  }
  // The dead count as ailing too: their names keep coming up in the evening's talk.
  const auto ailing = std::count_if(s.party.begin(), s.party.end(),
                                    [](const state::PartyMember& m) { return m.health < AILING_HEALTH; });
  if (ailing == 1) {
    const auto first = std::find_if(s.party.begin(), s.party.end(),
                                    [](const state::PartyMember& m) { return m.health < AILING_HEALTH; });
    lines.push_back({first->name + " looks pale and weak. Health declining.", LogCategory::WARNING});
  } else if (ailing >= 2) {
    lines.push_back({std::to_string(ailing) + " family members are ailing. Morale is low.", LogCategory::WARNING});
  }
  return lines;
}

std::vector<LogLine> journey_end_lines(const state::GameState& s) {
  if (s.victory) {
    return {
        {"The Willamette Valley spreads before you\u2014green, fertile, endless!", LogCategory::SUCCESS},
        {"Oregon City at last! After " + std::to_string(s.day) + " days and " + std::to_string(s.miles_traveled) +
             " miles, your family is safe.",
         LogCategory::SUCCESS},
        {"The dream of a new life in Oregon is real. You survived the trail.", LogCategory::SUCCESS},
    };
  }
  if (s.wagon_health <= 0) {
    return {
        {"With a final crack, the wagon axle snaps beyond repair.", LogCategory::DANGER},
        {"Stranded on the prairie with no way forward, your journey ends here.", LogCategory::DANGER},
    };
  }
  return {
      {"The final member of your party breathes their last.", LogCategory::DANGER},
      {"The Oregon Trail has claimed another family. Only the wagon remains.", LogCategory::DANGER},
  };
}

std::vector<LogLine> opening_lines(const state::GameState& s) {
  return {
      {"The wagons are packed. Your family stands at the edge of Independence, Missouri, gazing westward.",
       LogCategory::SUCCESS},
      {std::to_string(s.party.size()) + " souls brave enough to chase the promise of Oregon. The trail awaits.",
       LogCategory::INFO},
      // Fixed text: the guide's figure does not follow target_miles.
      {"'It's 2,000 miles to Oregon City,' the guide warns. 'May fortune favor you.'", LogCategory::INFO},
  };
}

}  // namespace wayfarrow::runner
