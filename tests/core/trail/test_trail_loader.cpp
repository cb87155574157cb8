// The loader of the trail's data files: the shipped files load whole, and a broken file
// or event is named on the console with its file, event and field and left out while
// everything else still loads.

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/trail/trail_loader.hpp"
#include "support/console_capture.hpp"
#include "support/shipped_trail.hpp"
#include "support/temp_dir.hpp"

namespace {

using wayfarrow::state::ItemCatalog;
using wayfarrow::testing::ConsoleCapture;
using wayfarrow::testing::TempDir;
using wayfarrow::trail::load_trail;

// Creates the parent folders first, so a test can write under "events/" in a fresh temp folder.
// The stream is a temporary that closes at the end of the statement, so the text is on disk before
// load_trail reads it.
void write(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A valid deck event with `id`; `choice_b` is the second choice's JSON.
std::string event_json(const std::string& id, const std::string& choice_b = "", const std::string& extra = "") {
  // Without choice_b the second choice is a plain "wait" with a food -8 effect. A test passes its
  // own second choice to put the fault there, which is why messages name "choice wait". extra is
  // spliced in after history and before the comma ahead of choices, so it must begin with its own
  // comma, as in `, "mood": "grim"`.
  const std::string second = choice_b.empty() ? R"({"id": "wait", "text": "Wait a day",
      "resolution": {"text": "You wait.", "effects": [{"operation": "modify_resource", "target": "food", "value": -8}]}})"
                                              : choice_b;
  // The first choice is always "go", with a guide check at dc 12, both check texts and a wagon
  // damage of 10 on failure. The event always sits on Eastern Plains.
  return R"({"event_id": ")" + id + R"(", "title": "Title )" + id + R"(", "narrative": "Something happens.",
    "segments": ["Eastern Plains"], "history": "A fact.")" + extra + R"(,
    "choices": [
      {"id": "go", "text": "Go on", "prerequisites": [],
       "resolution": {"text": "", "effects": [],
         "success_required": {"skill": "guide", "dc": 12},
         "success_text": "Fine.", "failure_text": "Not fine.",
         "failure_effects": [{"operation": "damage_wagon", "value": 10}]}},
      )" + second + R"(]})";
}

// Joins the events with commas, putting none before the first. An empty vector gives {"events":
// []}.
std::string events_file(const std::vector<std::string>& events) {
  std::string text = R"({"events": [)";
  for (std::size_t i = 0; i < events.size(); ++i) text += (i ? "," : "") + events[i];
  return text + "]}";
}

// True only when one single line holds every part. Parts spread over several lines do not count,
// and no lines always gives false.
bool any_line_has(const std::vector<std::string>& lines, const std::vector<std::string>& parts) {
  for (const auto& line : lines) {
    bool all = true;
    for (const auto& part : parts) all = all && line.find(part) != std::string::npos;
    if (all) return true;
  }
  return false;
}

// ConsoleCapture is created before load_trail, so anything printed while loading shows up in
// console.lines(). Any line containing "left out" fails the test and is printed with the failure.
TEST(TrailLoader, ShippedFilesLoadWithoutLeavingAnythingOut) {
  const ConsoleCapture console;
  const auto content = load_trail(wayfarrow::testing::shipped_trail_folder(), ItemCatalog{});
  for (const auto& line : console.lines()) EXPECT_EQ(line.find("left out"), std::string::npos) << line;
  // The counts are lower bounds, so the shipped files may grow, but the last landmark must stay at
  // mile 2000.
  EXPECT_GE(content.deck->events.size(), 53u);
  EXPECT_GE(content.route->landmarks().size(), 17u);
  EXPECT_EQ(content.route->landmarks().back().mile, 2000);
}

