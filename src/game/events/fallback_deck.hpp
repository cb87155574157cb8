#pragma once
// The built-in events that keep the game playable off line: seven trail events and a
// fixed resolution for every one of their 24 choices. Every deck has the same content
// and never changes after construction, so a deck may be read from both threads; the
// random pick uses the shared generator. Events and resolutions are handed out as
// copies.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/events/event_draft.hpp"
#include "game/events/event_resolution.hpp"
#include "game/state/game_state.hpp"

namespace wayfarrow::events {

class FallbackDeck {
 public:
  using ChoiceResolutions = std::map<std::string, EventResolution, std::less<>>;
  using Resolutions = std::map<std::string, ChoiceResolutions, std::less<>>;

  FallbackDeck();

  // The seven events in their fixed order.
  const std::vector<EventDraft>& events() const { return events_; }
  // Event id -> choice id -> resolution.
  const Resolutions& resolutions() const { return resolutions_; }

  // One of the seven, each with chance 1 in 7; the state is not looked at.
  EventDraft get_random_event(const state::GameState& game_state) const;

  // The resolution stored under the two ids, or nothing when either is unknown.
  std::optional<EventResolution> get_resolution(std::string_view event_id,
                                                std::string_view choice_id) const;

 private:
  std::vector<EventDraft> events_;
  Resolutions resolutions_;
};

}  // namespace wayfarrow::events
