/*
 * Turns the trail folder's JSON into game content: hazard tables first, then landmarks, then the
 * deck's event files, then store prices, each item checked on its own. Every check goes through
 * fail, which throws a Failure carrying a field path and a message. The per-item loops in
 * load_trail catch it, print it through report and skip only that item. A set of event ids, seeded
 * with the built-in deck's, is shared by landmark and deck events, so the first holder of an id
 * keeps it. Prices are read last because read_store_prices is given the landmarks already kept.
 */
#include "core/trail/trail_loader.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <set>
#include <stdexcept>
#include <utility>

#include "core/base/console.hpp"
#include "core/base/data_paths.hpp"
#include "core/events/effect_type.hpp"
#include "core/events/fallback_deck.hpp"
#include "core/events/shared_deck.hpp"
#include "core/gemini_gateway/reply_parser.hpp"
#include "core/trail/price_loader.hpp"
#include "core/trail/trail_json_file.hpp"
#include "core/trail/trail_segments.hpp"
#include "core/validators/effect_validation.hpp"

namespace wayfarrow::trail {

namespace {

using nlohmann::json;

// The operations that change nothing in the game: no file may use them.
constexpr std::array<events::EffectType, 2> INERT_OPERATIONS = {events::EffectType::ADVANCE_TIME,
                                                                events::EffectType::MODIFY_STAT};

// The only skills a success check may name; the match is exact, so "Hunter" fails.
constexpr std::array<std::string_view, 3> SKILLS = {"hunter", "guide", "doctor"};
// The only kinds a landmark may have, matched exactly like SKILLS.
constexpr std::array<std::string_view, 4> LANDMARK_KINDS = {"river", "fort", "landmark", "end"};

// A failing part of an event or landmark: the field, and what is wrong with it.
struct Failure {
  // Path to the failing value as built by the readers, e.g. "choice
  // ford.resolution.success_required.dc" for a bad dc in the resolution of choice "ford".
  std::string field;
  std::string message;
};

// Throwing lets nested readers abandon the whole event or landmark at its first problem; Failure
// is not a std::exception, so only handlers that name Failure see the field and message apart.
[[noreturn]] void fail(std::string field, std::string message) { throw Failure{std::move(field), std::move(message)}; }

// The message uses the JSON type's own name, e.g. "must be an object, not array".
void require_object(const json& value, const std::string& field) {
  if (!value.is_object()) fail(field, std::string("must be an object, not ") + value.type_name());
}

// Every key of `object` must be one of `allowed`, and every one of `required` present.
void check_keys(const json& object, const std::string& where, std::initializer_list<std::string_view> allowed,
                std::initializer_list<std::string_view> required) {
  // Unknown keys are tested before missing ones, and fail stops at the first of either.
  for (const auto& item : object.items()) {
    if (std::find(allowed.begin(), allowed.end(), item.key()) == allowed.end()) {
      // An empty `where` marks an object's top level, where the key stands alone instead of as
      // "where.key".
      fail(where.empty() ? item.key() : where + "." + item.key(), "unknown key");
    }
  }
  for (const auto key : required) {
    if (!object.contains(key)) fail(where.empty() ? std::string(key) : where + "." + std::string(key), "missing");
  }
}

// Callers have made sure `key` is present, through check_keys or contains, since at() throws on a
// missing key.
std::string required_text(const json& object, std::string_view key, const std::string& field) {
  const json& value = object.at(key);
  if (!value.is_string() || value.get_ref<const std::string&>().empty()) fail(field, "must be a text that is not empty");
  return value.get<std::string>();
}

// Builds effects with the gateway's parser, then applies the file rules: no unknown or inert
// operations, follow-ups with a non-empty text target, and targets that fit the item catalog. The
// first breach becomes a Failure under `field`.
std::vector<events::Effect> read_effects(const json& list, const std::string& field,
                                         const state::ItemCatalog& item_catalog) {
  std::vector<std::string> invalid;
  std::vector<events::Effect> effects;
  try {
    // Parser exceptions are rethrown as a Failure so the console names the file's field and not
    // only the parser's message.
    effects = gateway::effects_from_json(list, invalid, true);
  } catch (const std::exception& error) {
    fail(field, error.what());
  }
  // Only the first unknown operation is named.
  if (!invalid.empty()) fail(field, "unknown operation " + invalid.front());
  for (const auto& effect : effects) {
    if (std::find(INERT_OPERATIONS.begin(), INERT_OPERATIONS.end(), effect.operation) != INERT_OPERATIONS.end()) {
      fail(field, "operation " + std::string(events::effect_type_value(effect.operation)) + " changes nothing in the game");
    }
  }
  for (const auto& effect : effects) {
    // A follow-up names the data event that comes of it; whether that event exists is
    // known only once every file is read, and is checked again when it falls due.
    if (effect.operation == events::EffectType::QUEUE_FOLLOWUP &&
        (!effect.target || !effect.target->is_string() || effect.target->get_ref<const std::string&>().empty())) {
      fail(field, "queue_followup needs the id of an event as its target");
    }
  }
  std::vector<std::string> messages;
  try {
    // Every message the target check returns is joined into one failure.
    messages = validators::validate_effect_targets(effects, item_catalog);
  } catch (const std::exception& error) {
    fail(field, error.what());
  }
  if (!messages.empty()) fail(field, gateway::message_list(messages));
  return effects;
}

events::SuccessCheck read_check(const json& object, const std::string& field) {
  require_object(object, field);
  check_keys(object, field, {"skill", "dc", "random"}, {"dc"});
  events::SuccessCheck check;
  const json& dc = object.at("dc");
  // The range is tested as long long before the int conversion, so a number such as 5000000000
  // fails the test instead of overflowing int.
  if (!dc.is_number_integer() || dc.get<long long>() < 1 || dc.get<long long>() > 30) {
    fail(field + ".dc", "must be a whole number from 1 to 30");
  }
  check.difficulty = dc.get<int>();
  if (object.contains("skill")) {
    const json& skill = object.at("skill");
    if (!skill.is_string() ||
        std::find(SKILLS.begin(), SKILLS.end(), skill.get_ref<const std::string&>()) == SKILLS.end()) {
      fail(field + ".skill", "must be \"hunter\", \"guide\" or \"doctor\"");
    }
    check.skill = skill.get<std::string>();
  }
  // "random" is only type-checked here.
  if (object.contains("random") && !object.at("random").is_boolean()) fail(field + ".random", "must be true or false");
  return check;
}

// Text and effects are always required; the success check is optional. Text may be an empty string
// only when a check is present.
events::EventResolution read_resolution(const json& object, const std::string& choice_id, const std::string& field,
                                        const state::ItemCatalog& item_catalog) {
  require_object(object, field);
  check_keys(object, field,
             {"text", "effects", "success_required", "success_text", "failure_text", "success_effects",
              "failure_effects"},
             {"text", "effects"});
  events::Outcome outcome;
  if (!object.at("text").is_string()) fail(field + ".text", "must be a text");
  outcome.text = object.at("text").get<std::string>();
  outcome.effects = read_effects(object.at("effects"), field + ".effects", item_catalog);
  if (object.contains("success_required")) {
    outcome.success_required = read_check(object.at("success_required"), field + ".success_required");
    // With a check both texts are demanded; without one they are optional but, when given, must
    // not be empty.
    for (const auto* key : {"success_text", "failure_text"}) {
      if (!object.contains(key)) fail(field + "." + key, "missing (needed with a success check)");
    }
  } else if (outcome.text.empty()) {
    fail(field + ".text", "must not be empty without a success check");
  }
  if (object.contains("success_text")) outcome.success_text = required_text(object, "success_text", field + ".success_text");
  if (object.contains("failure_text")) outcome.failure_text = required_text(object, "failure_text", field + ".failure_text");
  if (object.contains("success_effects")) {
    outcome.success_effects = read_effects(object.at("success_effects"), field + ".success_effects", item_catalog);
  }
  if (object.contains("failure_effects")) {
    outcome.failure_effects = read_effects(object.at("failure_effects"), field + ".failure_effects", item_catalog);
  }
  return events::EventResolution{choice_id, std::move(outcome)};
}

// "anywhere" is accepted only as the sole entry; any other entry must be a stretch's display name
// such as "Kansas River", not its video key.
std::vector<std::string> read_segments(const json& value) {
  if (!value.is_array() || value.empty()) fail("segments", "must be a list of stretch names");
  std::vector<std::string> segments;
  for (const json& entry : value) {
    if (!entry.is_string()) fail("segments", "must be a list of stretch names");
    const auto& name = entry.get_ref<const std::string&>();
    if (name == events::ANYWHERE) {
      if (value.size() != 1) fail("segments", "\"anywhere\" stands alone");
    } else if (!is_stretch_name(name)) {
      fail("segments", "\"" + name + "\" names no stretch");
    }
    segments.push_back(name);
  }
  return segments;
}

// A list of texts that are not empty and not repeated (flag and member names).
std::vector<std::string> read_names(const json& value, const std::string& field) {
  if (!value.is_array() || value.empty()) fail(field, "must be a list of names that is not empty");
  std::vector<std::string> names;
  for (const json& entry : value) {
    if (!entry.is_string() || entry.get_ref<const std::string&>().empty()) {
      fail(field, "must be a list of names that is not empty");
    }
    // The first repeated name fails the list: ["a", "b", "a"] fails with names "a" twice.
    if (std::find(names.begin(), names.end(), entry.get<std::string>()) != names.end()) {
      fail(field, "names \"" + entry.get<std::string>() + "\" twice");
    }
    names.push_back(entry.get<std::string>());
  }
  return names;
}

// Whole numbers 1 to 12 without repeats; as with dc, the range test runs on long long before the
// int conversion.
std::vector<int> read_months(const json& value) {
  if (!value.is_array() || value.empty()) fail("months", "must be a list of months, 1 to 12");
  std::vector<int> months;
  for (const json& entry : value) {
    if (!entry.is_number_integer() || entry.get<long long>() < 1 || entry.get<long long>() > 12) {
      fail("months", "must be a list of months, 1 to 12");
    }
    const int month = entry.get<int>();
    if (std::find(months.begin(), months.end(), month) != months.end()) {
      fail("months", "names month " + std::to_string(month) + " twice");
    }
    months.push_back(month);
  }
  return months;
}

// [from, to]: miles from Independence, from below to, inside the event's stretches.
events::MileRange read_miles(const json& value, const std::vector<std::string>& segments) {
  // The last stretch's end, 2000 in the table, is the highest mile a range may reach.
  const std::int64_t last_mile = ui::TRAIL_SEGMENTS.back().end_miles;
  const std::string shape = "must be [from, to], whole miles from 0 to " + std::to_string(last_mile) + ", from below to";
  if (!value.is_array() || value.size() != 2 || !value[0].is_number_integer() || !value[1].is_number_integer()) {
    fail("miles", shape);
  }
  const events::MileRange range{value[0].get<std::int64_t>(), value[1].get<std::int64_t>()};
  // `from` must lie strictly below `to`, so [300, 300] fails; `to` itself counts in the overlap
  // test below.
  if (range.from < 0 || range.to > last_mile || range.from >= range.to) fail("miles", shape);
  // An "anywhere" event accepts any range within bounds.
  const bool anywhere = segments.size() == 1 && segments.front() == events::ANYWHERE;
  for (const auto& stretch : ui::TRAIL_SEGMENTS) {
    // Mile 2000 is the journey's end, on the last stretch.
    const std::int64_t end = stretch.end_miles == last_mile ? last_mile + 1 : stretch.end_miles;
    // A stretch counts when the range touches it, `to` included: [200, 300] reaches Eastern Plains
    // (0 to 250) and Kansas River (250 to 450), and [100, 250] reaches Kansas River as well, since
    // 250 >= 250. Each stretch reached must be among the segments.
    const bool overlaps = range.from < end && range.to >= stretch.start_miles;
    if (overlaps && !anywhere && std::find(segments.begin(), segments.end(), stretch.name) == segments.end()) {
      fail("miles", "reach into " + std::string(stretch.name) + ", which is not among the event's segments");
    }
  }
  return range;
}

// The members of the party the files may name.
const std::vector<std::string>& party_names() {
  // Built once, on first use, from a default GameState's party, so the allowed names follow the
  // party the game starts with.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> found;
    for (const auto& member : state::GameState{}.party) found.push_back(member.name);
    return found;
  }();
  return names;
}

// Each condition key is optional and an absent one keeps the field's default. Members must belong
// to the starting party, and a flag that is both required and excluded fails: requires ["ford"]
// with excludes ["ford"].
events::EventConditions read_conditions(const json& object) {
  events::EventConditions conditions;
  if (object.contains("months")) conditions.months = read_months(object.at("months"));
  if (object.contains("members")) {
    conditions.members = read_names(object.at("members"), "members");
    for (const auto& name : conditions.members) {
      if (std::find(party_names().begin(), party_names().end(), name) == party_names().end()) {
        fail("members", "\"" + name + "\" is no member of the party");
      }
    }
  }
  if (object.contains("requires_flags")) {
    conditions.requires_flags = read_names(object.at("requires_flags"), "requires_flags");
  }
  if (object.contains("excludes_flags")) {
    conditions.excludes_flags = read_names(object.at("excludes_flags"), "excludes_flags");
  }
  for (const auto& flag : conditions.requires_flags) {
    if (std::find(conditions.excludes_flags.begin(), conditions.excludes_flags.end(), flag) !=
        conditions.excludes_flags.end()) {
      fail("excludes_flags", "\"" + flag + "\" is also required: the event could never come");
    }
  }
  return conditions;
}

// Checks the file shape first (allowed keys, segments, miles, conditions, choice layout), then
// builds the event with the gateway's draft builder and its validate, and reads the resolutions
// last, labelled by the built choice ids. A landmark's event may carry neither segments nor miles,
// and its history is optional.
events::DeckEvent read_event(const json& object, bool landmark_event, const state::ItemCatalog& item_catalog) {
  require_object(object, "event");
  if (landmark_event) {
    check_keys(object, "",
               {"event_id", "title", "narrative", "choices", "tier", "history", "months", "members", "requires_flags",
                "excludes_flags"},
               {"event_id", "title", "narrative", "choices"});
  } else {
    check_keys(object, "",
               {"event_id", "title", "narrative", "choices", "tier", "segments", "history", "miles", "months",
                "members", "requires_flags", "excludes_flags"},
               {"event_id", "title", "narrative", "choices", "segments", "history"});
  }
  events::DeckEvent entry;
  // Segments come before miles because read_miles checks the range against them; a landmark's
  // event leaves them empty.
  if (!landmark_event) entry.segments = read_segments(object.at("segments"));
  if (object.contains("history")) entry.history = required_text(object, "history", "history");
  if (object.contains("miles")) entry.miles = read_miles(object.at("miles"), entry.segments);
  entry.conditions = read_conditions(object);

  const json& choices = object.at("choices");
  if (!choices.is_array()) fail("choices", "must be a list");
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const std::string field = "choices[" + std::to_string(i) + "]";
    require_object(choices[i], field);
    check_keys(choices[i], field, {"id", "text", "prerequisites", "resolution"}, {"id", "text", "resolution"});
    // A choice without prerequisites is read as an empty list.
    const json& prerequisites = choices[i].value("prerequisites", json::array());
    if (!prerequisites.is_array()) fail(field + ".prerequisites", "must be a list");
    for (std::size_t k = 0; k < prerequisites.size(); ++k) {
      const std::string where = field + ".prerequisites[" + std::to_string(k) + "]";
      require_object(prerequisites[k], where);
      // Only the keys of each prerequisite are checked here.
      check_keys(prerequisites[k], where, {"type", "target", "value"}, {"type"});
    }
  }
  // An empty prerequisites list counts as open, so a choice with "prerequisites": [] passes this
  // test; an empty choices list skips it.
  if (!choices.empty() && std::all_of(choices.begin(), choices.end(), [](const json& choice) {
        return choice.contains("prerequisites") && !choice.at("prerequisites").empty();
      })) {
    fail("choices", "every choice has a prerequisite; at least one must be open to every party");
  }
  try {
    // The builder receives the whole object, file keys included, after the checks above.
    entry.event = gateway::event_draft_from_json(object);
  } catch (const std::exception& error) {
    fail("event", error.what());
  }
  if (const auto messages = entry.event.validate(item_catalog); !messages.empty()) {
    fail("event", gateway::message_list(messages));
  }
  // Pairs the file's i-th choice with the built event's i-th choice by position and keys its
  // resolution by that choice's id.
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const std::string& choice_id = entry.event.choices[i].id;
    entry.resolutions.emplace(choice_id, read_resolution(choices[i].at("resolution"), choice_id,
                                                         "choice " + choice_id + ".resolution", item_catalog));
  }
  return entry;
}

