/*
 * Answers a Route's questions by scanning its landmarks in route order, passing over any that the
 * journey's story flags route around. It also builds the log and travel-screen lines from what it
 * finds.
 */
#include "core/trail/landmarks.hpp"

#include <algorithm>

#include "core/trail/trail_segments.hpp"

namespace wayfarrow::trail {

std::string_view Landmark::stretch() const {
  // A landmark at the journey's end lies on the last stretch, not beyond it.
  return ui::segment_name_at(std::min<std::int64_t>(mile, ui::TRAIL_SEGMENTS.back().end_miles - 1));
}

std::vector<const Landmark*> Route::reached_between(std::int64_t before, std::int64_t after,
                                                    const state::StoryFlags* flags) const {
  std::vector<const Landmark*> reached;
  for (const Landmark& landmark : landmarks_) {
    if (flags != nullptr && landmark.skipped(*flags)) continue;
    // The range is open at before and closed at after. A landmark exactly at the day's starting
    // mile was reached the day before; one exactly at its end is reached today.
    if (landmark.mile > before && landmark.mile <= after) reached.push_back(&landmark);
  }
  return reached;
}

const Landmark* Route::next_after(std::int64_t miles, const state::StoryFlags* flags) const {
  // find_if gives the first match, which is also the nearest, because landmarks are kept in
  // increasing mile order.
  const auto found = std::find_if(landmarks_.begin(), landmarks_.end(), [&](const Landmark& landmark) {
    return landmark.mile > miles && (flags == nullptr || !landmark.skipped(*flags));
  });
  return found == landmarks_.end() ? nullptr : &*found;
}

const Landmark* Route::with_event(std::string_view event_id) const {
  const auto found = std::find_if(landmarks_.begin(), landmarks_.end(), [&](const Landmark& landmark) {
    // Landmarks without an event are passed over, and if two events share an id the first landmark
    // wins.
    return landmark.event && landmark.event->event.event_id == event_id;
  });
  return found == landmarks_.end() ? nullptr : &*found;
}

std::string arrival_line(const Landmark& landmark) {
  if (landmark.arrival.empty()) return "Reached " + landmark.name + ".";
  // Arrival text that already contains the name is used whole. Otherwise the name is put in front,
  // as in "Fort Hall: text".
  if (landmark.arrival.find(landmark.name) != std::string::npos) return landmark.arrival;
  return landmark.name + ": " + landmark.arrival;
}

std::optional<std::string> next_landmark_text(const Route& route, std::int64_t miles,
                                              const state::StoryFlags* flags) {
  const Landmark* next = route.next_after(miles, flags);
  if (next == nullptr) return std::nullopt;
  // The distance is the landmark's mile minus the current miles. It is always above 0, because
  // next_after only takes landmarks beyond miles.
  return "Next: " + next->name + ", " + std::to_string(next->mile - miles) + " mi";
}

}  // namespace wayfarrow::trail