// Each case puts one broken event between two good ones. The loader must keep both good events in
// order and print a line naming the file, the event, "left out" and every expected part of that
// case.
TEST(TrailLoader, BrokenEventsAreNamedAndLeftOut) {
  struct Case {
    const char* name;
    std::string event;
    std::vector<std::string> expected;  // parts of the console line
  };
  // A minimal valid choice, used where an event is written by hand because event_json's fixed
  // segments, history or two choices would not fit the case.
  const std::string good_wait = R"({"id": "wait", "text": "Wait", "resolution": {"text": "ok", "effects": []}})";
  // Expected parts follow the loader's paths. A named choice appears as "choice
  // wait.resolution.bonus", while a choice without a resolution appears as
  // "choices[1].resolution". For miles the message names the stretch the range runs into: on an
  // Eastern Plains event, [200, 300] must mention Kansas River. Some cases check only "event:"
  // because just the event's name is fixed.
  const std::vector<Case> cases = {
      {"unknown key on the event", event_json("trail_bad", "", R"(, "mood": "grim")"), {"trail_bad", "mood", "unknown key"}},
      {"unknown key in a resolution",
       event_json("trail_bad", R"({"id": "wait", "text": "Wait", "resolution": {"text": "ok", "effects": [], "bonus": 1}})"),
       {"trail_bad", "choice wait.resolution.bonus", "unknown key"}},
      {"effect outside the whitelist",
       event_json("trail_bad", R"({"id": "wait", "text": "Wait", "resolution": {"text": "ok",
           "effects": [{"operation": "adjust_health", "value": 5}]}})"),
       {"trail_bad", "choice wait.resolution.effects", "adjust_health"}},
      {"resource outside the whitelist",
       event_json("trail_bad", R"({"id": "wait", "text": "Wait", "resolution": {"text": "ok",
           "effects": [{"operation": "modify_resource", "target": "gold", "value": 5}]}})"),
       {"trail_bad", "choice wait.resolution.effects", "gold"}},
      {"unknown item in an effect",
       event_json("trail_bad", R"({"id": "wait", "text": "Wait", "resolution": {"text": "ok",
           "effects": [{"operation": "add_item", "target": "itm_canoe", "value": 1}]}})"),
       {"trail_bad", "choice wait.resolution.effects", "itm_canoe"}},
      {"unknown item in a prerequisite",
       event_json("trail_bad", R"({"id": "wait", "text": "Wait",
           "prerequisites": [{"type": "has_item", "target": "itm_canoe", "value": 1}],
           "resolution": {"text": "ok", "effects": []}})"),
       {"trail_bad", "event:", "itm_canoe"}},
      {"choice without a resolution", event_json("trail_bad", R"({"id": "wait", "text": "Wait"})"),
       {"trail_bad", "choices[1].resolution", "missing"}},
      {"an operation that changes nothing",
       event_json("trail_bad", R"({"id": "wait", "text": "Wait", "resolution": {"text": "ok",
           "effects": [{"operation": "advance_time", "value": 1}]}})"),
       {"trail_bad", "advance_time"}},
      {"check without its texts",
       event_json("trail_bad", R"({"id": "wait", "text": "Wait", "resolution": {"text": "",
           "effects": [], "success_required": {"dc": 12}}})"),
       {"trail_bad", "success_text", "missing"}},
      {"check on an unknown skill",
       event_json("trail_bad", R"({"id": "wait", "text": "Wait", "resolution": {"text": "",
           "effects": [], "success_required": {"skill": "cook", "dc": 12}, "success_text": "a", "failure_text": "b"}})"),
       {"trail_bad", "success_required.skill"}},
      {"a stretch that does not exist",
       R"({"event_id": "trail_bad", "title": "T", "narrative": "N", "segments": ["Great Desert"], "history": "h",
           "choices": [)" + good_wait + "," + good_wait + "]}",
       {"trail_bad", "segments", "Great Desert"}},
      {"without history",
       R"({"event_id": "trail_bad", "title": "T", "narrative": "N", "segments": ["anywhere"], "choices": []})",
       {"trail_bad", "history", "missing"}},
      {"one choice only",
       R"({"event_id": "trail_bad", "title": "T", "narrative": "N", "segments": ["anywhere"], "history": "h",
           "choices": [)" + good_wait + "]}",
       {"trail_bad", "event:"}},
      {"an id of the seven", event_json("fallback_fort"), {"fallback_fort", "event_id", "repeats"}},
      {"miles beyond the event's stretches", event_json("trail_bad", "", R"(, "miles": [200, 300])"),
       {"trail_bad", "miles", "Kansas River"}},
      {"miles the wrong way round", event_json("trail_bad", "", R"(, "miles": [120, 80])"), {"trail_bad", "miles"}},
      {"miles that are no pair", event_json("trail_bad", "", R"(, "miles": [80])"), {"trail_bad", "miles"}},
      {"a thirteenth month", event_json("trail_bad", "", R"(, "months": [5, 13])"), {"trail_bad", "months"}},
      {"a month twice", event_json("trail_bad", "", R"(, "months": [6, 6])"), {"trail_bad", "months", "twice"}},
      {"a member the party does not have", event_json("trail_bad", "", R"(, "members": ["Mary", "Ezra"])"),
       {"trail_bad", "members", "Ezra"}},
      {"a flag both required and excluded",
       event_json("trail_bad", "", R"(, "requires_flags": ["forded"], "excludes_flags": ["forded"])"),
       {"trail_bad", "excludes_flags", "forded"}},
      {"an empty flag list", event_json("trail_bad", "", R"(, "requires_flags": [])"), {"trail_bad", "requires_flags"}},
      {"every choice behind a prerequisite",
       R"json({"event_id": "trail_bad", "title": "T", "narrative": "N", "segments": ["anywhere"], "history": "h",
           "choices": [{"id": "a", "text": "A (needs rope)", "prerequisites": [{"type": "has_item", "target": "itm_rope", "value": 1}],
                        "resolution": {"text": "ok", "effects": []}},
                       {"id": "b", "text": "B (10 coins)", "prerequisites": [{"type": "min_resource", "target": "money", "value": 10}],
                        "resolution": {"text": "ok", "effects": [{"operation": "modify_resource", "target": "money", "value": -10}]}}]})json",
       {"trail_bad", "choices", "every choice has a prerequisite"}},
      {"a follow-up naming no event",
       event_json("trail_bad", R"({"id": "wait", "text": "Wait", "resolution": {"text": "ok",
           "effects": [{"operation": "queue_followup", "value": 1}]}})"),
       {"trail_bad", "choice wait.resolution.effects", "queue_followup"}},
      {"a choice text that is no text",
       event_json("trail_bad", R"({"id": "wait", "text": 7, "resolution": {"text": "ok", "effects": []}})"),
       {"trail_bad", "event:"}},
  };
  // Each case gets its own TempDir, so no file from one case is seen by the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TempDir folder;
    // With good, bad and good in one file, the test checks that dropping an event does not stop
    // the rest of that file from loading.
    write(folder.path() / "events" / "mixed.json", events_file({event_json("trail_good_one"), c.event,
                                                                event_json("trail_good_two")}));
    const ConsoleCapture console;
    const auto content = load_trail(folder.path(), ItemCatalog{});
    // ASSERT ends this case before events[0] and events[1] are read when the count is wrong.
    ASSERT_EQ(content.deck->events.size(), 2u);
    EXPECT_EQ(content.deck->events[0].event.event_id, "trail_good_one");
    EXPECT_EQ(content.deck->events[1].event.event_id, "trail_good_two");
    // The fixed prefix holds the file path relative to the trail folder with a forward slash. The
    // case's parts are appended, and all of them must appear on one line.
    std::vector<std::string> parts = {"[Trail] events/mixed.json: event ", "left out"};
    parts.insert(parts.end(), c.expected.begin(), c.expected.end());
    EXPECT_TRUE(any_line_has(console.lines(), parts)) << ::testing::PrintToString(console.lines());
  }
}

