#pragma once
// The built-in events that keep the game playable off line: seven trail events and a
// fixed resolution for every one of their 24 choices, always there, and beside them the
// events read from the trail's data files, each tagged with the stretches where it can
// happen, held with the journey's history of what was shown in its SharedDeck, so a
// draw fits the wagon's stretch and repeats nothing of the last fifteen shown. The game
// has one deck for the run, the gateway's: the event flow and the workers use it by
// reference. The seven never change after construction and the SharedDeck locks what
// it holds, so the deck may be used from both threads; the random pick uses the shared
// generator. Events and resolutions are handed out as copies.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/event_draft.hpp"
#include "core/events/event_resolution.hpp"
#include "core/events/shared_deck.hpp"
#include "core/state/game_state.hpp"

namespace wayfarrow::events {

class FallbackDeck {
 public:
  using ChoiceResolutions = std::map<std::string, EventResolution, std::less<>>;
  using Resolutions = std::map<std::string, ChoiceResolutions, std::less<>>;

  // A deck with a SharedDeck of its own, holding no events beyond the seven until its
  // content is set.
  FallbackDeck();
  // A deck that draws through `shared`.
  explicit FallbackDeck(std::shared_ptr<SharedDeck> shared);

  // The seven events in their fixed order.
  const std::vector<EventDraft>& events() const { return events_; }
  // Event id -> choice id -> resolution.
  const Resolutions& resolutions() const { return resolutions_; }

  // An event for the journey today: one of the seven or of the loaded events that fit
  // it (stretch and miles, month, living members, flags), not among the last fifteen
  // shown while another is left (then the one shown longest ago), the location-free
  // ones at most 15 % of the chance while an event of the place is left; it counts
  // as shown from now on.
  EventDraft get_random_event(const state::GameState& game_state) const;

  // The loaded event `event_id` as a follow-up that falls due today: nothing when no
  // loaded event has that id or it does not fit the journey today; it counts as shown.
  std::optional<EventDraft> take_follow_up(std::string_view event_id, const state::GameState& game_state) const {
    return shared_->take_follow_up(event_id, game_state);
  }

  // The resolution stored under the two ids (among the seven, then the loaded events),
  // or nothing when either is unknown.
  std::optional<EventResolution> get_resolution(std::string_view event_id,
                                                std::string_view choice_id) const;

  // False only for a loaded event that cannot happen today (stretch, miles, month,
  // members or flags); events the deck does not hold (a generated one) and the seven
  // always fit.
  bool fits(const EventDraft& event, const state::GameState& game_state) const;

  // An event drawn and then put aside unshown: it no longer counts as shown.
  void put_aside(const EventDraft& event) const { shared_->put_aside(event.event_id); }

  // A new journey: what was shown in the last one no longer counts.
  void new_journey() const;

  const std::shared_ptr<SharedDeck>& shared() const { return shared_; }

 private:
  std::shared_ptr<SharedDeck> shared_;
  std::vector<EventDraft> events_;
  Resolutions resolutions_;
};

}  // namespace wayfarrow::events
