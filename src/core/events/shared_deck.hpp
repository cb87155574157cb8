#pragma once
// What the built-in deck draws from beside its seven: the events read from the trail's
// data files, and the journey's history of what the deck has shown, so no draw repeats
// what another showed lately, whether the prefetch worker drew it or the main thread
// (a time-out, an Escape, a failed worker). The content pointer and the history sit
// behind one mutex, and a draw picks and records in one step.

#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "core/events/deck_content.hpp"
#include "core/events/deck_history.hpp"
#include "core/events/event_draft.hpp"

namespace wayfarrow::events {

class SharedDeck {
 public:
  // No events beyond the seven until content is set.
  SharedDeck() : content_(std::make_shared<const DeckContent>()) {}

  // The events read at start; replaces any set before.
  void set_content(std::shared_ptr<const DeckContent> content);
  std::shared_ptr<const DeckContent> content() const;

  // Draws an event for the stretch named `segment_name` from `built_in` (the seven,
  // which fit every stretch) and the content's events that fit it, never one of the
  // last REPEAT_WINDOW shown while another is left, and counts it as shown.
  EventDraft draw(const std::vector<EventDraft>& built_in, std::string_view segment_name);

  // Takes back the latest showing of `event_id` (drawn, then put aside unshown).
  void put_aside(std::string_view event_id);

  // Forgets what was shown: a new journey.
  void new_journey();

  // True when `event_id` is among the last REPEAT_WINDOW events shown.
  bool recently_shown(std::string_view event_id) const;

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<const DeckContent> content_;
  DeckHistory history_;
};

}  // namespace wayfarrow::events