// Faults that spoil a whole file. The broken file drops out with a message, and the one event in
// b_fine.json must still load. An unknown top-level key gives the same "must be an object" message
// as a top-level list.
TEST(TrailLoader, UnreadableFilesAreNamedAndTheOthersStillLoad) {
  struct Case {
    const char* name;
    std::string text;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"bad JSON", R"({"events": [ {"event_id": )", "not JSON"},
      {"a list at the top", "[]", "must be an object"},
      {"an unknown key at the top", R"({"events": [], "notes": "x"})", "must be an object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TempDir folder;
    write(folder.path() / "events" / "a_broken.json", c.text);
    write(folder.path() / "events" / "b_fine.json", events_file({event_json("trail_fine")}));
    const ConsoleCapture console;
    const auto content = load_trail(folder.path(), ItemCatalog{});
    ASSERT_EQ(content.deck->events.size(), 1u);
    EXPECT_TRUE(any_line_has(console.lines(), {"[Trail] events/a_broken.json: ", c.expected, "left out"}))
        << ::testing::PrintToString(console.lines());
  }
}

// A folder that does not exist still gives a deck and a route, both empty and dereferenceable, and
// exactly one console line, which contains "No trail data".
TEST(TrailLoader, MissingFolderGivesOneLineAndNoContent) {
  const TempDir folder;
  const ConsoleCapture console;
  const auto content = load_trail(folder.path() / "nowhere", ItemCatalog{});
  EXPECT_TRUE(content.deck->events.empty());
  EXPECT_TRUE(content.route->landmarks().empty());
  ASSERT_EQ(console.lines().size(), 1u);
  EXPECT_NE(console.lines()[0].find("No trail data"), std::string::npos);
}

