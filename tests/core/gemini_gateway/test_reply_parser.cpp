/*
 * Tests the reply parser that turns model text into event drafts and resolutions. clean_reply
 * strips white space and code fences, first_characters cuts text by UTF-8 character count, and the
 * two parse functions either build a result or return empty after writing diagnostic lines to the
 * console. The helpers wrap each parse call in a ConsoleCapture, so a test can check both the
 * optional result and the exact lines printed. Most tests are case tables run under SCOPED_TRACE,
 * so a failure names its case. A second namespace checks that the nesting limit counts only
 * brackets that lie outside JSON strings.
 */
#include "core/gemini_gateway/reply_parser.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/events/effect_type.hpp"
#include "core/state/item_catalog.hpp"
#include "support/console_capture.hpp"

namespace {

using nlohmann::json;
using wayfarrow::events::EffectType;
using wayfarrow::events::EventDraft;
using wayfarrow::events::EventResolution;
using wayfarrow::events::Number;
using wayfarrow::gateway::clean_reply;
using wayfarrow::gateway::first_characters;
using wayfarrow::gateway::parse_event_draft;
using wayfarrow::gateway::parse_event_resolution;
using wayfarrow::state::ItemCatalog;
using wayfarrow::testing::ConsoleCapture;

// A valid event reply with two choices, the first locked behind a rope.
json event_reply() {
  // The second choice has no prerequisites key, so tests can see that an absent list reads as
  // empty. Callers change a fresh copy, so no case leaks into another.
  return json::parse(R"({
    "event_id": "river_crossing",
    "title": "River Crossing",
    "narrative": "A swollen river blocks the trail.",
    "choices": [
      {"id": "ford", "text": "Ford the river",
       "prerequisites": [{"type": "has_item", "target": "itm_rope", "value": 1}]},
      {"id": "wait", "text": "Wait for the water to fall"}
    ],
    "tier": "minor"
  })");
}

// The second effect has no value key, which lets a test check that the value stays unset. The
// reply carries no choice_id; the parser takes the choice id from its own argument.
json resolution_reply() {
  return json::parse(R"({
    "text": "You cross safely but lose some food.",
    "effects": [
      {"operation": "modify_resource", "target": "food", "value": -5},
      {"operation": "add_item", "target": "itm_rope"}
    ]
  })");
}

// Holds the parse result together with every console line written during the parse.
struct EventParse {
  std::optional<EventDraft> draft;
  std::vector<std::string> lines;
};

// The capture is built before the parse so that every line the parser writes lands in it, and the
// lines are read before it goes out of scope. The default ItemCatalog knows itm_rope but not
// itm_unicorn, as the cases below show.
EventParse parse_event(std::optional<std::string> text) {
  ConsoleCapture console;
  EventParse result;
  result.draft = parse_event_draft(text, ItemCatalog());
  result.lines = console.lines();
  return result;
}

struct ResolutionParse {
  std::optional<EventResolution> resolution;
  std::vector<std::string> lines;
};

// choice_id defaults to "ford". The accept test shows that the resolution's choice_id comes from
// this argument and never from the reply.
ResolutionParse parse_resolution(std::optional<std::string> text, const std::string& choice_id = "ford") {
  ConsoleCapture console;
  ResolutionParse result;
  result.resolution = parse_event_resolution(text, choice_id, ItemCatalog());
  result.lines = console.lines();
  return result;
}

