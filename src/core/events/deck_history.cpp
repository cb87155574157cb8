#include "core/events/deck_history.hpp"

#include <algorithm>

namespace wayfarrow::events {

void DeckHistory::record(std::string_view event_id) { shown_.emplace_back(event_id); }

void DeckHistory::forget(std::string_view event_id) {
  const auto found = std::find(shown_.rbegin(), shown_.rend(), event_id);
  if (found != shown_.rend()) shown_.erase(std::next(found).base());
}

std::size_t DeckHistory::last_showing(std::string_view event_id) const {
  const auto found = std::find(shown_.rbegin(), shown_.rend(), event_id);
  return found == shown_.rend() ? 0 : static_cast<std::size_t>(shown_.rend() - found);
}

bool DeckHistory::recently_shown(std::string_view event_id) const {
  const std::size_t showing = last_showing(event_id);
  return showing > 0 && shown_.size() - showing < REPEAT_WINDOW;
}

std::size_t DeckHistory::longest_ago(const std::vector<std::string_view>& pool) const {
  std::size_t best = 0;
  std::size_t best_showing = SIZE_MAX;
  for (std::size_t i = 0; i < pool.size(); ++i) {
    const std::size_t showing = last_showing(pool[i]);
    if (showing < best_showing) {
      best_showing = showing;
      best = i;
    }
  }
  return best;
}

void DeckHistory::clear() { shown_.clear(); }

}  // namespace wayfarrow::events
