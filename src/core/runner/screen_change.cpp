/*
 * Decides each frame whether the main loop redraws the whole screen, only its animation, or
 * nothing. After a frame is shown, presented() copies every value the screens are drawn from;
 * next_frame() compares the controller's current values with that copy through same(). When there
 * is no copy, because no frame was presented yet or forget() cleared it, the whole screen is
 * drawn. screen_animates() is the caller's answer to whether the current mode moves on its own.
 */
#include "core/runner/screen_change.hpp"

namespace wayfarrow::runner {

bool screen_animates(GameMode mode, bool travel_video_playing) {
  switch (mode) {
    case GameMode::LOADING:
    case GameMode::OUTCOME_WAIT:
    // The hunting screen draws what moved on the field itself; a finished hunt moves
    // nothing, so those frames draw nothing.
    case GameMode::HUNT: return true;
    // The travel screen moves only while its video plays; once it stops, an unchanged travel
    // screen draws nothing.
    case GameMode::TRAVEL: return travel_video_playing;
    case GameMode::EVENT:
    case GameMode::RESOLUTION:
    case GameMode::INVENTORY:
    case GameMode::CAMP:
    case GameMode::STORE:
    case GameMode::GAME_OVER: return false;
  }
  // Reached only for a mode value outside the listed cases; treating it as animating draws it
  // every frame rather than leaving it frozen.
  return true;
}

bool ScreenChange::same(const DrawnFrom& drawn, const GameController& c) {
  // The cheap fields first; the state and the log only when those match.
  return drawn.mode == c.mode() && drawn.log_scroll_offset == c.event_log().log_scroll_offset() &&
         drawn.ai_status == c.ai_status() && drawn.selected_choice_index == c.selected_choice_index() &&
         drawn.current_resolution == c.current_resolution() && drawn.sound_muted == c.sound_level().muted &&
         drawn.camp_row == c.camp_row() && drawn.camp_rest_days == c.camp_rest_days() &&
         drawn.camp_patient == c.camp_patient() &&
         drawn.records_revision == c.records().revision() &&
         drawn.store_visit == c.store_visit() &&
         drawn.game_state == c.game_state() &&
         drawn.log_entries == c.event_log().entries() && drawn.current_event == c.current_event();
}

FrameWork ScreenChange::next_frame(const GameController& controller, bool animates) const {
  // The missing copy is tested first, so same() never reads an empty optional; a change wins over
  // animation, so WHOLE_SCREEN is returned even when the screen animates.
  if (!presented_ || !same(*presented_, controller)) return FrameWork::WHOLE_SCREEN;
  // For example, an unchanged travel screen with its video playing gives ANIMATION; an unchanged
  // camp screen gives NOTHING.
  return animates ? FrameWork::ANIMATION : FrameWork::NOTHING;
}

// The braced values follow DrawnFrom's field order; a field added to DrawnFrom must be added here
// and to the comparison in same(), or its changes go unseen.
void ScreenChange::presented(const GameController& c) {
  presented_ = DrawnFrom{c.mode(),          c.game_state(),           c.event_log().entries(),
                         c.event_log().log_scroll_offset(), c.ai_status(), c.current_event(),
                         c.selected_choice_index(),       c.current_resolution(),
                         c.sound_level().muted,           c.camp_row(),
                         c.camp_rest_days(),               c.camp_patient(),
                         c.records().revision(),
                         c.store_visit()};
}

}  // namespace wayfarrow::runner