// rfind starting at position 0 can only match at index 0, so this is a prefix test. An empty
// prefix always matches.
bool starts_with(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// ---- cleaning --------------------------------------------------------------------------

TEST(CleanReply, TrimsAndUnwrapsFencesAsTheRulesSay) {
  struct Case {
    const char* name;
    std::string reply;
    std::string cleaned;
  };
  // The expectations set out these rules. Outer white space is trimmed first. A fenced reply loses
  // its first and last lines whatever they hold. A leading "json" is dropped up to and including
  // its line feed, and with no line feed ("jsonic") the whole rest is dropped. Nothing is trimmed
  // after unwrapping. A fence with no line feed, or with no closing line, is left as it is.
  const Case cases[] = {
      {"bare object with white space", " \n\t{\"a\": 1}\r\n ", "{\"a\": 1}"},
      {"fence with json on the first line", "```json\n{\"a\": 1}\n```", "{\"a\": 1}"},
      {"fence with white space around", "\n  ```json\n{\"a\": 1}\n```  \n", "{\"a\": 1}"},
      {"bare fence", "```\n{\"a\": 1}\n```", "{\"a\": 1}"},
      {"json on a line of its own inside a bare fence", "```\njson\n{\"a\": 1}\n```", "{\"a\": 1}"},
      {"several lines between the fences", "```json\n{\n  \"a\": 1\n}\n```", "{\n  \"a\": 1\n}"},
      {"first and last lines dropped whatever they hold", "```js\n{}\n``` done", "{}"},
      {"nothing trimmed after unwrapping", "```\n  {}  \n```", "  {}  "},
      {"fence and object on one line", "```json {\"a\": 1} ```", "```json {\"a\": 1} ```"},
      {"opening fence without closing line", "```json\n{\"a\": 1}", "```json\n{\"a\": 1}"},
      {"json line without a fence is kept", "json\n{\"a\": 1}", "json\n{\"a\": 1}"},
      {"json text without a line feed becomes empty", "```\njsonic\n```", ""},
      {"only white space", " \n\t ", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(clean_reply(c.reply), c.cleaned);
  }
}

TEST(FirstCharacters, CountsCharactersNotBytesAndNeverSplitsOne) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t count;
    std::string expected;
  };
  // The lead byte sets the character's length. For example, "\xE2\x82\xAC" is 3 bytes and
  // "\xF0\x9F\x90\x82" is 4, so 2 characters keep 7 bytes and drop the 'x'. A byte such as 0xFF
  // that starts no sequence counts as one. So does a lead byte whose continuation bytes are
  // missing, as with "\xC3" followed by 'a'.
  const Case cases[] = {
      {"shorter than the count", "abc", 200, "abc"},
      {"ascii cut", "abcdef", 4, "abcd"},
      {"two-byte characters", "\xC3\xA9\xC3\xA9\xC3\xA9", 2, "\xC3\xA9\xC3\xA9"},
      {"three and four bytes", "\xE2\x82\xAC\xF0\x9F\x90\x82x", 2, "\xE2\x82\xAC\xF0\x9F\x90\x82"},
      {"a stray byte counts as one", "\xFF\xC3\xA9z", 2, "\xFF\xC3\xA9"},
      {"a cut-off character at the end counts byte by byte", "a\xE2\x82", 2, "a\xE2"},
      {"a lead byte without its continuation", "\xC3" "ab", 2, "\xC3" "a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(first_characters(c.text, c.count), c.expected);
  }
}

// ---- event replies ---------------------------------------------------------------------

TEST(ParseEventDraft, ReadsAValidReplyBareOrFenced) {
  // dump(2) spreads the object over several lines, so the fenced forms below have more than one
  // line between their fences.
  const std::string bare = event_reply().dump(2);
  // The four forms match the bare, fenced, padded and bare-fence-with-json-line rules of
  // clean_reply.
  const std::string forms[] = {
      bare,
      "```json\n" + bare + "\n```",
      "\n\n  ```json\n" + bare + "\n```\n  ",
      "```\njson\n" + bare + "\n```",
  };
  for (const auto& form : forms) {
    SCOPED_TRACE(form);
    const auto result = parse_event(form);
    ASSERT_TRUE(result.draft.has_value());
    // A valid reply writes nothing to the console.
    EXPECT_TRUE(result.lines.empty());
    const EventDraft& draft = *result.draft;
    EXPECT_EQ(draft.event_id, "river_crossing");
    EXPECT_EQ(draft.title, "River Crossing");
    EXPECT_EQ(draft.narrative, "A swollen river blocks the trail.");
    EXPECT_EQ(draft.tier, "minor");
    ASSERT_EQ(draft.choices.size(), 2u);
    EXPECT_EQ(draft.choices[0].id, "ford");
    EXPECT_EQ(draft.choices[0].text, "Ford the river");
    ASSERT_EQ(draft.choices[0].prerequisites.size(), 1u);
    EXPECT_EQ(draft.choices[0].prerequisites[0].type, "has_item");
    EXPECT_EQ(draft.choices[0].prerequisites[0].target, "itm_rope");
    // The prerequisite value is held as a Number, so it is compared against Number(1) and not
    // against the raw JSON.
    EXPECT_EQ(draft.choices[0].prerequisites[0].value, Number(1));
    EXPECT_EQ(draft.choices[1].id, "wait");
    EXPECT_TRUE(draft.choices[1].prerequisites.empty());
  }
}

TEST(ParseEventDraft, FillsDefaultsAndIgnoresWhatTheRepliesMayNotSet) {
  json reply = event_reply();
  // With tier removed, the draft falls back to "minor", as checked below.
  reply.erase("tier");
  reply["mood"] = "grim";                        // extra keys at every level are ignored
  reply["choices"][0]["cost"] = 12;
  // In this mixed list, only the three objects become prerequisites; the string, the number and
  // the null are skipped. The "note" key on the second object is ignored.
  reply["choices"][0]["prerequisites"] = json::parse(
      R"(["has_item itm_rope", {"type": "skill_check", "target": "hunter", "value": 2.5, "note": "x"},
          7, null, {"type": null, "target": null, "value": null}, {}])");
  // A single object in place of a list yields no entries; the same holds for a string such as
  // "none" below. The rejection cases show that a null, number or boolean here fails the whole
  // reply instead.
  reply["choices"][1]["prerequisites"] = {{"type", "has_item"}};  // an object holds no entries
  reply["choices"].push_back({{"id", "c"}, {"text", "Climb"}, {"prerequisites", "none"}});
  reply["choices"].push_back({{"id", "d"}, {"text", "Dig"}, {"prerequisites", json::array()}});

  const auto result = parse_event(reply.dump());
  ASSERT_TRUE(result.draft.has_value()) << ::testing::PrintToString(result.lines);
  const EventDraft& draft = *result.draft;
  EXPECT_EQ(draft.tier, "minor");
  // The two appended choices bring the count to four, which is inside the allowed range of
  // choices.
  ASSERT_EQ(draft.choices.size(), 4u);

  const auto& prerequisites = draft.choices[0].prerequisites;
  ASSERT_EQ(prerequisites.size(), 3u);  // only the objects, in order
  EXPECT_EQ(prerequisites[0].type, "skill_check");
  EXPECT_EQ(prerequisites[0].target, "hunter");
  EXPECT_EQ(prerequisites[0].value, Number(2.5));
  // A null type becomes the empty string, while a null target or value stays unset. The empty
  // object {} gives the same result.
  EXPECT_EQ(prerequisites[1].type, "");  // null reads as the empty kind
  EXPECT_FALSE(prerequisites[1].target.has_value());
  EXPECT_FALSE(prerequisites[1].value.has_value());
  EXPECT_EQ(prerequisites[2].type, "");
  EXPECT_FALSE(prerequisites[2].target.has_value());

  EXPECT_TRUE(draft.choices[1].prerequisites.empty());
  EXPECT_TRUE(draft.choices[2].prerequisites.empty());
}

