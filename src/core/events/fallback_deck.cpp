/*
 * Builds the seven built-in trail events in the constructor from small helpers that spell out
 * prerequisites, effects, outcomes and checks. Each draft goes into events_, and each choice's
 * outcome is stored as a resolution keyed by event id and then choice id. Drawing, fit tests,
 * follow-ups and the journey's history are all passed on to the SharedDeck, with the seven handed
 * along as candidates. Resolution lookups try the seven first and only then the loaded content.
 */
#include "core/events/fallback_deck.hpp"

#include <utility>

#include "core/base/random.hpp"
#include "core/trail/trail_segments.hpp"

namespace wayfarrow::events {

namespace {

using nlohmann::json;
using ChoiceOutcomes = std::vector<std::pair<std::string, Outcome>>;

// One of the item; 1 is also the default a has_item test uses when the amount is absent or 0, so
// the two read the same.
Prerequisite needs_item(const char* item_id) { return {"has_item", item_id, Number(1)}; }

// The deck's prices: a choice needs exactly the money its resolution takes.
Prerequisite needs_money(int price) { return {"min_resource", "money", Number(price)}; }

// The resource name goes as target and the signed change as value: resource("money", -25) takes 25
// coins.
Effect resource(const char* name, int delta) { return {EffectType::MODIFY_RESOURCE, json(name), json(delta)}; }

// Item id as target, count as value; remove_item below mirrors it.
Effect add_item(const char* item_id, int count) { return {EffectType::ADD_ITEM, json(item_id), json(count)}; }

Effect remove_item(const char* item_id, int count) {
  return {EffectType::REMOVE_ITEM, json(item_id), json(count)};
}

// `count` members drawn at random, each changed by `change`.
Effect random_health(int change, int count) {
  // Both numbers ride in one JSON list, change first, with no target: random_health(15, 4) carries
  // [15, 4].
  return {EffectType::MODIFY_RANDOM_HEALTH, std::nullopt, json::array({change, count})};
}

// For operations that take a number and no target, as REPAIR_WAGON 30 and ADVANCE_TIME 1 do below.
Effect untargeted(EffectType operation, int value) { return {operation, std::nullopt, json(value)}; }

// The journal line is the target; the effect carries no value.
Effect journal(const char* line) { return {EffectType::LOG_JOURNAL, json(line), std::nullopt}; }

// With no check the outcome counts as a success and shows `text`; its success and failure lists
// stay empty, so only `effects` apply.
Outcome plain(const char* text, std::vector<Effect> effects = {}) {
  Outcome outcome;
  outcome.text = text;
  outcome.effects = std::move(effects);
  return outcome;
}

// An outcome decided by a check; its own text stays empty, the check picks the text.
Outcome checked(SuccessCheck check, const char* pass, const char* fail, std::vector<Effect> effects,
                std::vector<Effect> success_effects, std::vector<Effect> failure_effects) {
  // `effects` apply whatever the roll, then one of the two lists: at the river, collect_water
  // always adds 35 water and only a failed check adds a random -15 health.
  Outcome outcome;
  outcome.effects = std::move(effects);
  outcome.success_required = std::move(check);
  outcome.success_text = pass;
  outcome.failure_text = fail;
  outcome.success_effects = std::move(success_effects);
  outcome.failure_effects = std::move(failure_effects);
  return outcome;
}

// Brace-built as skill then difficulty: no skill here, while skill_roll names one.
SuccessCheck plain_roll(int difficulty) { return {std::nullopt, difficulty}; }

SuccessCheck skill_roll(const char* skill, int difficulty) { return {skill, difficulty}; }

}  // namespace

// Delegates with a fresh SharedDeck, so this deck's history and content are its own.
FallbackDeck::FallbackDeck() : FallbackDeck(std::make_shared<SharedDeck>()) {}

FallbackDeck::FallbackDeck(std::shared_ptr<SharedDeck> shared) : shared_(std::move(shared)) {
  // A null `shared` is replaced the same way, so shared_ is never null for the calls below.
  if (!shared_) shared_ = std::make_shared<SharedDeck>();
  // Events land in events_ in the order of these calls, the fixed order events() reports; each
  // choice's outcome becomes a resolution under the event's id.
  const auto add = [this](EventDraft event, ChoiceOutcomes outcomes) {
    auto& by_choice = resolutions_[event.event_id];
    for (auto& [choice_id, outcome] : outcomes) {
      // emplace keeps the first resolution if a choice id repeats.
      by_choice.emplace(choice_id, EventResolution{choice_id, std::move(outcome)});
    }
    // The draft is moved only now, since its event_id served as the key above.
    events_.push_back(std::move(event));
  };

  // use_rope needs the rope and uses it up; collect_water's check has difficulty 12.
  add({"fallback_river_crossing",
       "River Crossing",
       "You reach a shallow river. The water is cold but the current is gentle.",
       {{"ford", "Ford the river carefully", {}},
        {"use_rope", "Use rope to secure the wagon", {needs_item("itm_rope")}},
        {"collect_water", "Stop to collect water barrels", {}}}},
      {{"ford", plain("The crossing goes smoothly, though one person slips and gets soaked.",
                      {resource("water", 10), random_health(-5, 1)})},
       {"use_rope", plain("Using the rope, you secure the wagon and cross without incident.",
                          {remove_item("itm_rope", 1), resource("water", 15)})},
       {"collect_water",
        checked(plain_roll(12), "You fill barrels with fresh, clear water from the river.",
                "The water looked clean, but one family member falls ill from contamination.",
                {resource("water", 35)}, {}, {random_health(-15, 1)})}});

  // The hunt spends 3 ammo in any case; success adds 50 food, failure hurts one member by 15 and
  // takes the rifle the choice required.
  add({"fallback_hunting",
       "Wildlife Spotted",
       "Deer tracks cross your path. A hunting party could gather fresh meat, but the wilderness is "
       "unpredictable.",
       {{"hunt", "Send hunters after the game", {needs_item("itm_rifle")}},
        {"continue", "Continue on the trail", {}}}},
      {{"hunt", checked(skill_roll("hunter", 14), "Your hunters bring down a buck! Fresh meat for the party.",
                        "The hunt goes poorly. A hunter is injured and the rifle is damaged in the scramble.",
                        {resource("ammo", -3)}, {resource("food", 50)},
                        {random_health(-15, 1), remove_item("itm_rifle", 1)})},
       {"continue", plain("You continue down the trail, leaving the wildlife undisturbed.")}});

  // Each price in a choice's text, its needs_money amount and its money effect agree: buy_food
  // needs 25, takes 25 and gives 40 food.
  add({"fallback_trader",
       "Traveling Trader",
       "A lone trader offers to sell supplies. His prices are higher than at forts.",
       {{"buy_food", "Buy food (25 coins)", {needs_money(25)}},
        {"buy_water", "Buy water barrels (15 coins)", {needs_money(15)}},
        {"buy_rope", "Buy rope (10 coins)", {needs_money(10)}},
        {"decline", "Decline and move on", {}}}},
      {{"buy_food", plain("You purchase food supplies from the trader at a premium price.",
                          {resource("money", -25), resource("food", 40)})},
       {"buy_water",
        plain("You purchase water barrels from the trader.", {resource("money", -15), resource("water", 30)})},
       {"buy_rope",
        plain("You purchase rope from the trader.", {resource("money", -10), add_item("itm_rope", 1)})},
       {"decline", plain("You thank the trader and continue on your way.")}});

  // Seven choices: the most an event may have.
  add({"fallback_fort",
       "Trading Fort",
       "You arrive at a well-stocked fort. Prices are reasonable and variety is good.",
       {{"buy_supplies", "Buy bulk supplies (50 coins)", {needs_money(50)}},
        {"buy_medicine", "Buy medicine (25 coins)", {needs_money(25)}},
        {"buy_wagon_parts", "Buy wagon parts (40 coins)", {needs_money(40)}},
        {"buy_tools", "Buy rope & tools (20 coins)", {needs_money(20)}},
        {"buy_clothes", "Buy spare clothes (15 coins)", {needs_money(15)}},
        {"buy_ammo", "Buy ammunition (20 coins)", {needs_money(20)}},
        {"leave", "Leave the fort", {}}}},
      {{"buy_supplies", plain("You stock up on food and water at fair fort prices.",
                              {resource("money", -50), resource("food", 80), resource("water", 50)})},
       {"buy_medicine", plain("You purchase medicine from the fort's well-stocked store.",
                              {resource("money", -25), add_item("itm_medicine", 3)})},
       {"buy_wagon_parts", plain("The blacksmith repairs your wagon with quality parts.",
                                 {resource("money", -40), untargeted(EffectType::REPAIR_WAGON, 30)})},
       {"buy_tools", plain("You purchase rope and tools for repairs.",
                           {resource("money", -20), add_item("itm_rope", 2), add_item("itm_tools", 1)})},
       {"buy_clothes", plain("You buy spare clothes to keep the family warm and dry.",
                             {resource("money", -15), add_item("itm_spare_clothes", 4)})},
       {"buy_ammo",
        plain("You purchase ammunition for hunting.", {resource("money", -20), resource("ammo", 25)})},
       {"leave", plain("You depart the fort and continue westward.")}});

  // A rest day advances time by 1 and costs 8 food and 4 water for +15 health on four random
  // draws; pushing on costs three draws of -8.
  add({"fallback_rest",
       "Rest Stop",
       "The party is weary. A day of rest might improve morale and health.",
       {{"rest", "Rest for a day", {}}, {"push_on", "Push on despite fatigue", {}}}},
      {{"rest", plain("The party rests and recovers. Everyone feels better, though a day is lost.",
                      {untargeted(EffectType::ADVANCE_TIME, 1), resource("food", -8), resource("water", -4),
                       random_health(15, 4), journal("Took a rest day to recover.")})},
       {"push_on", plain("You push the weary party onward. The exhaustion worsens their condition.",
                         {random_health(-8, 3)})}});

  // collect_rain always nets +20 water and -4 food; only a failed check at difficulty 14 also
  // hurts one member by 10.
  add({"fallback_weather",
       "Storm Clouds",
       "Dark clouds gather on the horizon. A storm is approaching.",
       {{"seek_shelter", "Seek shelter and wait it out", {}},
        {"collect_rain", "Set out barrels to collect rainwater", {}},
        {"continue_travel", "Continue traveling through the storm", {}}}},
      {{"seek_shelter",
        plain("You find shelter and wait out the storm. No damage to the wagon.", {resource("food", -4)})},
       {"collect_rain",
        checked(plain_roll(14), "You collect fresh rainwater in barrels during the storm.",
                "The rainwater collected debris and someone gets sick from drinking it.",
                {resource("water", 20), resource("food", -4)}, {}, {random_health(-10, 1)})},
       {"continue_travel",
        plain("You travel through the storm. The wagon takes damage and someone catches a chill.",
              {untargeted(EffectType::DAMAGE_WAGON, 15), random_health(-10, 1)})}});

  // Only use_medicine needs an item, and it uses up one dose for +20 health.
  add({"fallback_illness",
       "Sickness Strikes",
       "One of your party members has fallen ill with a fever.",
       {{"use_medicine", "Use medicine", {needs_item("itm_medicine")}},
        {"rest_it_off", "Rest and hope they recover", {}},
        {"continue_anyway", "Continue traveling despite illness", {}}}},
      {{"use_medicine", plain("The medicine works quickly. Your companion recovers fully.",
                              {remove_item("itm_medicine", 1), random_health(20, 1)})},
       {"rest_it_off", plain("With rest, your companion slowly recovers, though they're still weak.",
                             {resource("food", -6), random_health(5, 1)})},
       {"continue_anyway", plain("Pressing on makes the illness worse. Your companion deteriorates.",
                                 {random_health(-15, 1)})}});
}

// The seven go in as candidates beside what SharedDeck holds; fitting, weighting and the history
// of shown events are all settled by draw.
EventDraft FallbackDeck::get_random_event(const state::GameState& game_state) const {
  return shared_->draw(events_, game_state);
}

bool FallbackDeck::fits(const EventDraft& event, const state::GameState& game_state) const {
  // `entry` points into `content`, so it is read only while `content` is held here.
  const auto content = shared_->content();
  const DeckEvent* entry = content->find(event.event_id);
  // No entry means a built-in or generated event, and those always fit.
  return entry == nullptr || entry->fits(game_state);
}

void FallbackDeck::new_journey() const { shared_->new_journey(); }

std::optional<EventResolution> FallbackDeck::get_resolution(std::string_view event_id,
                                                            std::string_view choice_id) const {
  // The seven are searched first, so a loaded event sharing an id with one of them never gives its
  // resolutions here.
  const auto event = resolutions_.find(event_id);
  if (event == resolutions_.end()) {
    const auto content = shared_->content();
    const DeckEvent* entry = content->find(event_id);
    // An event id known nowhere yields nothing.
    return entry ? entry->resolution(choice_id) : std::nullopt;
  }
  const auto choice = event->second.find(choice_id);
  // A known built-in event with an unknown choice also yields nothing; the loaded events are not
  // tried then.
  if (choice == event->second.end()) return std::nullopt;
  // The caller gets a copy; the stored resolution stays untouched.
  return choice->second;
}

}  // namespace wayfarrow::events
