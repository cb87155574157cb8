#pragma once
// The route's landmarks in route order: rivers, forts and sights, each at its mile from
// Independence (its historical distance scaled to the game's 2,000 miles), its stretch
// of the trail following from that mile. Some bring an event of their own, with fixed
// resolutions, shown on the day the wagon reaches them. Read once at start
// (trail_loader.hpp) and never changed, so a Route is shared read-only.
//
// Which landmarks a journey has reached follows from its miles alone, so a new journey
// starts the list again without anything to reset.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/deck_content.hpp"

namespace wayfarrow::trail {

struct Landmark {
  std::string id;
  std::string name;     // "Fort Laramie"
  std::int64_t mile = 0;
  std::string kind;     // "river", "fort", "landmark" or "end"
  std::string arrival;  // the log's text on the day the wagon reaches it
  std::string history;  // the fact behind it; shown nowhere
  // The landmark's own event; its segments are empty (it happens here, not on a stretch).
  std::optional<events::DeckEvent> event;
  // A flag that takes the wagon past this landmark by another road (a cutoff): while it
  // is set, the landmark is not reached, not logged, and its event is not shown.
  std::optional<std::string> skipped_by;

  // The name of the stretch that holds the mile ("Western Plains").
  std::string_view stretch() const;
  // True when `flags` (a journey's story flags) hold its skipped_by flag.
  bool skipped(const state::StoryFlags& flags) const { return skipped_by && flags.contains(*skipped_by); }
};

class Route {
 public:
  Route() = default;
  // `landmarks` in route order, miles strictly increasing (the loader sees to it).
  explicit Route(std::vector<Landmark> landmarks) : landmarks_(std::move(landmarks)) {}

  const std::vector<Landmark>& landmarks() const { return landmarks_; }

  // The landmarks a day from `before` to `after` miles reaches or passes: those whose
  // mile is above `before` and at most `after`, in route order, leaving out those the
  // `flags` skip (none without flags).
  std::vector<const Landmark*> reached_between(std::int64_t before, std::int64_t after,
                                               const state::StoryFlags* flags = nullptr) const;

  // The first landmark beyond `miles` that the `flags` do not skip, or nullptr when none
  // is left.
  const Landmark* next_after(std::int64_t miles, const state::StoryFlags* flags = nullptr) const;

  // The landmark whose event has `event_id`, or nullptr.
  const Landmark* with_event(std::string_view event_id) const;

 private:
  std::vector<Landmark> landmarks_;
};

// The log line of reaching `landmark`: its arrival text when that names it, else the
// name followed by the text ("Reached {name}." without one).
std::string arrival_line(const Landmark& landmark);

// "Next: Fort Laramie, 85 mi", the travel screen's note on the landmark ahead, or
// nothing when none is left.
std::optional<std::string> next_landmark_text(const Route& route, std::int64_t miles,
                                              const state::StoryFlags* flags = nullptr);

}  // namespace wayfarrow::trail