// Checks that the optional keys miles, months, members, requires_flags and excludes_flags are
// parsed, along with targets on set_flag and queue_followup. trail_plain sets none of them and
// must load with defaults.
TEST(TrailLoader, PlacesTimesPeopleAndThreadsAreRead) {
  const TempDir folder;
  write(folder.path() / "events" / "keys.json",
        events_file({event_json("trail_keys",
                                R"({"id": "wait", "text": "Wait", "resolution": {"text": "ok", "effects": [
                                    {"operation": "set_flag", "target": "waited"},
                                    {"operation": "queue_followup", "target": "trail_plain"}]}})",
                                R"(, "miles": [120, 180], "months": [5, 6], "members": ["Mary", "Tom"],
                                     "requires_flags": ["forded"], "excludes_flags": ["waited"])"),
                     event_json("trail_plain")}));
  // landmarks.json sits at the top of the trail folder, not under events/. The "placed" landmark's
  // event has miles, which a landmark event does not accept, so that whole landmark is left out.
  write(folder.path() / "landmarks.json", R"({"landmarks": [
      {"id": "bridger", "name": "Fort Bridger", "mile": 1100, "kind": "fort", "arrival": "x",
       "skipped_by": "took_cutoff",
       "event": {"event_id": "landmark_bridger", "title": "B", "narrative": "n", "members": ["John"],
                 "months": [7], "requires_flags": ["a"], "excludes_flags": ["b"],
                 "choices": [{"id": "x", "text": "X", "resolution": {"text": "ok", "effects": []}},
                             {"id": "y", "text": "Y", "resolution": {"text": "ok", "effects": [{"operation": "damage_wagon", "value": 5}]}}]}},
      {"id": "placed", "name": "Placed", "mile": 1200, "kind": "landmark", "arrival": "x",
       "event": {"event_id": "landmark_placed", "title": "P", "narrative": "n", "miles": [1, 2], "choices": []}}]})");
  const ConsoleCapture console;
  const auto content = load_trail(folder.path(), ItemCatalog{});
  ASSERT_EQ(content.deck->events.size(), 2u);
  const auto& keys = content.deck->events[0];
  ASSERT_TRUE(keys.miles.has_value());
  // miles is read into an optional MileRange, here {120, 180}.
  EXPECT_EQ(*keys.miles, (wayfarrow::events::MileRange{120, 180}));
  EXPECT_EQ(keys.conditions.months, (std::vector<int>{5, 6}));
  EXPECT_EQ(keys.conditions.members, (std::vector<std::string>{"Mary", "Tom"}));
  EXPECT_EQ(keys.conditions.requires_flags, (std::vector<std::string>{"forded"}));
  EXPECT_EQ(keys.conditions.excludes_flags, (std::vector<std::string>{"waited"}));
  EXPECT_FALSE(keys.location_free());
  const auto& plain = content.deck->events[1];
  EXPECT_FALSE(plain.miles.has_value());
  // An event with no optional keys has no miles and conditions equal to a default EventConditions.
  EXPECT_EQ(plain.conditions, wayfarrow::events::EventConditions{});

  // A landmark's event takes the conditions but not the miles: it happens at its mile.
  const auto& landmarks = content.route->landmarks();
  // Only bridger remains, with its skipped_by flag and its event's conditions. "placed" was
  // dropped because of its miles.
  ASSERT_EQ(landmarks.size(), 1u);
  EXPECT_EQ(landmarks[0].skipped_by, "took_cutoff");
  ASSERT_TRUE(landmarks[0].event.has_value());
  EXPECT_EQ(landmarks[0].event->conditions.members, (std::vector<std::string>{"John"}));
  EXPECT_EQ(landmarks[0].event->conditions.months, (std::vector<int>{7}));
  EXPECT_TRUE(any_line_has(console.lines(), {"landmarks.json: landmark placed: event landmark_placed: miles",
                                             "unknown key"}));
}

