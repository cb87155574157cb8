#pragma once
// A trail event: id, title, narrative and its choices in display order. Built by the
// reply parser (on the prefetch worker) or by the fallback deck, then only read: it is
// handed to the main thread as a copy, so nothing about it is shared between threads.

#include <string>
#include <vector>

#include "core/events/choice.hpp"
#include "core/state/item_catalog.hpp"

namespace wayfarrow::events {

struct EventDraft {
  std::string event_id;
  std::string title;
  std::string narrative;
  // 2 to 7 in a valid event.
  std::vector<Choice> choices;
  // Carried from the reply; nothing reads it.
  std::string tier = "minor";

  friend bool operator==(const EventDraft&, const EventDraft&) = default;

  // Every problem of the event, in a fixed order; empty when the event is valid.
  // Never throws.
  std::vector<std::string> validate(const state::ItemCatalog& item_catalog) const;
};

}  // namespace wayfarrow::events