TEST(ParseEventDraft, RejectsUnusableRepliesWithTheirConsoleLines) {
  // Each helper rebuilds the base reply, changes one thing and serialises it, so every case
  // differs from the valid reply in exactly one way.
  const auto with = [](const char* key, const json& value) {
    json reply = event_reply();
    reply[key] = value;
    return reply.dump();
  };
  const auto without = [](const char* key) {
    json reply = event_reply();
    reply.erase(key);
    return reply.dump();
  };
  const auto with_choice = [](const char* key, const json& value) {
    json reply = event_reply();
    reply["choices"][0][key] = value;
    return reply.dump();
  };
  const auto without_choice_key = [](const char* key) {
    json reply = event_reply();
    reply["choices"][0].erase(key);
    return reply.dump();
  };
  const auto with_prerequisite = [](const char* key, const json& value) {
    json reply = event_reply();
    reply["choices"][0]["prerequisites"][0][key] = value;
    return reply.dump();
  };
  // eight has the 2 base choices plus 6 more, one past the limit of 7 named in the message. one
  // erases index 1 ("wait"), which leaves a single choice.
  json eight = event_reply();
  for (int i = 0; i < 6; ++i) eight["choices"].push_back({{"id", "c" + std::to_string(i)}, {"text", "Go"}});
  json one = event_reply();
  one["choices"].erase(1);

  const std::string missing = "[Gemini] Missing required fields in event draft";
  const std::string parse_error = "[Gemini] Parse error: ";
  struct Case {
    const char* name;
    std::optional<std::string> reply;
    std::string first_line;  // exact, or a prefix when it ends in ": "
  };
  // Several groups appear in these expectations. Text that is not JSON fails parsing, and its echo
  // follows. An array or a string at the top level counts as missing fields, while a number,
  // boolean or null gives a parse error. A value of the wrong type gives a parse error that names
  // the key and the JSON type it got. Null title or narrative passes parsing as empty and then
  // fails validation. Validation messages appear as one bracketed, quoted list.
  const Case cases[] = {
      {"prose", "Here is an event for you!", "[Gemini] JSON parse error: "},
      {"empty text", "", "[Gemini] JSON parse error: "},
      {"fence and object on one line", "```json " + event_reply().dump() + " ```", "[Gemini] JSON parse error: "},
      {"opening fence without closing line", "```json\n" + event_reply().dump(), "[Gemini] JSON parse error: "},
      {"json word before an unfenced object", "json\n" + event_reply().dump(), "[Gemini] JSON parse error: "},
      {"nested beyond reason", std::string(100, '[') + std::string(100, ']'), "[Gemini] JSON parse error: "},
      {"array", "[1, 2]", missing},
      {"text", "\"event_id title narrative choices\"", missing},
      {"number", "42", parse_error},
      {"boolean", "true", parse_error},
      {"null", "null", parse_error},
      {"no event_id", without("event_id"), missing},
      {"no title", without("title"), missing},
      {"no narrative", without("narrative"), missing},
      {"no choices", without("choices"), missing},
      {"choices null", with("choices", nullptr), parse_error},
      {"choices a number", with("choices", 3), parse_error},
      {"choices a boolean", with("choices", false), parse_error},
      {"choices a text", with("choices", "ford"), parse_error},
      {"choices an object", with("choices", json::object()), parse_error},
      {"a choice that is a text", with("choices", json::array({"ford", "wait"})), parse_error},
      {"prerequisites null", with_choice("prerequisites", nullptr), parse_error},
      {"prerequisites a number", with_choice("prerequisites", 1), parse_error},
      {"prerequisites a boolean", with_choice("prerequisites", true), parse_error},
      {"no reply text", std::nullopt, "[Gemini] Parse error: the reply carries no text"},
      // Values of types the event cannot hold make the reply unusable.
      {"title a number", with("title", 7), "[Gemini] Parse error: \"title\" must be a string, not number"},
      {"narrative a list", with("narrative", json::array({"a"})), parse_error},
      {"event_id an object", with("event_id", json::object()), parse_error},
      {"tier a number", with("tier", 2), parse_error},
      {"choice text an object", with_choice("text", {{"en", "Ford"}}),
       "[Gemini] Parse error: \"text\" must be a string, not object"},
      {"choice id a number", with_choice("id", 1), parse_error},
      {"prerequisite type a number", with_prerequisite("type", 3), parse_error},
      {"prerequisite target a number", with_prerequisite("target", 3), parse_error},
      {"prerequisite value a text", with_prerequisite("value", "2"),
       "[Gemini] Parse error: \"value\" must be a number, not string"},
      {"prerequisite value a boolean", with_prerequisite("value", true), parse_error},
      // Validation of the built event.
      {"one choice", one.dump(), "[Gemini] Validation errors: ['Choices must be between 2 and 7 options']"},
      {"eight choices", eight.dump(), "[Gemini] Validation errors: ['Choices must be between 2 and 7 options']"},
      {"null title", with("title", nullptr), "[Gemini] Validation errors: ['Missing title']"},
      {"null narrative", with("narrative", nullptr),
       "[Gemini] Validation errors: ['Missing narrative']"},
      {"choice without id", without_choice_key("id"), "[Gemini] Validation errors: ['Choice id is required']"},
      {"unknown item", with_prerequisite("target", "itm_unicorn"),
       "[Gemini] Validation errors: ['Unknown item_id: itm_unicorn']"},
      {"blank choice text", with_choice("text", "   "),
       "[Gemini] Validation errors: ['Choice text missing for id ford']"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = parse_event(c.reply);
    EXPECT_FALSE(result.draft.has_value());
    ASSERT_FALSE(result.lines.empty());
    // A listed first line that ends in ": " is treated as a prefix, because the rest holds text
    // from the JSON library or the type check.
    if (c.first_line.ends_with(": ")) {
      EXPECT_TRUE(starts_with(result.lines[0], c.first_line)) << result.lines[0];
    } else {
      EXPECT_EQ(result.lines[0], c.first_line);
    }
    // Only the JSON parse error is followed by the echo (the reply's own line feeds
    // in it are written out as \x0a).
    if (starts_with(c.first_line, "[Gemini] JSON parse error: ")) {
      // The last line is checked rather than the second, so the test does not assume the echo is
      // exactly one line.
      ASSERT_GE(result.lines.size(), 2u);
      EXPECT_TRUE(starts_with(result.lines[1], "[Gemini] Response was: ")) << result.lines[1];
      EXPECT_TRUE(result.lines.back().ends_with("...")) << result.lines.back();
    } else {
      // Every failure other than a JSON parse error writes exactly one line.
      EXPECT_EQ(result.lines.size(), 1u) << ::testing::PrintToString(result.lines);
    }
  }
}

TEST(ParseEventDraft, EchoesAtMostTheFirst200CharactersOfTheReplyAsReceived) {
  {
    SCOPED_TRACE("short reply, shown before cleaning");
    ConsoleCapture console;
    // The echo shows the raw reply before cleaning, so the two leading spaces survive, and the
    // trailing line feed appears as \x0a.
    EXPECT_FALSE(parse_event_draft(std::string("  Sorry, no JSON.\n"), ItemCatalog()).has_value());
    // The dots follow even a short reply, after its own line feed, which the console
    // writes out visibly like every control character.
    EXPECT_TRUE(console.text().ends_with("\n[Gemini] Response was:   Sorry, no JSON.\\x0a...\n")) << console.text();
  }
  {
    SCOPED_TRACE("long reply of two-byte characters");
    std::string reply;
    // 300 two-byte characters make 600 bytes. The echo keeps 200 characters, which is 400 bytes,
    // so the cut is made by characters and never inside one.
    for (int i = 0; i < 300; ++i) reply += "\xC3\xA9";  // é
    ConsoleCapture console;
    EXPECT_FALSE(parse_event_draft(reply, ItemCatalog()).has_value());
    std::string expected = "[Gemini] Response was: ";
    for (int i = 0; i < 200; ++i) expected += "\xC3\xA9";
    expected += "...\n";
    EXPECT_TRUE(console.text().ends_with(expected)) << console.text();
  }
}

// ---- resolution replies ----------------------------------------------------------------

TEST(ParseEventResolution, ReadsTextAndEffectsForTheRequestedChoice) {
  json reply = resolution_reply();
  // The reply's choice_id is ignored; the result keeps "ford" from the helper's default.
  reply["choice_id"] = "swim";                              // never taken from the reply
  // success_required in the reply is ignored, so the outcome's success fields stay unset or empty.
  reply["success_required"] = {{"skill", "guide"}, {"dc", 12}};  // a reply cannot ask for a check
  // The upper-case and mixed-case operation names below still map to their EffectType, so
  // operations are matched without regard to case.
  reply["effects"][0]["operation"] = "MODIFY_RESOURCE";
  reply["effects"][1]["operation"] = "Add_Item";
  reply["effects"][1]["extra"] = true;

  // A fenced, indented reply goes through the same cleaning as event replies.
  const auto result = parse_resolution("```json\n" + reply.dump(2) + "\n```");
  ASSERT_TRUE(result.resolution.has_value()) << ::testing::PrintToString(result.lines);
  EXPECT_TRUE(result.lines.empty());
  const EventResolution& resolution = *result.resolution;
  EXPECT_EQ(resolution.choice_id, "ford");
  EXPECT_EQ(resolution.outcome.text, "You cross safely but lose some food.");
  EXPECT_FALSE(resolution.outcome.success_required.has_value());
  EXPECT_FALSE(resolution.outcome.success_text.has_value());
  EXPECT_TRUE(resolution.outcome.success_effects.empty());
  EXPECT_TRUE(resolution.outcome.failure_effects.empty());
  ASSERT_EQ(resolution.outcome.effects.size(), 2u);
  EXPECT_EQ(resolution.outcome.effects[0].operation, EffectType::MODIFY_RESOURCE);
  EXPECT_EQ(resolution.outcome.effects[0].target, json("food"));
  // Target and value are kept as JSON values rather than converted, so the comparisons use
  // json(...).
  EXPECT_EQ(resolution.outcome.effects[0].value, json(-5));
  EXPECT_EQ(resolution.outcome.effects[1].operation, EffectType::ADD_ITEM);
  EXPECT_EQ(resolution.outcome.effects[1].target, json("itm_rope"));
  EXPECT_FALSE(resolution.outcome.effects[1].value.has_value());
}

TEST(ParseEventResolution, KeepsEffectValuesAsTheReplyGaveThem) {
  // The text is null here, and the effect targets and values come in odd shapes: an array, a
  // number and an object. All of them pass and are kept unchanged.
  const auto result = parse_resolution(R"({"text": null, "effects": [
      {"operation": "modify_random_health", "value": [-10, 1]},
      {"operation": "log_journal", "target": 42},
      {"operation": "modify_stat", "target": {"who": 1}, "value": null}]})");
  ASSERT_TRUE(result.resolution.has_value()) << ::testing::PrintToString(result.lines);
  const auto& effects = result.resolution->outcome.effects;
  EXPECT_EQ(result.resolution->outcome.text, "");  // null reads as the empty text
  ASSERT_EQ(effects.size(), 3u);
  EXPECT_EQ(effects[0].value, json::array({-10, 1}));
  EXPECT_EQ(effects[1].target, json(42));
  EXPECT_EQ(effects[2].target, json({{"who", 1}}));
}

