#pragma once
// What the built-in deck has shown in this journey, and the draw that keeps it from
// repeating: an event shown among the last fifteen is not drawn again while any other
// event of the pool is left; when none is, the one shown longest ago comes back.
// A plain value with no lock of its own: SharedDeck guards it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wayfarrow::events {

// How many of the most recent showings an event must not be among to be drawn again.
inline constexpr std::size_t REPEAT_WINDOW = 15;

// The share of a draw's chance that events tied to no place (the seven and those
// tagged "anywhere") get at most, as long as an event of the wagon's own place is
// there to draw. Below a quarter with room to spare: on a stretch whose own events
// were all shown lately only the location-free ones are left, and those draws count
// in full.
inline constexpr double LOCATION_FREE_SHARE = 0.15;

class DeckHistory {
 public:
  // Counts `event_id` as shown now.
  void record(std::string_view event_id);

  // Takes back the latest showing of `event_id`: an event drawn for the prefetch slot
  // and put aside unshown (it no longer fits the stretch) does not count.
  void forget(std::string_view event_id);

  // True when `event_id` is among the last REPEAT_WINDOW showings.
  bool recently_shown(std::string_view event_id) const;

  // The index into `pool` of the event to show next: one picked by `pick` (given how
  // many candidates there are, it returns 0 to count - 1) among those not recently
  // shown, in pool order; when every one was, the one shown longest ago (a never-shown
  // one cannot be among them). `pool` must not be empty.
  template <typename Pick>
  std::size_t choose(const std::vector<std::string_view>& pool, Pick pick) const {
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < pool.size(); ++i) {
      if (!recently_shown(pool[i])) candidates.push_back(i);
    }
    if (!candidates.empty()) return candidates[pick(candidates.size()) % candidates.size()];
    return longest_ago(pool);
  }

  // The same with the location-free events weighted down: among those not recently
  // shown, the ones marked in `location_free` (one mark per pool entry) together get at
  // most LOCATION_FREE_SHARE of the chance while any unmarked one is left; each one
  // within its group is equally likely. `roll` is a uniform draw from [0, 1).
  std::size_t choose_weighted(const std::vector<std::string_view>& pool, const std::vector<bool>& location_free,
                              double roll) const;

  // Forgets every showing: a new journey starts.
  void clear();

  // How many events were shown in this journey.
  std::uint64_t shown_count() const { return shown_.size(); }

 private:
  std::size_t longest_ago(const std::vector<std::string_view>& pool) const;
  // The position in shown_ of the latest showing of `event_id`, counted from 1; 0 when
  // it was never shown.
  std::size_t last_showing(std::string_view event_id) const;

  // Every showing of this journey, oldest first.
  std::vector<std::string> shown_;
};

}  // namespace wayfarrow::events
