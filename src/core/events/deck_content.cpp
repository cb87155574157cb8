/*
 * Answers where and when a deck event can happen, and finds resolutions and events by id. The
 * state-based fits joins the stretch test, the optional mile range and the event's conditions.
 */
#include "core/events/deck_content.hpp"

#include <algorithm>

#include "core/trail/trail_segments.hpp"

namespace wayfarrow::events {

bool DeckEvent::fits(std::string_view segment_name) const {
  // An ANYWHERE tag among named stretches still makes every stretch fit.
  return std::any_of(segments.begin(), segments.end(),
                     [&](const std::string& tag) { return tag == ANYWHERE || tag == segment_name; });
}

bool DeckEvent::fits(const state::GameState& game_state) const {
  const std::int64_t at = game_state.miles_traveled;
  // The stretch name is tested first, then the mile range (absent means the whole stretch), then
  // the conditions; && stops at the first false one.
  return fits(ui::segment_name_at(at)) && (!miles || miles->holds(at)) && conditions.met_by(game_state);
}

bool DeckEvent::location_free() const {
  // An event tagged ANYWHERE alongside a named stretch is not location-free.
  return !miles && segments.size() == 1 && segments.front() == ANYWHERE;
}

std::optional<EventResolution> DeckEvent::resolution(std::string_view choice_id) const {
  const auto found = resolutions.find(choice_id);
  if (found == resolutions.end()) return std::nullopt;
  return found->second;
}

const DeckEvent* DeckContent::find(std::string_view event_id) const {
  const auto found = std::find_if(events.begin(), events.end(),
                                  [&](const DeckEvent& entry) { return entry.event.event_id == event_id; });
  return found == events.end() ? nullptr : &*found;
}

}  // namespace wayfarrow::events