// The event's id as far as it can be read, for the console line.
std::string event_label(const json& object) {
  if (object.is_object() && object.contains("event_id") && object.at("event_id").is_string()) {
    return object.at("event_id").get<std::string>();
  }
  return "<no id>";
}

// The first condition id an event's START_CONDITION names that the table lacks, if any.
std::optional<std::string> unknown_condition(const events::DeckEvent& event, const hazards::HazardTables& tables) {
  // Searches the plain, success and failure effects of every resolution and stops at the first id
  // the table lacks.
  for (const auto& [choice, resolution] : event.resolutions) {
    const auto& outcome = resolution.outcome;
    for (const auto* effects : {&outcome.effects, &outcome.success_effects, &outcome.failure_effects}) {
      for (const auto& effect : *effects) {
        if (effect.operation != events::EffectType::START_CONDITION) continue;
        const std::string id = effect.value && effect.value->is_string() ? effect.value->get<std::string>() : "";
        if (tables.condition(id) == nullptr) return id;
      }
    }
  }
  return std::nullopt;
}

// Writes one console line for each item left out, e.g. "[Trail] landmarks.json: landmark fort_a:
// mile: must lie beyond ...; left out".
void report(const std::string& file, const std::string& what, const std::string& failure) {
  base::console_line("[Trail] " + file + ": " + what + ": " + failure + "; left out");
}

