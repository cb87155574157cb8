/*
 * Keeps the deck's extra content and its showing history behind one mutex, so draws, follow-ups,
 * put-asides and resets from the prefetch worker and the main thread happen one at a time. draw
 * gathers the built-in events and the fitting content events into one pool, lets the history pick
 * one and records it before the lock is released, so two draws cannot both pick an event before
 * either records it. take_follow_up and put_aside change the same history, and new_journey clears
 * it.
 */
#include "core/events/shared_deck.hpp"

#include <algorithm>
#include <utility>

#include "core/base/random.hpp"

namespace wayfarrow::events {

void SharedDeck::set_content(std::shared_ptr<const DeckContent> content) {
  // A null content becomes an empty one, so draw and take_follow_up can dereference content_
  // without a check.
  if (!content) content = std::make_shared<const DeckContent>();
  const std::lock_guard lock(mutex_);
  // Callers that copied the old pointer through content() keep that content alive until they drop
  // it.
  content_ = std::move(content);
}

std::shared_ptr<const DeckContent> SharedDeck::content() const {
  const std::lock_guard lock(mutex_);
  return content_;
}

EventDraft SharedDeck::draw(const std::vector<EventDraft>& built_in, const state::GameState& game_state) {
  const std::lock_guard lock(mutex_);
  // pool, location_free and ids below are parallel, so the index the history returns maps straight
  // back to pool.
  std::vector<const EventDraft*> pool;
  std::vector<bool> location_free;
  for (const EventDraft& event : built_in) {
    pool.push_back(&event);
    // Built-in events count as location-free.
    location_free.push_back(true);
  }
  for (const DeckEvent& entry : content_->events) {
    if (!entry.fits(game_state)) continue;
    pool.push_back(&entry.event);
    location_free.push_back(entry.location_free());
  }
  std::vector<std::string_view> ids;
  ids.reserve(pool.size());
  for (const EventDraft* event : pool) ids.push_back(event->event_id);
  // With no event of a place in the pool (the seven alone) nothing is weighted, and the
  // pick is drawn as it always was, so a seeded journey on the seven plays as before.
  const bool any_placed = std::find(location_free.begin(), location_free.end(), false) != location_free.end();
  // choose_weighted takes one uniform draw, while choose takes a function giving an index below
  // the count.
  const std::size_t chosen =
      any_placed ? history_.choose_weighted(ids, location_free, base::random_unit())
                 : history_.choose(ids, [](std::size_t count) { return base::random_index(count); });
  history_.record(ids[chosen]);
  // Returns a copy, so a later set_content cannot change what the caller holds.
  return *pool[chosen];
}

std::optional<EventDraft> SharedDeck::take_follow_up(std::string_view event_id, const state::GameState& game_state) {
  const std::lock_guard lock(mutex_);
  const DeckEvent* entry = content_->find(event_id);
  // An unknown or unfitting follow-up is not recorded as shown.
  if (entry == nullptr || !entry->fits(game_state)) return std::nullopt;
  history_.record(event_id);
  return entry->event;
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

std::uint64_t SharedDeck::shown_count() const {
  const std::lock_guard lock(mutex_);
  return history_.shown_count();
}

}  // namespace wayfarrow::events
