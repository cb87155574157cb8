/*
 * Turns the camp's pace and rations into the costs of a travel, rest or hunting day, applies pace
 * and overload to the day's rolled miles, and writes the log's lines for resource changes, dusk
 * warnings and the journey's start and end. Every function is pure and stands alone. The cost
 * builders read pace_rule and rations_rule and use share_on_day with the day counter to spread
 * each ten-day toll across the days. They return the DayCosts that GameState::advance_day applies.
 */
#include "core/runner/travel_day.hpp"

#include <algorithm>

#include "core/base/saturating.hpp"

namespace wayfarrow::runner {

using state::Amount;
using ui::LogCategory;

namespace {

// Each resource has two thresholds, both tested with <, so food at 19 gets the danger line and
// food at 20 to 49 the warning.
constexpr Amount FOOD_WARNING = 50;
constexpr Amount FOOD_DANGER = 20;
constexpr Amount WATER_WARNING = 20;
constexpr Amount WATER_DANGER = 10;
constexpr int AILING_HEALTH = 50;

}  // namespace

ResourceSnapshot snapshot_resources(const state::GameState& s) { return {s.food, s.water, s.ammo, s.money}; }

ui::ResourceDeltas resource_deltas(const ResourceSnapshot& before, const state::GameState& after) {
  const auto change = [](Amount from, Amount to) {
    // The difference is taken in 64 bits and then clamped into int, so a huge swing shows at the
    // int limit instead of wrapping.
    return base::saturating_cast<int>(base::saturating_sub(to, from));
  };
  return {{"food", change(before.food, after.food)},
          {"water", change(before.water, after.water)},
          {"ammo", change(before.ammo, after.ammo)},
          {"money", change(before.money, after.money)}};
}

PaceRule pace_rule(state::Pace pace) {
  switch (pace) {
    case state::Pace::STEADY: return {100, 0, 0};
    case state::Pace::STRENUOUS: return {125, 8, 3};
    case state::Pace::GRUELING: return {150, 25, 8};
  }
  // Reached only for a value outside the enum; the struct defaults act as a steady pace.
  return {};
}

RationsRule rations_rule(state::Rations rations) {
  switch (rations) {
    case state::Rations::FILLING: return {8, 0};
    case state::Rations::MEAGER: return {6, 8};
    case state::Rations::BARE_BONES: return {4, 20};
  }
  // Reached only for a value outside the enum; the defaults are filling rations with no toll.
  return {};
}

int share_on_day(int per_ten_days, Amount day) {
  // Only the day's place in its run of ten matters; the counter itself may be huge.
  const auto place = static_cast<int>(((day - 1) % 10 + 10) % 10);
  // The differences of floors add up to per_ten_days over any ten places in a row. For 8: places 0
  // to 9 give 0,1,1,1,1,0,1,1,1,1, which sum to 8.
  return per_ten_days * (place + 1) / 10 - per_ten_days * place / 10;
}

// Example: 15 rolled at a strenuous pace gives 15 * 125 / 100 = 18, with the .75 dropped.
int paced_miles(int rolled_miles, state::Pace pace) { return rolled_miles * pace_rule(pace).miles_percent / 100; }

state::DayCosts travel_costs(state::Pace pace, state::Rations rations, Amount day) {
  const PaceRule p = pace_rule(pace);
  const RationsRule r = rations_rule(rations);
  state::DayCosts costs;
  costs.food_quarters_per_member = r.food_quarters;
  // Pace and rations tolls add into a single loss. Grueling on bare bones costs 25 + 20 health
  // over ten days, while only the pace wears the wagon.
  costs.health_change = -(share_on_day(p.health_per_ten_days, day) + share_on_day(r.health_per_ten_days, day));
  costs.wagon_wear = share_on_day(p.wagon_per_ten_days, day);
  return costs;
}

state::DayCosts rest_costs(state::Rations rations, int doctor_skill, Amount day) {
  const RationsRule r = rations_rule(rations);
  state::DayCosts costs;
  costs.food_quarters_per_member = r.food_quarters;
  // A skill outside 0 to 100 is clamped, so with filling rations the heal lies between 2 and 102.
  // advance_day caps a heal at 100.
  costs.health_change = REST_HEALING + std::clamp(doctor_skill, 0, 100) - share_on_day(r.health_per_ten_days, day);
  return costs;
}

state::DayCosts hunt_costs(state::Rations rations, Amount day) {
  const RationsRule r = rations_rule(rations);
  state::DayCosts costs;
  costs.food_quarters_per_member = r.food_quarters;
  costs.health_change = -share_on_day(r.health_per_ten_days, day);
  return costs;
}

int best_living_hunter(const state::GameState& s) {
  // Starting at 0 gives 0 for an empty party or one with no living member.
  int best = 0;
  for (const auto& m : s.party) {
    if (m.is_alive()) best = std::max(best, m.skill_hunter);
  }
  return best;
}

// Starting at 0 gives 0 for an empty party or one with no living member.
int best_living_doctor(const state::GameState& s) {
  int best = 0;
  for (const auto& m : s.party) {
    if (m.is_alive()) best = std::max(best, m.skill_doctor);
  }
  return best;
}

TravelMiles apply_overload(Amount wagon_weight, int rolled_miles) {
  if (wagon_weight <= OVERLOAD_THRESHOLD_LB) return {rolled_miles, 0};
  // Example: 2650 lb has 650 lb over, so 3 full steps. A roll of 15 then loses 3 and makes 12; at
  // 5000 lb the 15 steps are capped at 10, leaving the floor of 5.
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
  // Only the living ail: the dead stay dead, and nobody calls them pale.
  const auto is_ailing = [](const state::PartyMember& m) { return m.is_alive() && m.health < AILING_HEALTH; };
  // Counted first so that exactly one ailing member is named, and two or more only counted.
  const auto ailing = std::count_if(s.party.begin(), s.party.end(), is_ailing);
  if (ailing == 1) {
    const auto first = std::find_if(s.party.begin(), s.party.end(), is_ailing);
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
  // Victory is tested first, matching advance_day, so a win stands over a broken wagon. Any other
  // end means the party was lost.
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