TEST(ParseEventResolution, AnEmptyEffectListIsAResolutionWithoutEffects) {
  // An empty effects list is accepted. Removing the effects key instead fails with missing fields,
  // as the rejection cases show.
  const auto result = parse_resolution(R"({"text": "Nothing happens.", "effects": []})");
  ASSERT_TRUE(result.resolution.has_value());
  EXPECT_TRUE(result.resolution->outcome.effects.empty());
  EXPECT_EQ(result.resolution->outcome.text, "Nothing happens.");
}

TEST(ParseEventResolution, RejectsUnusableRepliesWithTheirConsoleLines) {
  const auto with_effects = [](const json& effects) {
    json reply = resolution_reply();
    reply["effects"] = effects;
    return reply.dump();
  };
  const auto without = [](const char* key) {
    json reply = resolution_reply();
    reply.erase(key);
    return reply.dump();
  };
  const std::string parse_error = "[Gemini] Parse error in resolution: ";
  const std::string discarded = "[Gemini] Effect validation errors, discarding resolution.";
  struct Case {
    const char* name;
    std::optional<std::string> reply;
    std::vector<std::string> lines;  // exact, or a prefix when a line ends in ": "
  };
  // Unlike in event drafts, a null operation is a type error and not an empty string. Each effect
  // whose operation is unknown or missing gets its own line, with <missing> printed for an absent
  // one, and then one discard line ends the output; the valid effects in the same reply are
  // discarded too. Validation failures of known operations are gathered into a single bracketed
  // line with no discard line. A non-numeric damage_wagon value fails as a parse error.
  const Case cases[] = {
      {"prose", "The party crosses.", {"[Gemini] JSON parse error in resolution: "}},
      {"json word before an unfenced object", "json\n" + resolution_reply().dump(),
       {"[Gemini] JSON parse error in resolution: "}},
      {"array", "[]", {"[Gemini] Missing required fields in resolution"}},
      {"text", "\"text effects\"", {"[Gemini] Missing required fields in resolution"}},
      {"number", "3.5", {parse_error}},
      {"null", "null", {parse_error}},
      {"no text", without("text"), {"[Gemini] Missing required fields in resolution"}},
      {"no effects", without("effects"), {"[Gemini] Missing required fields in resolution"}},
      {"effects null", with_effects(nullptr), {parse_error}},
      {"effects a number", with_effects(1), {parse_error}},
      {"effects a boolean", with_effects(true), {parse_error}},
      {"effects a text", with_effects("none"), {parse_error}},
      {"effects an object", with_effects({{"operation", "set_flag"}}), {parse_error}},
      {"an effect that is a text", with_effects(json::array({"add_item"})), {parse_error}},
      {"an operation that is a number", with_effects(json::array({{{"operation", 3}}})), {parse_error}},
      {"an operation that is null", with_effects(json::array({{{"operation", nullptr}}})),
       {"[Gemini] Parse error in resolution: \"operation\" must be a string, not null"}},
      {"text a number", R"({"text": 5, "effects": []})", {parse_error}},
      {"no reply text", std::nullopt, {"[Gemini] Parse error in resolution: the reply carries no text"}},
      {"unknown operation discards the valid ones too",
       with_effects(json::parse(R"([{"operation": "modify_resource", "target": "food", "value": 5},
                                    {"operation": "adjust_health", "value": -5}])")),
       {"[Gemini] Invalid effect operation: adjust_health", discarded}},
      {"every invalid entry gets its line",
       with_effects(json::parse(R"([{"target": "food"}, {"operation": "Adjust_Resource"}])")),
       {"[Gemini] Invalid effect operation: <missing>", "[Gemini] Invalid effect operation: Adjust_Resource",
        discarded}},
      {"effect validation messages",
       with_effects(json::parse(R"([{"operation": "modify_resource", "target": "health"},
                                    {"operation": "add_item", "target": "itm_unicorn", "value": 1}])")),
       {"[Gemini] Effect validation errors: ['Invalid resource target: health', "
        "'Resource delta must be numeric for health', 'Unknown item_id in effect: itm_unicorn']"}},
      {"a wagon amount that is no number fails the check itself",
       with_effects(json::parse(R"([{"operation": "damage_wagon", "value": "lots"}])")), {parse_error}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = parse_resolution(c.reply);
    EXPECT_FALSE(result.resolution.has_value());
    // The count is asserted first so that the loop below never indexes past the captured lines.
    ASSERT_EQ(result.lines.size(), c.lines.size()) << ::testing::PrintToString(result.lines);
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      if (c.lines[i].ends_with(": ")) {
        EXPECT_TRUE(starts_with(result.lines[i], c.lines[i])) << result.lines[i];
      } else {
        EXPECT_EQ(result.lines[i], c.lines[i]);
      }
    }
  }
}

}  // namespace