// The file's JSON object, or nothing after a console line naming what is wrong.
std::optional<json> read_file(const std::filesystem::path& path, const std::string& label, std::string_view list_key) {
  auto read = read_trail_json(path, label);
  if (!read) return std::nullopt;
  json data = std::move(*read);
  // The file must be an object whose only key is the list: {"events": [...], "note": 1} fails
  // because it holds two keys.
  if (!data.is_object() || data.size() != 1 || !data.contains(list_key) || !data.at(list_key).is_array()) {
    base::console_line("[Trail] " + label + ": must be an object holding only the list \"" + std::string(list_key) +
                       "\"; left out");
    return std::nullopt;
  }
  return data;
}

// `previous_mile` is the mile of the last landmark kept; each landmark must lie strictly beyond
// it, so miles rise through the file.
std::optional<Landmark> read_landmark(const json& object, std::int64_t previous_mile,
                                      const state::ItemCatalog& item_catalog) {
  require_object(object, "landmark");
  check_keys(object, "", {"id", "name", "mile", "kind", "history", "arrival", "event", "skipped_by"},
             {"id", "name", "mile", "kind", "arrival"});
  Landmark landmark;
  landmark.id = required_text(object, "id", "id");
  landmark.name = required_text(object, "name", "name");
  landmark.arrival = required_text(object, "arrival", "arrival");
  if (object.contains("history")) landmark.history = required_text(object, "history", "history");
  if (object.contains("skipped_by")) landmark.skipped_by = required_text(object, "skipped_by", "skipped_by");
  landmark.kind = required_text(object, "kind", "kind");
  if (std::find(LANDMARK_KINDS.begin(), LANDMARK_KINDS.end(), landmark.kind) == LANDMARK_KINDS.end()) {
    fail("kind", "must be \"river\", \"fort\", \"landmark\" or \"end\"");
  }
  const json& mile = object.at("mile");
  const std::int64_t last_mile = ui::TRAIL_SEGMENTS.back().end_miles;
  // Miles run from 1 to the last stretch's end; the range is tested on long long before
  // conversion.
  if (!mile.is_number_integer() || mile.get<long long>() < 1 || mile.get<long long>() > last_mile) {
    fail("mile", "must be a whole number from 1 to " + std::to_string(last_mile));
  }
  landmark.mile = mile.get<std::int64_t>();
  if (landmark.mile <= previous_mile) {
    fail("mile", "must lie beyond the landmark before (mile " + std::to_string(previous_mile) + ")");
  }
  if (object.contains("event")) {
    try {
      landmark.event = read_event(object.at("event"), true, item_catalog);
    } catch (Failure& failure) {
      failure.field = "event " + event_label(object.at("event")) + ": " + failure.field;
      throw;
    }
  }
  return landmark;
}

}  // namespace

