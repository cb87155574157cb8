#include "core/events/shared_deck.hpp"

#include <utility>

#include "core/base/random.hpp"

namespace wayfarrow::events {

void SharedDeck::set_content(std::shared_ptr<const DeckContent> content) {
  if (!content) content = std::make_shared<const DeckContent>();
  const std::lock_guard lock(mutex_);
  content_ = std::move(content);
}

std::shared_ptr<const DeckContent> SharedDeck::content() const {
  const std::lock_guard lock(mutex_);
  return content_;
}

EventDraft SharedDeck::draw(const std::vector<EventDraft>& built_in, std::string_view segment_name) {
  const std::lock_guard lock(mutex_);
  std::vector<const EventDraft*> pool;
  for (const EventDraft& event : built_in) pool.push_back(&event);
  for (const DeckEvent& entry : content_->events) {
    if (entry.fits(segment_name)) pool.push_back(&entry.event);
  }
  std::vector<std::string_view> ids;
  ids.reserve(pool.size());
  for (const EventDraft* event : pool) ids.push_back(event->event_id);
  const std::size_t chosen = history_.choose(ids, [](std::size_t count) { return base::random_index(count); });
  history_.record(ids[chosen]);
  return *pool[chosen];
}

void SharedDeck::put_aside(std::string_view event_id) {
  const std::lock_guard lock(mutex_);
  history_.forget(event_id);
}

void SharedDeck::new_journey() {
  const std::lock_guard lock(mutex_);
  history_.clear();
}

bool SharedDeck::recently_shown(std::string_view event_id) const {
  const std::lock_guard lock(mutex_);
  return history_.recently_shown(event_id);
}

}  // namespace wayfarrow::events
