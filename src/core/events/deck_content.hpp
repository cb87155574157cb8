#pragma once
// The deck's events beyond the seven in code: each with the stretches of the trail
// where it can happen and a fixed resolution for every choice. Read from the trail's
// data files once at start (core/trail/trail_loader.hpp) and never changed after, so
// it is shared read-only by every deck and thread.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/event_conditions.hpp"
#include "core/events/event_draft.hpp"
#include "core/events/event_resolution.hpp"
#include "core/state/game_state.hpp"

namespace wayfarrow::events {

// The segment tag of an event that can happen on every stretch.
inline constexpr std::string_view ANYWHERE = "anywhere";

// A stretch of miles from Independence, both ends included.
struct MileRange {
  std::int64_t from = 0;
  std::int64_t to = 0;

  bool holds(std::int64_t miles) const { return miles >= from && miles <= to; }
  friend bool operator==(const MileRange&, const MileRange&) = default;
};

struct DeckEvent {
  EventDraft event;
  // Stretch names ("Kansas River"), or the single ANYWHERE.
  std::vector<std::string> segments;
  // Choice id -> resolution, one for every choice.
  std::map<std::string, EventResolution, std::less<>> resolutions;
  // The historical fact the event rests on; read in review, shown nowhere.
  std::string history;
  // Where on its stretches the event happens, when narrower than them.
  std::optional<MileRange> miles;
  // Its months, members and flags.
  EventConditions conditions;

  // True when the event can happen on the stretch named `segment_name`.
  bool fits(std::string_view segment_name) const;
  // True when it can happen today: on the wagon's stretch and within its miles, and
  // with every condition met.
  bool fits(const state::GameState& game_state) const;
  // True for an event tied to no place: tagged "anywhere" and with no miles.
  bool location_free() const;
  // The resolution of `choice_id`, or nothing.
  std::optional<EventResolution> resolution(std::string_view choice_id) const;
};

struct DeckContent {
  std::vector<DeckEvent> events;

  // The event with `event_id`, or nullptr.
  const DeckEvent* find(std::string_view event_id) const;
};

}  // namespace wayfarrow::events
