#pragma once
// Turns Gemini's reply texts into a validated EventDraft or EventResolution, or into
// nothing when a reply is unusable; the gateway then falls back to its deck. Replies
// are cleaned first (white space trimmed, a ``` fence and its "json" line removed),
// then read as JSON. Every problem ends in a "[Gemini] ..." console line and nothing;
// the parsers never throw.
//
// The reply is held to the types the game stores. Where an event or a resolution
// holds a text (ids, title, narrative, choice text, tier, prerequisite kind and target,
// outcome text), a JSON null reads as the empty text (a null prerequisite target as no
// target) and any other non-text value makes the whole reply unusable, reported on the
// "Parse error" line. A prerequisite value must be a number or null likewise. Nothing
// is converted, so no screen ever shows a value the reply did not give as text. Effect
// targets and values are kept as the reply gave them: the effect validation judges them.
//
// Pure functions with no state; the prefetch worker parses events while the main
// thread parses resolutions.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/events/event_draft.hpp"
#include "core/events/event_resolution.hpp"
#include "core/state/item_catalog.hpp"

namespace wayfarrow::gateway {

// Replies nested deeper than this are refused as unreadable JSON (real ones nest four
// levels), which keeps hostile replies from exhausting the stack.
inline constexpr std::size_t MAX_REPLY_NESTING = 64;

// The reply with white space trimmed from both ends and, when it opens with ```, its
// first and last lines dropped (only with three lines or more) and then a leading
// "json" line dropped.
std::string clean_reply(std::string_view reply_text);

// The first `count` characters of `text` (UTF-8 characters, not bytes; a byte that
// starts no valid character counts as one), never cutting a character in two.
std::string first_characters(std::string_view text, std::size_t count);

// The event of an event reply, validated against the catalog, or nothing. An absent
// reply text (the service sent none) is unusable.
std::optional<events::EventDraft> parse_event_draft(std::optional<std::string_view> reply_text,
                                                    const state::ItemCatalog& item_catalog);

// The resolution of `choice_id` from a resolution reply, its effects checked against
// the catalog, or nothing. The choice id is always the one asked about, never the
// reply's; the outcome has a text and effects only, never a success check.
std::optional<events::EventResolution> parse_event_resolution(std::optional<std::string_view> reply_text,
                                                              std::string_view choice_id,
                                                              const state::ItemCatalog& item_catalog);

// The building blocks of the two parsers, shared with the trail's data files, which
// carry events and resolutions in the replies' shape. Both throw std::runtime_error
// naming the part of a wrong JSON type; neither validates nor prints.
//
// The event of a JSON object that holds "event_id", "title", "narrative" and
// "choices" (std::out_of_range when one is missing).
events::EventDraft event_draft_from_json(const nlohmann::json& object);
// The effects of a JSON list of effect objects, in order. An entry without an
// operation, or whose operation names no EffectType, is left out and its operation
// text ("<missing>" when it has none) appended to `invalid_operations`. A reply's
// effects never name START_CONDITION; only a data file's (`data_file`) may.
std::vector<events::Effect> effects_from_json(const nlohmann::json& entries,
                                              std::vector<std::string>& invalid_operations, bool data_file = false);

// "['first', 'second']", the way lists of messages print in console lines.
std::string message_list(const std::vector<std::string>& messages);

}  // namespace wayfarrow::gateway