namespace nesting {

// The event reply with one more member, "extra", whose value is written out as given.
std::string event_with_extra(const std::string& extra) {
  // dump() writes compact JSON whose last character is the closing brace. The extra text is
  // spliced in as written, so a case controls the exact brackets and strings. For example, extra
  // "[]" gives ..., "extra": []}.
  std::string text = event_reply().dump();
  text.pop_back();  // the closing brace
  return text + R"(, "extra": )" + extra + "}";
}

// Arrays nested `depth` deep, with the object around them one level more.
std::string arrays(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Objects nested `depth` deep: {"a": {"a": ... 1 ... }}.
std::string objects(std::size_t depth) {
  // For example, depth 2 gives {"a": {"a": 1}}.
  std::string text;
  for (std::size_t i = 0; i < depth; ++i) text += R"({"a": )";
  return text + "1" + std::string(depth, '}');
}

TEST(ReplyNesting, TheLimitCountsOnlyBracketsOutsideStrings) {
  using wayfarrow::gateway::MAX_REPLY_NESTING;
  // The event object adds one level, so arrays(MAX_REPLY_NESTING - 1) reaches exactly the limit,
  // and arrays(MAX_REPLY_NESTING) goes one level past it.
  const std::string deepest = arrays(MAX_REPLY_NESTING - 1);  // with the object: exactly the limit
  const std::string too_deep = arrays(MAX_REPLY_NESTING);     // one level past it
  // These 400 unbalanced brackets would be invalid JSON outside a string. They are only ever used
  // inside a quoted text, so they must not count toward depth.
  const std::string many = std::string(200, '[') + std::string(200, '{');
  struct Case {
    const char* name;
    std::string reply;
    bool accepted;
  };
  // In the escaped-quote case, \" does not end the string, so the brackets after it are still
  // text. In the backslash case, "C:\\" ends at its closing quote, so the arrays after it count.
  // They sit in the object and the outer array, which takes them past the limit. In the last case,
  // the object and MAX_REPLY_NESTING - 1 arrays reach the limit, and arrays(2) goes past it. That
  // case would pass if the "]" characters inside the string lowered the depth.
  const Case cases[] = {
      {"nested exactly to the limit", event_with_extra(deepest), true},
      {"nested one level past the limit", event_with_extra(too_deep), false},
      {"objects nested exactly to the limit", event_with_extra(objects(MAX_REPLY_NESTING - 1)), true},
      {"objects nested one level past the limit", event_with_extra(objects(MAX_REPLY_NESTING)), false},
      {"brackets inside a text", event_with_extra(json(many).dump()), true},
      {"brackets after an escaped quote inside a text", event_with_extra(R"("say \")" + many + R"(\" twice")"), true},
      {"an escaped backslash ends before the closing quote, then real nesting",
       event_with_extra(R"(["C:\\", )" + too_deep + "]"), false},
      {"closing brackets inside a text do not lower the depth",
       event_with_extra("[" + std::string(MAX_REPLY_NESTING - 2, '[') + R"("]]]]]]]]", )" +
                        arrays(2) + std::string(MAX_REPLY_NESTING - 1, ']')),
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = parse_event(c.reply);
    EXPECT_EQ(result.draft.has_value(), c.accepted);
    if (!c.accepted) {
      ASSERT_FALSE(result.lines.empty());
      // Every rejection for depth has this exact first line, whichever kind of bracket went too
      // deep.
      EXPECT_EQ(result.lines[0], "[Gemini] JSON parse error: JSON nested deeper than 64 levels");
    }
  }
}

}  // namespace nesting
