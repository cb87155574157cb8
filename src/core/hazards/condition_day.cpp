/*
 * Runs the party's conditions day by day on GameState. Each condition a member has is a text id in
 * member.status_conditions, paired with a ConditionCourse (member name, id, days left) in
 * s.condition_courses, and these functions keep the two lists in step. begin_condition and
 * adopt_conditions add courses, run_conditions charges health, counts the days down and ends
 * courses, and catch_conditions rolls new conditions from the table's risks. record_deaths needs a
 * snapshot from living_members taken before the day's harm, and it clears a dead member's entries.
 */
#include "core/hazards/condition_day.hpp"

#include <algorithm>

#include "core/hazards/weather_day.hpp"
#include "core/trail/trail_segments.hpp"

namespace wayfarrow::hazards {

namespace {

using state::ConditionCourse;
using state::GameState;
using state::PartyMember;

bool has_condition(const PartyMember& member, std::string_view id) {
  return std::find(member.status_conditions.begin(), member.status_conditions.end(), id) !=
         member.status_conditions.end();
}

// Courses are matched by member name, not position, so two members with one name would share each
// other's courses.
bool has_course(const GameState& s, const PartyMember& member, std::string_view id) {
  return std::any_of(s.condition_courses.begin(), s.condition_courses.end(), [&](const ConditionCourse& c) {
    return c.member == member.name && c.condition == id;
  });
}

PartyMember* member_named(GameState& s, std::string_view name) {
  const auto it = std::find_if(s.party.begin(), s.party.end(), [&](const PartyMember& m) { return m.name == name; });
  return it != s.party.end() ? &*it : nullptr;
}

// Removes every copy of the id from the member, and every course for that member and id, so the
// two lists stay matched.
void end_condition(GameState& s, PartyMember& member, std::string_view id) {
  std::erase(member.status_conditions, std::string(id));
  std::erase_if(s.condition_courses,
                [&](const ConditionCourse& c) { return c.member == member.name && c.condition == id; });
}

PartyNews began(const PartyMember& member, const ConditionRule& rule) {
  return {member.name + " has " + rule.name + ".", ui::LogCategory::WARNING};
}

PartyNews recovered(const PartyMember& member, const ConditionRule& rule) {
  return {member.name + " has recovered from " + rule.name + ".", ui::LogCategory::SUCCESS};
}

// Dead members' skill is ignored. With no living member, or with every skill at zero, the result
// is 0 and no doctor roll is made.
int best_living_doctor(const GameState& s) {
  int best = 0;
  for (const auto& m : s.party) {
    if (m.is_alive()) best = std::max(best, m.skill_doctor);
  }
  return best;
}

// An empty list in a risk means no restriction, so a risk with no months applies in every month.
bool listed_or_empty(const auto& list, const auto& value) {
  return list.empty() || std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

std::optional<PartyNews> begin_condition(GameState& s, const HazardTables& tables, std::size_t index,
                                         const std::string& id, HazardRandom& random) {
  // Nothing changes when the conditions rule is off or the index is past the end of the party.
  if (!s.rules.conditions || index >= s.party.size()) return std::nullopt;
  PartyMember& member = s.party[index];
  const ConditionRule* rule = tables.condition(id);
  if (rule == nullptr || !member.is_alive() || has_condition(member, id)) return std::nullopt;
  member.status_conditions.push_back(id);
  s.condition_courses.push_back({member.name, id, random.between(rule->min_days, rule->max_days)});
  return began(member, *rule);
}

std::vector<PartyNews> adopt_conditions(GameState& s, const HazardTables& tables, HazardRandom& random) {
  std::vector<PartyNews> news;
  for (auto& member : s.party) {
    // A copy: ids the table does not know, or that reach the dead, are dropped meanwhile.
    const std::vector<std::string> ids = member.status_conditions;
    for (const auto& id : ids) {
      // An id already paired with a course is an old one and is left as it is; only new ids get a
      // course and news.
      if (has_course(s, member, id)) continue;
      const ConditionRule* rule = tables.condition(id);
      if (rule == nullptr || !member.is_alive() || !s.rules.conditions) {
        std::erase(member.status_conditions, id);
        continue;
      }
      s.condition_courses.push_back({member.name, id, random.between(rule->min_days, rule->max_days)});
      news.push_back(began(member, *rule));
    }
  }
  return news;
}

std::vector<PartyNews> run_conditions(GameState& s, const HazardTables& tables, bool resting, HazardRandom& random) {
  std::vector<PartyNews> news;
  // Taken once before any health is lost, so a doctor who dies today still helps with the rest of
  // today's courses.
  const int doctor = best_living_doctor(s);
  // A copy of the courses: ending one changes the list.
  const std::vector<ConditionCourse> courses = s.condition_courses;
  for (const auto& course : courses) {
    PartyMember* member = member_named(s, course.member);
    const ConditionRule* rule = tables.condition(course.condition);
    if (member == nullptr || rule == nullptr || !member->is_alive()) {
      if (member != nullptr) end_condition(s, *member, course.condition);
      // Removes the course by value; a course whose member is gone, or whose id the table lacks,
      // ends without news.
      std::erase(s.condition_courses, course);
      continue;
    }
    const bool rest_helps = resting && rule->cured_by_rest;
    // Integer halving: a daily cost of 7 costs 3 in camp when rest cures the condition.
    const int cost = rest_helps ? rule->daily_cost / 2 : rule->daily_cost;
    member->health = std::max(0, member->health - cost);
    if (!member->is_alive()) continue;  // the death is recorded with this condition as its cause
    const int days_left = course.days_left - (rest_helps ? 2 : 1);
    // The roll happens only for doctor-cured conditions with a living doctor, so other conditions
    // draw nothing from the generator. Skill 5 gives 5 × 3 × 10,000 = 150,000 per million, a 15%
    // chance.
    const bool doctored = rule->cured_by_doctor && doctor > 0 &&
                          random.chance_per_million(static_cast<std::int64_t>(doctor) * DOCTOR_PERCENT_PER_SKILL * 10'000);
    if (days_left <= 0 || doctored) {
      end_condition(s, *member, course.condition);
      news.push_back(recovered(*member, *rule));
      continue;
    }
    // The copy still holds the old values, so courses in the state that equal it are the ones to
    // update.
    for (auto& kept : s.condition_courses) {
      if (kept == course) kept.days_left = days_left;
    }
  }
  return news;
}

std::vector<PartyNews> catch_conditions(GameState& s, const HazardTables& tables, bool resting, HazardRandom& random) {
  std::vector<PartyNews> news;
  if (!s.rules.conditions) return news;
  const std::string stretch(ui::segment_name_at(s.miles_traveled));
  const int month = s.date().month;
  // In camp the pace factor is always the steady one, whatever pace is set.
  const auto pace = static_cast<std::size_t>(resting ? state::Pace::STEADY : s.pace);
  const auto rations = static_cast<std::size_t>(s.rations);
  for (const auto& rule : tables.conditions) {
    if (!rule.risk) continue;
    const ConditionRisk& risk = *rule.risk;
    if (!listed_or_empty(risk.stretches, stretch) || !listed_or_empty(risk.months, month) ||
        !listed_or_empty(risk.weather, s.weather)) {
      continue;
    }
    // The int64 cast comes before the products, which can reach 10000 × 1000 × 1000. With
    // per_10000 = 50 and both factors at 100, the chance is 50 × 100 × 100 / 100 = 5,000 per
    // million, or 0.5%; factors of 150 and 200 triple it.
    const std::int64_t per_million = static_cast<std::int64_t>(risk.per_10000) * risk.pace_percent[pace] *
                                     risk.rations_percent[rations] / 100;
    for (std::size_t i = 0; i < s.party.size(); ++i) {
      // Members who already have the condition are passed over without a roll, so they use no draw
      // from the generator.
      if (!s.party[i].is_alive() || has_condition(s.party[i], rule.id)) continue;
      if (!random.chance_per_million(per_million)) continue;
      if (auto line = begin_condition(s, tables, i, rule.id, random)) news.push_back(std::move(*line));
    }
  }
  return news;
}

const ConditionRule* medicine_cures(const GameState& s, const HazardTables& tables, std::size_t index) {
  if (index >= s.party.size() || !s.party[index].is_alive()) return nullptr;
  for (const auto& id : s.party[index].status_conditions) {
    const ConditionRule* rule = tables.condition(id);
    if (rule != nullptr && rule->cured_by_medicine) return rule;
  }
  return nullptr;
}

std::optional<PartyNews> give_medicine(GameState& s, const HazardTables& tables, std::size_t index) {
  const ConditionRule* rule = medicine_cures(s, tables, index);
  // The cure is found before the item is removed, so no dose is used when there is nothing to
  // cure.
  if (rule == nullptr || !s.remove_item("itm_medicine")) return std::nullopt;
  end_condition(s, s.party[index], rule->id);
  return recovered(s.party[index], *rule);
}

std::vector<bool> living_members(const GameState& s) {
  std::vector<bool> living;
  living.reserve(s.party.size());
  for (const auto& m : s.party) living.push_back(m.is_alive());
  return living;
}

std::vector<PartyNews> record_deaths(GameState& s, const std::vector<bool>& alive_before, const HazardTables* tables) {
  std::vector<PartyNews> news;
  // Bounded by both lengths, so members added after the snapshot are not read as deaths.
  for (std::size_t i = 0; i < s.party.size() && i < alive_before.size(); ++i) {
    PartyMember& member = s.party[i];
    if (!alive_before[i] || member.is_alive()) continue;
    // Cleared first so that an earlier cause does not stay when no condition is named.
    member.cause_of_death.clear();
    for (const auto& id : member.status_conditions) {
      if (const ConditionRule* rule = tables != nullptr ? tables->condition(id) : nullptr) {
        member.cause_of_death = rule->name;
        break;
      }
    }
    member.status_conditions.clear();
    std::erase_if(s.condition_courses, [&](const ConditionCourse& c) { return c.member == member.name; });
    news.push_back({member.name + (member.cause_of_death.empty() ? " has died." : " has died of " + member.cause_of_death + "."),
                    ui::LogCategory::DANGER});
  }
  return news;
}

}  // namespace wayfarrow::hazards