// Compares with the stretches' display names, e.g. "Idaho Valley", not with their video keys.
bool is_stretch_name(std::string_view name) {
  return std::any_of(ui::TRAIL_SEGMENTS.begin(), ui::TRAIL_SEGMENTS.end(),
                     [&](const ui::TrailSegment& segment) { return segment.name == name; });
}

std::optional<events::DeckEvent> read_deck_event(const json& object, bool landmark_event,
                                                 const state::ItemCatalog& item_catalog, std::string& failure) {
  // A Failure becomes "field: message"; any other standard exception, such as a JSON access error,
  // is reported under "event".
  try {
    return read_event(object, landmark_event, item_catalog);
  } catch (const Failure& found) {
    failure = found.field + ": " + found.message;
  } catch (const std::exception& error) {
    failure = "event: " + std::string(error.what());
  }
  return std::nullopt;
}

TrailContent load_trail(const std::filesystem::path& folder, const state::ItemCatalog& item_catalog) {
  TrailContent content;
  std::error_code error;
  // The error_code overload reports a missing or unreachable folder without throwing, and the
  // default TrailContent is returned.
  if (!std::filesystem::is_directory(folder, error)) {
    base::console_line("[Trail] No trail data at " + folder.string() + "; the deck keeps its seven events");
    return content;
  }

  // Hazard tables load first because unknown_condition checks every event's START_CONDITION
  // against them.
  content.hazards = hazards::load_hazard_tables(folder);
  const hazards::HazardTables& hazard_tables = *content.hazards;

  // std::less<> allows lookups by other string types; seeding with the built-in deck's ids keeps a
  // file event from taking one of them.
  std::set<std::string, std::less<>> ids;
  // A FallbackDeck over a fresh SharedDeck is built here only to read those ids.
  const events::FallbackDeck built_in{std::make_shared<events::SharedDeck>()};
  for (const auto& event : built_in.events()) ids.insert(event.event_id);

  // Landmarks first: their events' ids are taken before the deck's.
  std::vector<Landmark> landmarks;
  const std::string landmarks_label = "landmarks.json";
  if (std::filesystem::exists(folder / landmarks_label, error)) {
    if (const auto data = read_file(folder / landmarks_label, landmarks_label, "landmarks")) {
      std::int64_t previous_mile = 0;
      for (const json& object : data->at("landmarks")) {
        // The label is taken from the raw object, so even a landmark that fails early is named.
        const std::string label =
            "landmark " + (object.is_object() && object.contains("id") && object.at("id").is_string()
                               ? object.at("id").get<std::string>()
                               : std::string("<no id>"));
        // Checks run in order: shape, repeated landmark id, repeated event id, unknown condition.
        // Only when all pass is the event id claimed and previous_mile advanced, so after a kept
        // landmark at mile 100 and a failing one at 300, a landmark at 200 is still accepted.
        try {
          auto landmark = read_landmark(object, previous_mile, item_catalog);
          if (std::any_of(landmarks.begin(), landmarks.end(), [&](const Landmark& l) { return l.id == landmark->id; })) {
            // fail here throws into the catch below like any reader's failure.
            fail("id", "repeats an earlier landmark's");
          }
          if (landmark->event && ids.contains(landmark->event->event.event_id)) {
            fail("event " + landmark->event->event.event_id + ": event_id", "repeats an earlier event's");
          }
          if (landmark->event) {
            if (const auto id = unknown_condition(*landmark->event, hazard_tables)) {
              fail("event " + landmark->event->event.event_id, "start_condition names no condition: " + *id);
            }
            ids.insert(landmark->event->event.event_id);
          }
          previous_mile = landmark->mile;
          landmarks.push_back(std::move(*landmark));
        } catch (const Failure& failure) {
          report(landmarks_label, label, failure.field + ": " + failure.message);
        } catch (const std::exception& failure) {
          report(landmarks_label, label, failure.what());
        }
      }
    }
  } else {
    base::console_line("[Trail] No landmarks.json in " + folder.string());
  }

  auto deck = std::make_shared<events::DeckContent>();
  std::vector<std::filesystem::path> files;
  // With an error_code, a missing events folder yields no entries instead of throwing.
  for (const auto& item : std::filesystem::directory_iterator(folder / "events", error)) {
    if (item.path().extension() == ".json") files.push_back(item.path());
  }
  // Sorting fixes name order, which decides which file keeps a repeated event id.
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    const std::string label = "events/" + path.filename().string();
    const auto data = read_file(path, label, "events");
    if (!data) continue;
    for (const json& object : data->at("events")) {
      const std::string what = "event " + event_label(object);
      std::string failure;
      auto entry = read_deck_event(object, false, item_catalog, failure);
      if (!entry) {
        report(label, what, failure);
        continue;
      }
      // Repeats are looked for only after the event has read cleanly.
      if (ids.contains(entry->event.event_id)) {
        report(label, what, "event_id: repeats an earlier event's");
        continue;
      }
      if (const auto id = unknown_condition(*entry, hazard_tables)) {
        report(label, what, "start_condition names no condition: " + *id);
        continue;
      }
      // The id is claimed only after every check passes, so a rejected event leaves its id free
      // for a later one.
      ids.insert(entry->event.event_id);
      deck->events.push_back(std::move(*entry));
    }
  }

  std::vector<store::StorePrices> stores;
  const std::string prices_label = "prices.json";
  if (std::filesystem::exists(folder / prices_label, error)) {
    if (const auto data = read_file(folder / prices_label, prices_label, "stores")) {
      for (const json& object : data->at("stores")) {
        const std::string what =
            "store " + (object.is_object() && object.contains("place") && object.at("place").is_string()
                            ? object.at("place").get<std::string>()
                            : std::string("<no place>"));
        std::string failure;
        // read_store_prices receives the landmarks kept above, so prices are read after them.
        auto entry = read_store_prices(object, landmarks, item_catalog, failure);
        // The first entry for a place wins; a later one is turned into a failure and reported like
        // any other.
        if (entry && std::any_of(stores.begin(), stores.end(),
                                 [&](const store::StorePrices& s) { return s.place == entry->place; })) {
          entry.reset();
          failure = "place: repeats an earlier store's";
        }
        if (!entry) {
          report(prices_label, what, failure + "; the store there is closed");
          continue;
        }
        stores.push_back(std::move(*entry));
      }
    }
  } else {
    base::console_line("[Trail] No prices.json in " + folder.string() + "; every store is closed");
  }

  // The counts are of what was kept, after every left-out item.
  base::console_line("[Trail] Loaded the prices of " + std::to_string(stores.size()) + " stores");
  base::console_line("[Trail] Loaded " + std::to_string(landmarks.size()) + " landmarks and " +
                     std::to_string(deck->events.size()) + " deck events");
  // landmarks moves into the Route only here, after read_store_prices has used it.
  content.prices = std::make_shared<const store::PriceTable>(std::move(stores));
  content.deck = std::move(deck);
  content.route = std::make_shared<const Route>(std::move(landmarks));
  return content;
}

// A default ItemCatalog checks item targets for the game's own files.
TrailContent load_game_trail() { return load_trail(base::data_path("trail"), state::ItemCatalog{}); }

}  // namespace wayfarrow::trail
