#pragma once
// The course of the party's conditions: how one begins (from the day's risks, or from
// an event that names it), what it costs each day, how rest, medicine and the doctor
// end it, and how a death is recorded with its cause. The lines returned are the
// party's news without the console's "[Party] " tag, e.g. "Mary has dysentery.".
// Pure apart from the journey's hazard generator; main thread only.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/hazards/hazard_random.hpp"
#include "core/hazards/hazard_tables.hpp"
#include "core/layout/event_log.hpp"
#include "core/state/game_state.hpp"

namespace wayfarrow::hazards {

struct PartyNews {
  std::string text;  // "Mary has dysentery."
  ui::LogCategory category = ui::LogCategory::INFO;
};

// The doctor's skill gives each of the day's curable conditions this many percent a
// point of skill of ending early.
inline constexpr int DOCTOR_PERCENT_PER_SKILL = 3;

// Begins condition `id` on the member at `index` with a length drawn from the table:
// nothing for the dead, for one who has it already, or for an id the table lacks.
std::optional<PartyNews> begin_condition(state::GameState& game_state, const HazardTables& tables, std::size_t index,
                                         const std::string& id, HazardRandom& random);

// Gives each condition an event added to a member's status_conditions its course (an
// id the table does not know is dropped), and announces it.
std::vector<PartyNews> adopt_conditions(state::GameState& game_state, const HazardTables& tables,
                                        HazardRandom& random);

// One day of every condition: its daily cost (half in camp when rest cures it), a day
// off its length (two in camp when rest cures it), the doctor's chance of ending it
// early, and an end when its days have run.
std::vector<PartyNews> run_conditions(state::GameState& game_state, const HazardTables& tables, bool resting,
                                      HazardRandom& random);

// New conditions from the day's risks: rations, pace (steady in camp), weather, month
// and stretch.
std::vector<PartyNews> catch_conditions(state::GameState& game_state, const HazardTables& tables, bool resting,
                                        HazardRandom& random);

// The first of the member's conditions that medicine cures, if any: its rule.
const ConditionRule* medicine_cures(const state::GameState& game_state, const HazardTables& tables,
                                    std::size_t index);

// Uses one dose of itm_medicine on the member at `index`: ends the first condition it
// cures. Nothing (and no dose used) without medicine or such a condition.
std::optional<PartyNews> give_medicine(state::GameState& game_state, const HazardTables& tables, std::size_t index);

// Whether each member is alive, in party order.
std::vector<bool> living_members(const state::GameState& game_state);

// Members alive in `alive_before` and dead now: each gets its cause (the first of its
// conditions, when the table names it), loses its conditions, and its line: "John has
// died of cholera." or "John has died.".
std::vector<PartyNews> record_deaths(state::GameState& game_state, const std::vector<bool>& alive_before,
                                     const HazardTables* tables);

}  // namespace wayfarrow::hazards
