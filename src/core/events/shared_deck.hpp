#pragma once
// What the built-in deck draws from beside its seven: the events read from the trail's
// data files, and the journey's history of what the deck has shown, so no draw repeats
// what another showed lately, whether the prefetch worker drew it or the main thread
// (a time-out, an Escape, a failed worker). The content pointer and the history sit
// behind one mutex, and a draw picks and records in one step.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "core/events/deck_content.hpp"
#include "core/events/deck_history.hpp"
#include "core/events/event_draft.hpp"
#include "core/state/game_state.hpp"

namespace wayfarrow::events {

class SharedDeck {
 public:
  // No events beyond the seven until content is set.
  SharedDeck() : content_(std::make_shared<const DeckContent>()) {}

  // The events read at start; replaces any set before.
  void set_content(std::shared_ptr<const DeckContent> content);
  std::shared_ptr<const DeckContent> content() const;

  // Draws an event for the journey as `game_state` has it from `built_in` (the seven,
  // which fit everywhere and always) and the content's events that fit it (their
  // stretches, miles, months, members and flags), never one of the last REPEAT_WINDOW
  // shown while another is left, the location-free ones weighted down
  // (DeckHistory::choose_weighted), and counts it as shown.
  EventDraft draw(const std::vector<EventDraft>& built_in, const state::GameState& game_state);

  // The content's event `event_id` as a follow-up: counted as shown and handed out when
  // it exists and fits the journey today; nothing otherwise.
  std::optional<EventDraft> take_follow_up(std::string_view event_id, const state::GameState& game_state);

  // Takes back the latest showing of `event_id` (drawn, then put aside unshown).
  void put_aside(std::string_view event_id);

  // Forgets what was shown: a new journey.
  void new_journey();

  // True when `event_id` is among the last REPEAT_WINDOW events shown.
  bool recently_shown(std::string_view event_id) const;

  // How many events this journey has shown (put-aside ones not counted).
  std::uint64_t shown_count() const;

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<const DeckContent> content_;
  DeckHistory history_;
};

}  // namespace wayfarrow::events
