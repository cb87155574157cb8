#include "core/events/event_draft.hpp"

#include <algorithm>
#include <set>

namespace wayfarrow::events {

namespace {

constexpr std::size_t MIN_CHOICES = 2;
constexpr std::size_t MAX_CHOICES = 7;

bool is_blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  });
}

}  // namespace

std::vector<std::string> EventDraft::validate(const state::ItemCatalog& item_catalog) const {
  std::vector<std::string> errors;
  // Only the choice text is tested for white space; the event's own texts only for being empty.
  if (event_id.empty()) errors.emplace_back("Missing event_id");
  if (title.empty()) errors.emplace_back("Missing title");
  if (narrative.empty()) errors.emplace_back("Missing narrative");
  if (choices.empty()) {
    errors.emplace_back("No choices provided");
  } else {
    if (choices.size() < MIN_CHOICES || choices.size() > MAX_CHOICES) {
      errors.emplace_back("Choices must be between 2 and 7 options");
    }
    std::set<std::string, std::less<>> seen_ids;
    for (const auto& choice : choices) {
      if (choice.id.empty()) errors.emplace_back("Choice id is required");
      // An empty id is an id like any other: a second one is a duplicate too.
      if (!seen_ids.insert(choice.id).second) errors.push_back("Duplicate choice id: " + choice.id);
      if (is_blank(choice.text)) {
        errors.push_back("Choice text missing for id " + (choice.id.empty() ? std::string("<unknown>") : choice.id));
      }
    }
  }
  // Item ids come last, after every choice message.
  for (const auto& choice : choices) {
    for (const auto& prerequisite : choice.prerequisites) {
      if (prerequisite.type == "has_item" && prerequisite.target && !prerequisite.target->empty() &&
          !item_catalog.has_item(*prerequisite.target)) {
        errors.push_back("Unknown item_id: " + *prerequisite.target);
      }
    }
  }
  return errors;
}

}  // namespace wayfarrow::events
