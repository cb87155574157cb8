/*
 * Decides how much of the screen the next frame must redraw by comparing the controller with a
 * snapshot of what was last presented. presented() stores a DrawnFrom copy of every value a screen
 * is drawn from. next_frame() checks that copy against the controller through same() and returns
 * WHOLE_SCREEN on any difference or when nothing has been presented yet. Otherwise it returns
 * ANIMATION or NOTHING, depending on whether the screen animates. The helpers compare the nested
 * state and event types field by field, and the size checks fail the build when one of those types
 * grows.
 */
#include "game/runner/screen_change.hpp"

#include <tuple>

namespace wayfarrow::runner {

namespace {

// Field by field. When one of these checks fails, a field was added to the type: compare
// it below, then set the new size.
static_assert(sizeof(state::PartyMember) == 80, "compare the new field of PartyMember in same_member");
static_assert(sizeof(state::GameState) == 216, "compare the new field of GameState in same_state");
static_assert(sizeof(events::Prerequisite) == 96, "compare the new field of Prerequisite in same_prerequisite");
static_assert(sizeof(events::Choice) == 88, "compare the new field of Choice in same_choice");
static_assert(sizeof(events::EventDraft) == 152, "compare the new field of EventDraft in same_event");

bool same_member(const state::PartyMember& a, const state::PartyMember& b) {
  // Both sides are packed with std::tie and compared as tuples, so two members are the same only
  // when every listed field is equal; a field missing from the list would go unnoticed, which is
  // what the size check above guards against.
  return std::tie(a.name, a.health, a.morale, a.skill_hunter, a.skill_guide, a.skill_doctor, a.status_conditions) ==
         std::tie(b.name, b.health, b.morale, b.skill_hunter, b.skill_guide, b.skill_doctor, b.status_conditions);
}

bool same_state(const state::GameState& a, const state::GameState& b) {
  // Party sizes are compared first so the index loop below never reads past the end of b's party.
  if (a.party.size() != b.party.size()) return false;
  for (std::size_t i = 0; i < a.party.size(); ++i) {
    if (!same_member(a.party[i], b.party[i])) return false;
  }
  return std::tie(a.day, a.miles_traveled, a.target_miles, a.position_x, a.position_y, a.food, a.water, a.ammo,
                  a.money, a.inventory, a.biome, a.weather, a.wagon_health, a.flags, a.run_history_summary,
                  a.is_game_over, a.victory) ==
         std::tie(b.day, b.miles_traveled, b.target_miles, b.position_x, b.position_y, b.food, b.water, b.ammo,
                  b.money, b.inventory, b.biome, b.weather, b.wagon_health, b.flags, b.run_history_summary,
                  b.is_game_over, b.victory);
}

bool same_prerequisite(const events::Prerequisite& a, const events::Prerequisite& b) {
  return std::tie(a.type, a.target, a.value) == std::tie(b.type, b.target, b.value);
}

bool same_choice(const events::Choice& a, const events::Choice& b) {
  // A different prerequisite count settles the answer at once; otherwise prerequisites are matched
  // position by position, so the same prerequisites in another order count as a change.
  if (a.id != b.id || a.text != b.text || a.prerequisites.size() != b.prerequisites.size()) return false;
  for (std::size_t i = 0; i < a.prerequisites.size(); ++i) {
    if (!same_prerequisite(a.prerequisites[i], b.prerequisites[i])) return false;
  }
  return true;
}

bool same_event(const std::optional<events::EventDraft>& a, const std::optional<events::EventDraft>& b) {
  // Two empty events are equal; one empty and one present differ.
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  if (std::tie(a->event_id, a->title, a->narrative, a->tier) !=
          std::tie(b->event_id, b->title, b->narrative, b->tier) ||
      a->choices.size() != b->choices.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a->choices.size(); ++i) {
    if (!same_choice(a->choices[i], b->choices[i])) return false;
  }
  return true;
}

}  // namespace

// Loading and outcome-wait screens always animate, the travel screen only while its video plays,
// and the event, resolution, inventory and game-over screens are still.
bool screen_animates(GameMode mode, bool travel_video_playing) {
  switch (mode) {
    case GameMode::LOADING:
    case GameMode::OUTCOME_WAIT: return true;
    case GameMode::TRAVEL: return travel_video_playing;
    case GameMode::EVENT:
    case GameMode::RESOLUTION:
    case GameMode::INVENTORY:
    case GameMode::GAME_OVER: return false;
  }
  // Reached only for a mode value outside the listed cases, which is treated as animating.
  return true;
}

// The && chain stops at the first mismatch, so the copies of the state, the log entries and the
// event are compared only after the scalar fields agree.
bool ScreenChange::same(const DrawnFrom& drawn, const GameController& c) {
  // The cheap fields first; the state and the log only when those match.
  return drawn.mode == c.mode() && drawn.log_scroll_offset == c.event_log().log_scroll_offset() &&
         drawn.ai_status == c.ai_status() && drawn.selected_choice_index == c.selected_choice_index() &&
         drawn.current_resolution == c.current_resolution() && same_state(drawn.game_state, c.game_state()) &&
         drawn.log_entries == c.event_log().entries() && same_event(drawn.current_event, c.current_event());
}

FrameWork ScreenChange::next_frame(const GameController& controller, bool animates) const {
  // Example: scrolling the log changes log_scroll_offset, so same() fails and the whole screen is
  // redrawn; an unchanged loading screen gets ANIMATION and an unchanged event screen gets
  // NOTHING.
  if (!presented_ || !same(*presented_, controller)) return FrameWork::WHOLE_SCREEN;
  return animates ? FrameWork::ANIMATION : FrameWork::NOTHING;
}

// Call this after each frame is shown so next_frame compares against what is on screen; the
// snapshot holds its own copies of the state, log and event, so later changes in the controller do
// not alter it.
void ScreenChange::presented(const GameController& c) {
  presented_ = DrawnFrom{c.mode(),          c.game_state(),           c.event_log().entries(),
                         c.event_log().log_scroll_offset(), c.ai_status(), c.current_event(),
                         c.selected_choice_index(),       c.current_resolution()};
}

}  // namespace wayfarrow::runner
