#pragma once
// Whether the coming frame would show anything the last presented frame did not. The
// main loop draws and presents only then; otherwise it waits for input or the next
// frame time.
//
// The test compares values, not change counters: it keeps a copy of everything a screen
// is drawn from (the mode, the journey's state, the log's entries and scroll offset, the
// AI status, the current event, the selected choice, the outcome text and whether the
// sound is muted, which the travel screen's Controls panel shows) as it stood
// at the last presented frame, and compares the controller's current values with it.
// A counter would have to be bumped by every code path that changes any of these, and
// the state is a plain struct changed in many places; a forgotten bump would freeze the
// screen. A comparison cannot miss a change of anything in the list, and the list is
// the screens' own arguments. Comparing costs little: no copy is made unless something
// changed, and then a frame is drawn anyway. The state and the event are compared with
// their own defaulted equality, which takes in every field, so a field added to them
// later is compared too.
//
// The item catalog is left out: it never changes after start. Animations are the
// caller's word (screen_animates): they are drawn every frame.
//
// Main thread only. Pure: no SDL.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "core/events/event_draft.hpp"
#include "core/layout/event_log.hpp"
#include "core/runner/game_controller.hpp"
#include "core/runner/game_mode.hpp"
#include "core/state/game_state.hpp"

namespace wayfarrow::runner {

// What the coming frame has to draw.
enum class FrameWork {
  NOTHING,      // the screen would look exactly as presented: skip drawing and presenting
  ANIMATION,    // only the screen's animation moves (the travel video, the loading wheel)
  WHOLE_SCREEN  // something the screen is drawn from changed, or nothing is shown yet
};

// Whether the screen of `mode` moves on its own, frame after frame: the loading screen
// and the hunting screen always, the travel screen while its video plays, the others
// never.
bool screen_animates(GameMode mode, bool travel_video_playing);

class ScreenChange {
 public:
  // What the next frame must draw, given the controller as it stands now and whether its
  // screen animates.
  FrameWork next_frame(const GameController& controller, bool animates) const;

  // Records what the frame just presented was drawn from.
  void presented(const GameController& controller);

  // Forgets the presented frame, so that the next one is drawn whole: the window was
  // shown, exposed, restored or resized and may have lost its pixels.
  void forget() { presented_.reset(); }

 private:
  // The copy of everything a screen is drawn from.
  struct DrawnFrom {
    GameMode mode = GameMode::TRAVEL;
    state::GameState game_state;
    std::deque<ui::LogEntry> log_entries;
    int log_scroll_offset = 0;
    AiStatus ai_status = AiStatus::ON;
    std::optional<events::EventDraft> current_event;
    std::size_t selected_choice_index = 0;
    std::optional<std::string> current_resolution;
    bool sound_muted = false;
    // The camp screen's selected row, the days of rest it offers and whom its medicine
    // row offers a dose to.
    std::size_t camp_row = 0;
    int camp_rest_days = 1;
    std::optional<std::size_t> camp_patient;
    // The journey records' revision: the game-over screen's score, lists and epitaph.
    std::uint64_t records_revision = 0;
    // The store screen's order, selected row and message.
    StoreVisit store_visit;
  };

  // Whether the controller's values are those of `drawn`, field by field.
  static bool same(const DrawnFrom& drawn, const GameController& controller);

  std::optional<DrawnFrom> presented_;
};

}  // namespace wayfarrow::runner
