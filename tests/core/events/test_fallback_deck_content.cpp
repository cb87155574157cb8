// The deck's whole content, table by table: every event's title, narrative and choices
// with their prerequisites, and every choice's outcome texts, check and effects. Effects
// are written as "OPERATION target value", with a random-health pair as "(change, count)".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/effect_type.hpp"
#include "core/events/fallback_deck.hpp"

namespace {

using wayfarrow::events::Effect;
using wayfarrow::events::EventDraft;
using wayfarrow::events::FallbackDeck;
using wayfarrow::events::Outcome;
using wayfarrow::events::SuccessCheck;

// Checks the built-in fallback deck against a hand-written table that lists every event, choice,
// prerequisite and outcome. Each EventRow holds one event's expected fields and its ChoiceRows.
// The test walks the deck's events and choices by index and compares plain fields directly. It
// turns prerequisites, checks and effects into short strings through the helper functions so they
// can be compared with the table's strings. Outcomes are fetched by event and choice id through
// get_resolution, which also proves that each listed choice resolves. Because matching is
// positional, reordering the deck without reordering the table fails the test.
struct ChoiceRow {
  std::string id;
  std::string text;
  std::string prerequisite;  // "has_item itm_rope 1", "min_resource money 25" or empty
  std::string result_text;   // empty for a checked outcome
  std::string check;         // "dc 12", "hunter dc 14" or empty
  std::string success_text;
  std::string failure_text;
  // Each of the three effect lists is compared whole and in order with the matching outcome list,
  // so an extra, missing or reordered effect fails.
  std::vector<std::string> effects;
  std::vector<std::string> success_effects;
  std::vector<std::string> failure_effects;
};

// One expected event; its choices are matched by position against the deck event's choices.
struct EventRow {
  std::string id;
  std::string title;
  std::string narrative;
  std::vector<ChoiceRow> choices;
};

// Strings get single quotes, so the target water prints as 'water'. Any two-element array prints
// as "(a, b)" from each element's dump, so [-5, 1] becomes "(-5, 1)". Everything else uses dump,
// so the number 10 prints as 10.
std::string json_text(const nlohmann::json& value) {
  if (value.is_string()) return "'" + value.get<std::string>() + "'";
  if (value.is_array() && value.size() == 2) return "(" + value[0].dump() + ", " + value[1].dump() + ")";
  return value.dump();
}

// Starts from the operation's name and appends target and value only when each is present, both
// through json_text. An effect with one present field therefore prints one item after the name, as
// in "REPAIR_WAGON 30".
std::string effect_text(const Effect& effect) {
  std::string text(wayfarrow::events::effect_type_name(effect.operation));
  if (effect.target) text += " " + json_text(*effect.target);
  if (effect.value) text += " " + json_text(*effect.value);
  return text;
}

// Keeps the effects' order so that whole vectors can be compared with the table.
std::vector<std::string> effect_texts(const std::vector<Effect>& effects) {
  std::vector<std::string> texts;
  for (const auto& effect : effects) texts.push_back(effect_text(effect));
  return texts;
}

// An absent check gives the empty string used in the table's unchecked rows. A skill, when
// present, comes before "dc", so skill hunter with difficulty 14 gives "hunter dc 14".
std::string check_text(const std::optional<SuccessCheck>& check) {
  if (!check) return "";
  return (check->skill ? *check->skill + " " : std::string()) + "dc " + std::to_string(check->difficulty);
}

// Joins several prerequisites with "; ". Each part is type, target and value separated by single
// spaces, with an absent target or value left empty. The value is printed by Number::to_text, so
// has_item, itm_rope and 1 give "has_item itm_rope 1". An absent value leaves a trailing space; no
// row in the table has one.
std::string prerequisite_text(const wayfarrow::events::Choice& choice) {
  std::string text;
  for (const auto& p : choice.prerequisites) {
    if (!text.empty()) text += "; ";
    text += p.type + " " + p.target.value_or("") + " " + (p.value ? p.value->to_text() : "");
  }
  return text;
}

// Function-local static, built on first call and returned by reference. The order of its events
// and choices must match the deck's own order.
const std::vector<EventRow>& expected_deck() {
  static const std::vector<EventRow> deck = {
      {"fallback_river_crossing", "River Crossing",
       "You reach a shallow river. The water is cold but the current is gentle.",
       {
           {"ford", "Ford the river carefully", "",
            "The crossing goes smoothly, though one person slips and gets soaked.", "", "", "",
            {"MODIFY_RESOURCE 'water' 10", "MODIFY_RANDOM_HEALTH (-5, 1)"}, {}, {}},
           {"use_rope", "Use rope to secure the wagon", "has_item itm_rope 1",
            "Using the rope, you secure the wagon and cross without incident.", "", "", "",
            {"REMOVE_ITEM 'itm_rope' 1", "MODIFY_RESOURCE 'water' 15"}, {}, {}},
           {"collect_water", "Stop to collect water barrels", "", "", "dc 12",
            "You fill barrels with fresh, clear water from the river.",
            "The water looked clean, but one family member falls ill from contamination.",
            {"MODIFY_RESOURCE 'water' 35"}, {}, {"MODIFY_RANDOM_HEALTH (-15, 1)"}},
       }},
      {"fallback_hunting", "Wildlife Spotted",
       "Deer tracks cross your path. A hunting party could gather fresh meat, but the wilderness is unpredictable.",
       {
           {"hunt", "Send hunters after the game", "has_item itm_rifle 1", "", "hunter dc 14",
            "Your hunters bring down a buck! Fresh meat for the party.",
            "The hunt goes poorly. A hunter is injured and the rifle is damaged in the scramble.",
            {"MODIFY_RESOURCE 'ammo' -3"}, {"MODIFY_RESOURCE 'food' 50"},
            {"MODIFY_RANDOM_HEALTH (-15, 1)", "REMOVE_ITEM 'itm_rifle' 1"}},
           {"continue", "Continue on the trail", "",
            "You continue down the trail, leaving the wildlife undisturbed.", "", "", "", {}, {}, {}},
       }},
      {"fallback_trader", "Traveling Trader", "A lone trader offers to sell supplies. His prices are higher than at forts.",
       {
           {"buy_food", "Buy food (25 coins)", "min_resource money 25",
            "You purchase food supplies from the trader at a premium price.", "", "", "",
            {"MODIFY_RESOURCE 'money' -25", "MODIFY_RESOURCE 'food' 40"}, {}, {}},
           {"buy_water", "Buy water barrels (15 coins)", "min_resource money 15",
            "You purchase water barrels from the trader.", "", "", "",
            {"MODIFY_RESOURCE 'money' -15", "MODIFY_RESOURCE 'water' 30"}, {}, {}},
           {"buy_rope", "Buy rope (10 coins)", "min_resource money 10", "You purchase rope from the trader.", "", "",
            "", {"MODIFY_RESOURCE 'money' -10", "ADD_ITEM 'itm_rope' 1"}, {}, {}},
           {"decline", "Decline and move on", "", "You thank the trader and continue on your way.", "", "", "", {},
            {}, {}},
       }},
      {"fallback_fort", "Trading Fort", "You arrive at a well-stocked fort. Prices are reasonable and variety is good.",
       {
           {"buy_supplies", "Buy bulk supplies (50 coins)", "min_resource money 50",
            "You stock up on food and water at fair fort prices.", "", "", "",
            {"MODIFY_RESOURCE 'money' -50", "MODIFY_RESOURCE 'food' 80", "MODIFY_RESOURCE 'water' 50"}, {}, {}},
           {"buy_medicine", "Buy medicine (25 coins)", "min_resource money 25",
            "You purchase medicine from the fort's well-stocked store.", "", "", "",
            {"MODIFY_RESOURCE 'money' -25", "ADD_ITEM 'itm_medicine' 3"}, {}, {}},
           {"buy_wagon_parts", "Buy wagon parts (40 coins)", "min_resource money 40",
            "The blacksmith repairs your wagon with quality parts.", "", "", "",
            {"MODIFY_RESOURCE 'money' -40", "REPAIR_WAGON 30"}, {}, {}},
           {"buy_tools", "Buy rope & tools (20 coins)", "min_resource money 20",
            "You purchase rope and tools for repairs.", "", "", "",
            {"MODIFY_RESOURCE 'money' -20", "ADD_ITEM 'itm_rope' 2", "ADD_ITEM 'itm_tools' 1"}, {}, {}},
           {"buy_clothes", "Buy spare clothes (15 coins)", "min_resource money 15",
            "You buy spare clothes to keep the family warm and dry.", "", "", "",
            {"MODIFY_RESOURCE 'money' -15", "ADD_ITEM 'itm_spare_clothes' 4"}, {}, {}},
           {"buy_ammo", "Buy ammunition (20 coins)", "min_resource money 20", "You purchase ammunition for hunting.",
            "", "", "", {"MODIFY_RESOURCE 'money' -20", "MODIFY_RESOURCE 'ammo' 25"}, {}, {}},
           {"leave", "Leave the fort", "", "You depart the fort and continue westward.", "", "", "", {}, {}, {}},
       }},
      {"fallback_rest", "Rest Stop", "The party is weary. A day of rest might improve morale and health.",
       {
           {"rest", "Rest for a day", "",
            "The party rests and recovers. Everyone feels better, though a day is lost.", "", "", "",
            {"ADVANCE_TIME 1", "MODIFY_RESOURCE 'food' -8", "MODIFY_RESOURCE 'water' -4",
             "MODIFY_RANDOM_HEALTH (15, 4)", "LOG_JOURNAL 'Took a rest day to recover.'"},
            {}, {}},
           {"push_on", "Push on despite fatigue", "",
            "You push the weary party onward. The exhaustion worsens their condition.", "", "", "",
            {"MODIFY_RANDOM_HEALTH (-8, 3)"}, {}, {}},
       }},
      {"fallback_weather", "Storm Clouds", "Dark clouds gather on the horizon. A storm is approaching.",
       {
           {"seek_shelter", "Seek shelter and wait it out", "",
            "You find shelter and wait out the storm. No damage to the wagon.", "", "", "",
            {"MODIFY_RESOURCE 'food' -4"}, {}, {}},
           {"collect_rain", "Set out barrels to collect rainwater", "", "", "dc 14",
            "You collect fresh rainwater in barrels during the storm.",
            "The rainwater collected debris and someone gets sick from drinking it.",
            {"MODIFY_RESOURCE 'water' 20", "MODIFY_RESOURCE 'food' -4"}, {}, {"MODIFY_RANDOM_HEALTH (-10, 1)"}},
           {"continue_travel", "Continue traveling through the storm", "",
            "You travel through the storm. The wagon takes damage and someone catches a chill.", "", "", "",
            {"DAMAGE_WAGON 15", "MODIFY_RANDOM_HEALTH (-10, 1)"}, {}, {}},
       }},
      {"fallback_illness", "Sickness Strikes", "One of your party members has fallen ill with a fever.",
       {
           {"use_medicine", "Use medicine", "has_item itm_medicine 1",
            "The medicine works quickly. Your companion recovers fully.", "", "", "",
            {"REMOVE_ITEM 'itm_medicine' 1", "MODIFY_RANDOM_HEALTH (20, 1)"}, {}, {}},
           {"rest_it_off", "Rest and hope they recover", "",
            "With rest, your companion slowly recovers, though they're still weak.", "", "", "",
            {"MODIFY_RESOURCE 'food' -6", "MODIFY_RANDOM_HEALTH (5, 1)"}, {}, {}},
           {"continue_anyway", "Continue traveling despite illness", "",
            "Pressing on makes the illness worse. Your companion deteriorates.", "", "", "",
            {"MODIFY_RANDOM_HEALTH (-15, 1)"}, {}, {}},
       }},
  };
  return deck;
}

TEST(FallbackDeckContent, EveryEventChoiceAndOutcomeMatchesTheTables) {
  const FallbackDeck deck;
  const auto& expected = expected_deck();
  // ASSERT rather than EXPECT, so that the loop never indexes past the end of the deck's events.
  ASSERT_EQ(deck.events().size(), expected.size());
  for (std::size_t e = 0; e < expected.size(); ++e) {
    const EventRow& want = expected[e];
    const EventDraft& event = deck.events()[e];
    // Failures are labelled with the event id, and then the choice id, through the nested traces.
    SCOPED_TRACE(want.id);
    EXPECT_EQ(event.event_id, want.id);
    EXPECT_EQ(event.title, want.title);
    EXPECT_EQ(event.narrative, want.narrative);
    // Every event in this deck is expected to carry the tier "minor".
    EXPECT_EQ(event.tier, "minor");
    // ASSERT, so that the inner loop can index event.choices safely.
    ASSERT_EQ(event.choices.size(), want.choices.size());
    for (std::size_t c = 0; c < want.choices.size(); ++c) {
      const ChoiceRow& row = want.choices[c];
      SCOPED_TRACE(row.id);
      EXPECT_EQ(event.choices[c].id, row.id);
      EXPECT_EQ(event.choices[c].text, row.text);
      EXPECT_EQ(prerequisite_text(event.choices[c]), row.prerequisite);

      // Looked up by ids rather than by position; the ASSERT stops the case before an empty result
      // is dereferenced.
      const auto resolution = deck.get_resolution(want.id, row.id);
      ASSERT_TRUE(resolution.has_value());
      EXPECT_EQ(resolution->choice_id, row.id);
      const Outcome& outcome = resolution->outcome;
      EXPECT_EQ(outcome.text, row.result_text);
      EXPECT_EQ(check_text(outcome.success_required), row.check);
      // value_or("") lets absent texts match the table's empty strings, so an absent text and an
      // empty text are not told apart.
      EXPECT_EQ(outcome.success_text.value_or(""), row.success_text);
      EXPECT_EQ(outcome.failure_text.value_or(""), row.failure_text);
      EXPECT_EQ(effect_texts(outcome.effects), row.effects);
      EXPECT_EQ(effect_texts(outcome.success_effects), row.success_effects);
      EXPECT_EQ(effect_texts(outcome.failure_effects), row.failure_effects);
    }
  }
}

}  // namespace
