#include "core/events/effect.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/base/console.hpp"
#include "core/base/random.hpp"
#include "core/base/saturating.hpp"
#include "core/events/json_value.hpp"

namespace wayfarrow::events {

namespace {

using state::Amount;
using state::GameState;
using state::PartyMember;

constexpr Amount DEFAULT_ITEM_AMOUNT = 1;
constexpr Amount DEFAULT_RESOURCE_DELTA = 0;
constexpr Amount DEFAULT_WAGON_AMOUNT = 10;
constexpr Amount MIN_HEALTH = 0;
constexpr Amount MAX_HEALTH = 100;
constexpr Amount MIN_WAGON_HEALTH = 0;
constexpr Amount MAX_REPAIRED_WAGON_HEALTH = 100;
// An event costs at least a day when it costs time at all, and never more than a week.
constexpr Amount MIN_LOST_DAYS = 1;
constexpr Amount MAX_LOST_DAYS = 7;

// A number from a JSON value, or an error that apply() reports as the failure.
Amount require_whole(const nlohmann::json& value, std::string_view what) {
  const auto amount = whole_amount(value);
  if (!amount) throw std::invalid_argument(std::string(what) + " is not a number: " + json_text(value));
  return *amount;
}

// The effect's amount: its value, or `fallback` when the value is absent, null or 0.
// The 0 test looks at the number as given, so 0.4 is no 0: it is truncated toward zero
// (the rule for every fractional amount) to 0, and does not fall back to the default.
Amount amount_or(const std::optional<nlohmann::json>& value, Amount fallback) {
  const auto* given = present_value(value);
  if (given == nullptr) return fallback;
  if (given->is_number() && *given == 0) return fallback;
  return require_whole(*given, "Effect value");
}

// Item ids and names are texts; anything else cannot name an item.
std::string require_item_id(const std::optional<nlohmann::json>& target) {
  const auto* given = present_value(target);
  if (given == nullptr || !given->is_string()) {
    throw std::invalid_argument("Item id must be a text: " + target_text(target));
  }
  return given->get<std::string>();
}

int clamp_health(int health, Amount change) {
  return static_cast<int>(std::clamp(base::saturating_add<Amount>(health, change), MIN_HEALTH, MAX_HEALTH));
}

void modify_party_health(GameState& game_state, const Effect& effect) {
  const Amount change = amount_or(effect.value, 0);
  const auto* target = present_value(effect.target);
  if (target == nullptr) return;
  PartyMember* member = nullptr;
  if (target->is_string()) {
    const auto& name = target->get_ref<const std::string&>();
    const auto it = std::find_if(game_state.party.begin(), game_state.party.end(),
                                 [&](const PartyMember& m) { return m.name == name; });
    if (it != game_state.party.end()) member = &*it;
  } else if (is_json_integer(*target)) {
    // Compared as whole numbers of any size: a huge or negative index is simply out of range.
    const auto index = whole_amount(*target).value_or(-1);
    if (index >= 0 && std::cmp_less(index, game_state.party.size())) {
      member = &game_state.party[static_cast<std::size_t>(index)];
    }
  }
  // A real, boolean, list or object names no member; the dead stay dead.
  if (member != nullptr && member->is_alive()) member->health = clamp_health(member->health, change);
}

void modify_random_health(GameState& game_state, const Effect& effect) {
  const auto* pair = present_value(effect.value);
  if (pair == nullptr || !pair->is_array() || pair->size() != 2) return;
  const Amount change = require_whole((*pair)[0], "Health change");
  const Amount count = require_whole((*pair)[1], "Member count");
  if (count < 0) throw std::invalid_argument("Member count cannot be negative");

  // Draw min(count, living members) different living members, uniformly: a partial
  // shuffle of their positions with the shared generator. The dead stay dead.
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < game_state.party.size(); ++i) {
    if (game_state.party[i].is_alive()) order.push_back(i);
  }
  const auto drawn = static_cast<std::size_t>(std::min<Amount>(count, static_cast<Amount>(order.size())));
  for (std::size_t i = 0; i < drawn; ++i) {
    const std::size_t pick = i + base::random_index(order.size() - i);
    std::swap(order[i], order[pick]);
    auto& member = game_state.party[order[i]];
    member.health = clamp_health(member.health, change);
  }
}

// Marks the condition on the member the effect names (a random living one when it names
// none); the controller gives it its course and announces it. Nothing while the
// journey's conditions are off, for the dead, or for one who has it already.
void start_condition(GameState& game_state, const Effect& effect) {
  if (!game_state.rules.conditions) return;
  const auto* value = present_value(effect.value);
  if (value == nullptr || !value->is_string()) throw std::invalid_argument("Condition id must be a text");
  const std::string& id = value->get_ref<const std::string&>();
  PartyMember* member = nullptr;
  if (const auto* target = present_value(effect.target)) {
    if (!target->is_string()) throw std::invalid_argument("Member must be a name: " + json_text(*target));
    const auto it = std::find_if(game_state.party.begin(), game_state.party.end(),
                                 [&](const PartyMember& m) { return m.name == target->get_ref<const std::string&>(); });
    if (it != game_state.party.end()) member = &*it;
  } else {
    std::vector<PartyMember*> living;
    for (auto& m : game_state.party) {
      if (m.is_alive()) living.push_back(&m);
    }
    if (!living.empty()) member = living[base::random_index(living.size())];
  }
  if (member == nullptr || !member->is_alive()) return;
  auto& conditions = member->status_conditions;
  if (std::find(conditions.begin(), conditions.end(), id) == conditions.end()) conditions.push_back(id);
}

// Flag names and journal lines are texts; another JSON value is stored as its JSON text.
std::optional<std::string> text_target(const Effect& effect) {
  const auto* given = present_value(effect.target);
  if (given == nullptr) return std::nullopt;
  return json_text(*given);
}

bool apply_unchecked(const Effect& effect, GameState& game_state) {
  switch (effect.operation) {
    case EffectType::ADD_ITEM: {
      const std::string item_id = require_item_id(effect.target);
      game_state.add_item(item_id, amount_or(effect.value, DEFAULT_ITEM_AMOUNT));
      return true;
    }
    case EffectType::REMOVE_ITEM: {
      const std::string item_id = require_item_id(effect.target);
      return game_state.remove_item(item_id, amount_or(effect.value, DEFAULT_ITEM_AMOUNT));
    }
    case EffectType::MODIFY_RESOURCE:
      // A target that is no text is no resource name: modify_resource rejects its text form.
      game_state.modify_resource(target_text(effect.target), amount_or(effect.value, DEFAULT_RESOURCE_DELTA));
      return true;
    case EffectType::MODIFY_PARTY_HEALTH:
      modify_party_health(game_state, effect);
      return true;
    case EffectType::MODIFY_RANDOM_HEALTH:
      modify_random_health(game_state, effect);
      return true;
    case EffectType::SET_FLAG:
      // Without a target there is no flag to set; that is nothing to do, not a failure.
      if (const auto name = text_target(effect)) game_state.flags[*name] = true;
      return true;
    case EffectType::CLEAR_FLAG:
      if (const auto name = text_target(effect)) game_state.flags.erase(*name);
      return true;
    case EffectType::DAMAGE_WAGON: {
      const Amount damage = amount_or(effect.value, DEFAULT_WAGON_AMOUNT);
      game_state.wagon_health =
          std::max(MIN_WAGON_HEALTH, base::saturating_sub(game_state.wagon_health, damage));
      return true;
    }
    case EffectType::REPAIR_WAGON: {
      const Amount repair = amount_or(effect.value, DEFAULT_WAGON_AMOUNT);
      // A repair brings the wagon up to 100 at most, and never lowers it: a wagon that
      // a resource change raised above 100 keeps its health, and a negative repair,
      // which no validated reply carries, does nothing.
      const Amount repaired = std::min(base::saturating_add(game_state.wagon_health, repair),
                                       MAX_REPAIRED_WAGON_HEALTH);
      game_state.wagon_health = std::max(game_state.wagon_health, repaired);
      return true;
    }
    case EffectType::LOG_JOURNAL:
      if (const auto line = text_target(effect); line && !line->empty()) {
        game_state.run_history_summary.push_back(*line);
      }
      return true;
    case EffectType::ADVANCE_TIME: {
      // Days lost to an event: the counter and the date move on, nothing else. What the
      // lost days cost in food and miles, the outcome carries in effects of its own.
      const Amount days = std::clamp<Amount>(amount_or(effect.value, 1), MIN_LOST_DAYS, MAX_LOST_DAYS);
      game_state.day = base::saturating_add(game_state.day, days);
      return true;
    }
    case EffectType::START_CONDITION:
      start_condition(game_state, effect);
      return true;
    case EffectType::QUEUE_FOLLOWUP: {
      // The event named falls due two to five travel days from now; whether it still
      // fits, and whether any event has that id at all, is decided when it is due.
      const auto* given = present_value(effect.target);
      if (given == nullptr || !given->is_string() || given->get_ref<const std::string&>().empty()) return true;
      game_state.follow_ups.push_back(
          {given->get<std::string>(), base::random_int(state::MIN_FOLLOW_UP_DAYS, state::MAX_FOLLOW_UP_DAYS)});
      return true;
    }
    case EffectType::MODIFY_STAT:
      // Accepted for the replies' sake; the state has nothing this changes.
      return true;
  }
  return true;
}

}  // namespace

bool Effect::apply(state::GameState& game_state) const {
  try {
    return apply_unchecked(*this, game_state);
  } catch (const std::exception& error) {
    base::console_line(std::string("Effect application failed: ") + error.what());
  } catch (...) {
    base::console_line("Effect application failed: unknown error");
  }
  return false;
}

}  // namespace wayfarrow::events
