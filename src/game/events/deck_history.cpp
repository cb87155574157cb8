/*
 * Stamps each showing with a running count and keeps, per event id, the stamp of its latest
 * showing; recency and the least-recent pick are both computed from those stamps.
 */
#include "game/events/deck_history.hpp"

namespace wayfarrow::events {

void DeckHistory::record(std::string_view event_id) {
  ++shown_;
  const auto found = last_shown_.find(event_id);
  if (found == last_shown_.end()) {
    last_shown_.emplace(std::string(event_id), shown_);
  } else {
    found->second = shown_;
  }
}

bool DeckHistory::recently_shown(std::string_view event_id) const {
  const auto found = last_shown_.find(event_id);
  return found != last_shown_.end() && shown_ - found->second < REPEAT_WINDOW;
}

std::size_t DeckHistory::longest_ago(const std::vector<std::string_view>& pool) const {
  std::size_t best = 0;
  std::uint64_t best_showing = UINT64_MAX;
  for (std::size_t i = 0; i < pool.size(); ++i) {
    const auto found = last_shown_.find(pool[i]);
    // An event never shown gets 0, below every real stamp (the first is 1), so it wins. Ties keep
    // the earliest index, and an empty pool returns 0.
    const std::uint64_t showing = found == last_shown_.end() ? 0 : found->second;
    if (showing < best_showing) {
      best_showing = showing;
      best = i;
    }
  }
  return best;
}

void DeckHistory::clear() {
  shown_ = 0;
  last_shown_.clear();
}

}  // namespace wayfarrow::events
