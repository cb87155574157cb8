/*
 * Turns Gemini's reply text into an event draft or a resolution, or into nothing. The public
 * parse_event_draft and parse_event_resolution wrap inner functions and catch every exception,
 * print it, and return nothing. Inside, a reply passes through clean_reply (trims whitespace and a
 * code fence), then read_json (nesting check, then the JSON reader). Shape checks and the builders
 * come next, where a wrong JSON type throws through wrong_type. Finally the item catalog validates
 * the result. Unreadable JSON, missing keys and failed validation each print their own line and
 * return nothing without throwing.
 */
#include "core/gemini_gateway/reply_parser.hpp"

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/base/console.hpp"
#include "core/events/effect_type.hpp"
#include "core/events/number.hpp"
#include "core/validators/effect_validation.hpp"

namespace wayfarrow::gateway {

namespace {

using nlohmann::json;

// The echo after an unreadable event reply shows this many characters of it.
constexpr std::size_t ECHO_CHARACTERS = 200;

constexpr std::string_view WHITE_SPACE = " \t\n\r\f\v";
constexpr std::string_view FENCE = "```";

// A reply the JSON reader refused; reported on the JSON parse-error line.
class UnreadableJson : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Refuses texts whose arrays and objects nest deeper than MAX_REPLY_NESTING, before the
// JSON reader builds them (copying and printing JSON values recurse).
void check_nesting(std::string_view text) {
  // Only brackets outside strings count. escaped makes \" inside a string keep it open, and
  // closers at depth 0 are ignored so a stray ']' cannot underflow. For example, "[[1]]" peaks at
  // 2, and "[\"[[[\"]" peaks at 1. Unbalanced text is left for the reader to refuse.
  std::size_t depth = 0;
  bool in_string = false;
  bool escaped = false;
  for (const char c : text) {
    if (in_string) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      // Throws at the first opening bracket that goes one level past MAX_REPLY_NESTING, before the
      // reader has built anything.
      if (++depth > MAX_REPLY_NESTING) {
        throw UnreadableJson("JSON nested deeper than " + std::to_string(MAX_REPLY_NESTING) + " levels");
      }
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
}

json read_json(const std::string& text) {
  check_nesting(text);
  try {
    return json::parse(text);
  } catch (const json::parse_error& error) {
    // Rethrowing as UnreadableJson routes reader errors to the "JSON parse error" lines; every
    // other exception reaches the wrappers' "Parse error" line.
    throw UnreadableJson(error.what());
  }
}

// A reply part of the wrong JSON type: the whole reply is unusable.
[[noreturn]] void wrong_type(std::string_view key, std::string_view expected, const json& value) {
  // The message reads, for example, "\"title\" must be a string, not number".
  throw std::runtime_error("\"" + std::string(key) + "\" must be " + std::string(expected) + ", not " +
                           value.type_name());
}

// The text under `key`, which must be present: a string as it is, null as the empty text.
std::string text_member(const json& object, std::string_view key) {
  // A missing key makes at throw, so callers check required keys with has_keys first. Any throw
  // here ends at a wrapper as a parse error.
  const json& value = object.at(key);
  if (value.is_null()) return {};
  if (!value.is_string()) wrong_type(key, "a string", value);
  return value.get<std::string>();
}

// The text under `key`, or `fallback` when the key is missing.
std::string optional_text_member(const json& object, std::string_view key, std::string fallback) {
  // A key present with null counts as present, so it yields the empty text, not `fallback`.
  if (!object.contains(key)) return fallback;
  return text_member(object, key);
}

bool has_keys(const json& object, std::initializer_list<std::string_view> keys) {
  for (const auto key : keys) {
    if (!object.contains(key)) return false;
  }
  return true;
}

events::Prerequisite build_prerequisite(const json& object) {
  events::Prerequisite prerequisite;
  prerequisite.type = optional_text_member(object, "type", "");
  // A null target counts as none.
  if (const auto target = object.find("target"); target != object.end() && !target->is_null()) {
    if (!target->is_string()) wrong_type("target", "a string", *target);
    prerequisite.target = target->get<std::string>();
  }
  if (const auto value = object.find("value"); value != object.end() && !value->is_null()) {
    // Anything Number::from_json turns down, such as a string, makes the whole reply unusable.
    auto number = events::Number::from_json(*value);
    if (!number) wrong_type("value", "a number", *value);
    prerequisite.value = *number;
  }
  return prerequisite;
}

std::vector<events::Prerequisite> build_prerequisites(const json& choice) {
  std::vector<events::Prerequisite> prerequisites;
  const auto found = choice.find("prerequisites");
  if (found == choice.end()) return prerequisites;
  const json& list = *found;
  // An object or a text holds no prerequisite entries; anything else but a list is wrong.
  if (list.is_object() || list.is_string()) return prerequisites;
  if (!list.is_array()) wrong_type("prerequisites", "a list", list);
  for (const json& entry : list) {
    // Entries that are not objects are skipped without a word.
    if (entry.is_object()) prerequisites.push_back(build_prerequisite(entry));
  }
  return prerequisites;
}

events::Choice build_choice(const json& object) {
  // A choice that is not an object is reported under the key "choices".
  if (!object.is_object()) wrong_type("choices", "a list of objects", object);
  events::Choice choice;
  choice.id = optional_text_member(object, "id", "");
  choice.text = optional_text_member(object, "text", "");
  choice.prerequisites = build_prerequisites(object);
  return choice;
}

}  // namespace

std::string message_list(const std::vector<std::string>& messages) {
  // For example, {"a", "b"} gives "['a', 'b']" and an empty list gives "[]".
  std::string text = "[";
  for (std::size_t i = 0; i < messages.size(); ++i) {
    if (i > 0) text += ", ";
    text += "'" + messages[i] + "'";
  }
  return text + "]";
}

events::EventDraft event_draft_from_json(const json& data) {
  const json& choices = data.at("choices");
  if (!choices.is_array()) wrong_type("choices", "a list", choices);

  events::EventDraft draft;
  draft.event_id = text_member(data, "event_id");
  draft.title = text_member(data, "title");
  draft.narrative = text_member(data, "narrative");
  for (const json& choice : choices) draft.choices.push_back(build_choice(choice));
  // A missing tier becomes "minor", but a null tier becomes the empty text.
  draft.tier = optional_text_member(data, "tier", "minor");
  return draft;
}

std::vector<events::Effect> effects_from_json(const json& entries, std::vector<std::string>& invalid_operations,
                                              bool data_file) {
  // data_file chooses which text table turns operation names into effect types.
  if (!entries.is_array()) wrong_type("effects", "a list", entries);
  std::vector<events::Effect> effects;
  for (const json& entry : entries) {
    if (!entry.is_object()) wrong_type("effects", "a list of objects", entry);
    const auto operation = entry.find("operation");
    if (operation != entry.end() && !operation->is_string()) wrong_type("operation", "a string", *operation);
    // A missing operation, or a name the chosen table does not know, gives no type. The entry is
    // then recorded and skipped, so every bad name is collected before the caller rejects the lot.
    const auto type = operation == entry.end()
                          ? std::nullopt
                          : (data_file ? events::data_effect_type_from_text(operation->get_ref<const std::string&>())
                                       : events::effect_type_from_text(operation->get_ref<const std::string&>()));
    if (!type) {
      invalid_operations.push_back(operation == entry.end() ? "<missing>"
                                                            : operation->get_ref<const std::string&>());
      continue;
    }
    events::Effect effect{*type, std::nullopt, std::nullopt};
    // target and value are kept as raw JSON of any type; validate_effect_targets checks them
    // afterwards.
    if (const auto target = entry.find("target"); target != entry.end()) effect.target = *target;
    if (const auto value = entry.find("value"); value != entry.end()) effect.value = *value;
    effects.push_back(std::move(effect));
  }
  return effects;
}

namespace {

std::optional<events::EventDraft> event_from_reply(std::optional<std::string_view> reply_text,
                                                   const state::ItemCatalog& item_catalog) {
  // A reply without text throws, so the wrapper prints it as a parse error.
  if (!reply_text) throw std::runtime_error("the reply carries no text");
  json data;
  try {
    data = read_json(clean_reply(*reply_text));
  } catch (const UnreadableJson& error) {
    base::console_line(std::string("[Gemini] JSON parse error: ") + error.what());
    // first_characters cuts at a character boundary, so the echo never ends inside a UTF-8
    // sequence.
    base::console_line("[Gemini] Response was: " + first_characters(*reply_text, ECHO_CHARACTERS) + "...");
    return std::nullopt;
  }

  // A list or a text has none of the keys; numbers, booleans and null cannot be asked.
  if (!data.is_object() && !data.is_array() && !data.is_string()) {
    // Scalars throw and reach the "Parse error" line. An array or a string instead reaches the
    // "Missing required fields" line below.
    throw std::runtime_error(std::string("expected a JSON object, not ") + data.type_name());
  }
  if (!data.is_object() || !has_keys(data, {"event_id", "title", "narrative", "choices"})) {
    base::console_line("[Gemini] Missing required fields in event draft");
    return std::nullopt;
  }

  events::EventDraft draft = event_draft_from_json(data);

  // Any message from the draft's own validation discards the whole draft.
  const auto errors = draft.validate(item_catalog);
  if (!errors.empty()) {
    base::console_line("[Gemini] Validation errors: " + message_list(errors));
    return std::nullopt;
  }
  return draft;
}

std::optional<events::EventResolution> resolution_from_reply(std::optional<std::string_view> reply_text,
                                                             std::string_view choice_id,
                                                             const state::ItemCatalog& item_catalog) {
  if (!reply_text) throw std::runtime_error("the reply carries no text");
  json data;
  try {
    data = read_json(clean_reply(*reply_text));
  } catch (const UnreadableJson& error) {
    base::console_line(std::string("[Gemini] JSON parse error in resolution: ") + error.what());
    return std::nullopt;
  }

  if (!data.is_object() && !data.is_array() && !data.is_string()) {
    throw std::runtime_error(std::string("expected a JSON object, not ") + data.type_name());
  }
  if (!data.is_object() || !has_keys(data, {"text", "effects"})) {
    base::console_line("[Gemini] Missing required fields in resolution");
    return std::nullopt;
  }

  const std::string text = text_member(data, "text");
  const json& entries = data.at("effects");

  std::vector<std::string> invalid_operations;
  // Each unknown operation gets its own line, then one discard line follows, so none is hidden
  // behind the first.
  std::vector<events::Effect> effects = effects_from_json(entries, invalid_operations);
  for (const auto& shown : invalid_operations) base::console_line("[Gemini] Invalid effect operation: " + shown);
  if (!invalid_operations.empty()) {
    base::console_line("[Gemini] Effect validation errors, discarding resolution.");
    return std::nullopt;
  }

  // Targets are checked only once every operation is known.
  const auto errors = validators::validate_effect_targets(effects, item_catalog);
  if (!errors.empty()) {
    base::console_line("[Gemini] Effect validation errors: " + message_list(errors));
    return std::nullopt;
  }

  // Only the text and the effects come from a reply: never a success check.
  events::Outcome outcome;
  outcome.text = text;
  outcome.effects = std::move(effects);
  // The resolution carries the caller's choice id, never one from the reply.
  return events::EventResolution{std::string(choice_id), std::move(outcome)};
}

}  // namespace

std::string clean_reply(std::string_view reply_text) {
  // Trimming covers both ends; an all-whitespace reply becomes the empty text.
  const auto first = reply_text.find_first_not_of(WHITE_SPACE);
  if (first == std::string_view::npos) return {};
  const auto last = reply_text.find_last_not_of(WHITE_SPACE);
  std::string text(reply_text.substr(first, last - first + 1));
  if (!text.starts_with(FENCE)) return text;

  // Drop the fence lines, whatever they hold, when there is something between them.
  const auto first_break = text.find('\n');
  const auto last_break = text.rfind('\n');
  if (first_break != std::string::npos && last_break != first_break) {
    text = text.substr(first_break + 1, last_break - first_break - 1);
  }
  // A first inner line starting with "json", such as a language tag on its own line, is dropped
  // too. With no further break, nothing is left.
  if (text.starts_with("json")) {
    const auto line_end = text.find('\n');
    text = line_end == std::string::npos ? std::string() : text.substr(line_end + 1);
  }
  return text;
}

std::string first_characters(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  // Counts characters, not bytes. Lead bytes C2–DF start two bytes, E0–EF three and F0–F4 four;
  // any other byte counts alone. For example, "héllo" with count 2 gives "hé", three bytes.
  for (std::size_t taken = 0; taken < count && end < text.size(); ++taken) {
    const auto lead = static_cast<unsigned char>(text[end]);
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
    }
    // A character counts whole only when all its continuation bytes follow.
    bool complete = end + length <= text.size();
    for (std::size_t i = 1; complete && i < length; ++i) {
      complete = (static_cast<unsigned char>(text[end + i]) & 0xC0) == 0x80;
    }
    // An incomplete or malformed sequence advances one byte, so the cut never runs past the text.
    end += complete ? length : 1;
  }
  return std::string(text.substr(0, end));
}

std::optional<events::EventDraft> parse_event_draft(std::optional<std::string_view> reply_text,
                                                    const state::ItemCatalog& item_catalog) {
  // No exception leaves here: every failure ends as an empty result after at least one console
  // line.
  try {
    return event_from_reply(reply_text, item_catalog);
  } catch (const std::exception& error) {
    base::console_line(std::string("[Gemini] Parse error: ") + error.what());
  } catch (...) {
    base::console_line("[Gemini] Parse error: unknown error");
  }
  return std::nullopt;
}

std::optional<events::EventResolution> parse_event_resolution(std::optional<std::string_view> reply_text,
                                                              std::string_view choice_id,
                                                              const state::ItemCatalog& item_catalog) {
  try {
    return resolution_from_reply(reply_text, choice_id, item_catalog);
  } catch (const std::exception& error) {
    base::console_line(std::string("[Gemini] Parse error in resolution: ") + error.what());
  } catch (...) {
    base::console_line("[Gemini] Parse error in resolution: unknown error");
  }
  return std::nullopt;
}

}  // namespace wayfarrow::gateway