// Landmark a is kept with its river event. b is dropped because its mile 90 comes after a's mile
// 100. c is dropped for the kind "volcano". d is dropped because segments is an unknown key in a
// landmark event. e at mile 2000 is kept, so only a and e remain, in that order.
TEST(TrailLoader, LandmarksOutOfOrderOrBrokenAreLeftOut) {
  const TempDir folder;
  const std::string river_event = R"({"event_id": "landmark_ford", "title": "A Ford", "narrative": "Water.",
      "choices": [{"id": "ford", "text": "Ford", "resolution": {"text": "Wet.", "effects": [{"operation": "modify_resource", "target": "water", "value": 20}]}},
                  {"id": "wait", "text": "Wait", "resolution": {"text": "Dry.", "effects": [{"operation": "modify_resource", "target": "food", "value": -8}]}}]})";
  write(folder.path() / "landmarks.json", R"({"landmarks": [
      {"id": "a", "name": "First Ford", "mile": 100, "kind": "river", "arrival": "You reach First Ford.", "event": )" +
                                              river_event + R"(},
      {"id": "b", "name": "Backwards", "mile": 90, "kind": "landmark", "arrival": "x"},
      {"id": "c", "name": "Oddity", "mile": 300, "kind": "volcano", "arrival": "x"},
      {"id": "d", "name": "Segmented", "mile": 400, "kind": "fort", "arrival": "x",
       "event": {"event_id": "landmark_x", "title": "X", "narrative": "x", "segments": ["anywhere"], "choices": []}},
      {"id": "e", "name": "End", "mile": 2000, "kind": "end", "arrival": "Home."}]})");
  const ConsoleCapture console;
  const auto content = load_trail(folder.path(), ItemCatalog{});
  const auto& landmarks = content.route->landmarks();
  ASSERT_EQ(landmarks.size(), 2u);
  EXPECT_EQ(landmarks[0].id, "a");
  ASSERT_TRUE(landmarks[0].event.has_value());
  // The landmark event's choices can be looked up by id, here "ford".
  EXPECT_TRUE(landmarks[0].event->resolution("ford").has_value());
  EXPECT_EQ(landmarks[1].id, "e");
  const auto lines = console.lines();
  EXPECT_TRUE(any_line_has(lines, {"landmarks.json: landmark b: mile", "left out"}));
  EXPECT_TRUE(any_line_has(lines, {"landmarks.json: landmark c: kind", "left out"}));
  EXPECT_TRUE(any_line_has(lines, {"landmarks.json: landmark d: event landmark_x: segments", "unknown key"}));
}

}  // namespace

namespace {

// A start_condition value must name an id in conditions.json. trail_known starts "ague", which is
// listed, so it stays. trail_unknown starts "typhus", so it is left out. weather.json has no entry
// for Eastern Plains, so the whole weather table is dropped, while the condition table still loads
// its one entry.
TEST(TrailLoader, StartConditionMustNameAConditionOfTheTableAndBadTablesAreNamed) {
  const TempDir folder;
  // Builds an event whose second choice starts the given condition on Mary.
  const auto sick = [](const std::string& id, const std::string& condition) {
    return event_json(id, R"({"id": "wait", "text": "Wait a day", "resolution": {"text": "You wait.", "effects": [
      {"operation": "start_condition", "target": "Mary", "value": ")" + condition + R"("}]}})");
  };
  write(folder.path() / "events" / "a.json", events_file({sick("trail_known", "ague"), sick("trail_unknown", "typhus")}));
  write(folder.path() / "conditions.json", R"({"conditions": [{"id": "ague", "name": "the ague", "label": "ague",
    "daily_cost": 2, "days": [3, 5], "cures": ["rest"]}]})");
  write(folder.path() / "weather.json", R"({"weather": {}})");
  ConsoleCapture console;
  const auto content = load_trail(folder.path(), ItemCatalog{});
  ASSERT_EQ(content.deck->events.size(), 1u);
  EXPECT_EQ(content.deck->events[0].event.event_id, "trail_known");
  EXPECT_TRUE(any_line_has(console.lines(), {"events/a.json", "trail_unknown", "start_condition names no condition: typhus"}));
  EXPECT_TRUE(any_line_has(console.lines(), {"weather.json", "weather.Eastern Plains: missing", "the sky stays clear"}));
  // The weather table is rejected as a whole, so there is no weather at all rather than a partial
  // table.
  EXPECT_FALSE(content.hazards->weather.has_value());
  ASSERT_EQ(content.hazards->conditions.size(), 1u);
}

}  // namespace
