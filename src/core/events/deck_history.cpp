/*
 * Keeps this journey's showings as a list of ids, oldest first, and picks from a pool by the
 * latest position of each id in that list. recently_shown measures that position's distance from
 * the end. choose_weighted splits the fresh candidates into two groups and maps one roll onto
 * them. longest_ago is the fallback when every entry is recent.
 */
#include "core/events/deck_history.hpp"

#include <algorithm>

namespace wayfarrow::events {

void DeckHistory::record(std::string_view event_id) { shown_.emplace_back(event_id); }

void DeckHistory::forget(std::string_view event_id) {
  const auto found = std::find(shown_.rbegin(), shown_.rend(), event_id);
  // std::next(found).base() is the forward iterator at the same element, so only the latest
  // showing is erased; older ones stay.
  if (found != shown_.rend()) shown_.erase(std::next(found).base());
}

std::size_t DeckHistory::last_showing(std::string_view event_id) const {
  const auto found = std::find(shown_.rbegin(), shown_.rend(), event_id);
  // rend() - found counts from the front: for {a, b, a}, the last a is found first and gives 3.
  return found == shown_.rend() ? 0 : static_cast<std::size_t>(shown_.rend() - found);
}

bool DeckHistory::recently_shown(std::string_view event_id) const {
  const std::size_t showing = last_showing(event_id);
  // With 20 showings, an event at position 6 is 14 back, so it is recent; at position 5 it is 15
  // back and may be drawn.
  return showing > 0 && shown_.size() - showing < REPEAT_WINDOW;
}

std::size_t DeckHistory::longest_ago(const std::vector<std::string_view>& pool) const {
  std::size_t best = 0;
  std::size_t best_showing = SIZE_MAX;
  for (std::size_t i = 0; i < pool.size(); ++i) {
    const std::size_t showing = last_showing(pool[i]);
    // Strict < keeps the earlier pool entry on a tie; a never-shown entry (0) cannot be beaten.
    if (showing < best_showing) {
      best_showing = showing;
      best = i;
    }
  }
  return best;
}

std::size_t DeckHistory::choose_weighted(const std::vector<std::string_view>& pool,
                                         const std::vector<bool>& location_free, double roll) const {
  std::vector<std::size_t> free_candidates;
  std::vector<std::size_t> placed_candidates;
  for (std::size_t i = 0; i < pool.size(); ++i) {
    if (recently_shown(pool[i])) continue;
    (i < location_free.size() && location_free[i] ? free_candidates : placed_candidates).push_back(i);
  }
  if (free_candidates.empty() && placed_candidates.empty()) return longest_ago(pool);
  const auto free_count = static_cast<double>(free_candidates.size());
  const auto placed_count = static_cast<double>(placed_candidates.size());
  // The location-free group's share: its plain share when that is small enough, else
  // LOCATION_FREE_SHARE; all of it when nothing else is left.
  double free_share = free_count / (free_count + placed_count);
  // Example: 3 free and 7 placed candidates give 0.3, cut to 0.15; with no placed candidate left,
  // the share stays 1.0.
  if (!placed_candidates.empty()) free_share = std::min(free_share, LOCATION_FREE_SHARE);
  roll = std::clamp(roll, 0.0, 1.0);
  const auto pick = [](const std::vector<std::size_t>& group, double unit) {
    const auto k = static_cast<std::size_t>(unit * static_cast<double>(group.size()));
    // The min keeps a unit of exactly 1.0, which the clamp allows, inside the group.
    return group[std::min(k, group.size() - 1)];
  };
  if (roll < free_share) return pick(free_candidates, roll / free_share);
  // Rescales the rest of the roll over the placed group: with share 0.15 and roll 0.575, the unit
  // is 0.5.
  return pick(placed_candidates, (roll - free_share) / (1.0 - free_share));
}

void DeckHistory::clear() { shown_.clear(); }

}  // namespace wayfarrow::events
