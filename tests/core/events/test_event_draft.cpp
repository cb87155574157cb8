/*
 * Tests EventDraft::validate, which returns a list of messages that is empty for a valid event.
 * The cases fix both which problems are reported and their order: event texts first, then the
 * choice count, then per-choice id and text messages, with unknown item ids last. Validation does
 * not stop at the first problem, so one draft can yield several messages.
 */
#include "core/events/event_draft.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using wayfarrow::events::Choice;
using wayfarrow::events::EventDraft;
using wayfarrow::events::Number;
using wayfarrow::state::ItemCatalog;
using Messages = std::vector<std::string>;

// Builds count choices with ids c0, c1, and so on, so ids are unique and texts non-empty, which
// leaves the count as the only thing under test.
std::vector<Choice> numbered_choices(int count) {
  std::vector<Choice> choices;
  for (int i = 0; i < count; ++i) choices.push_back({"c" + std::to_string(i), "Choice " + std::to_string(i), {}});
  return choices;
}

EventDraft event_with(std::vector<Choice> choices) {
  return {"evt", "A Title", "Something happens.", std::move(choices)};
}

TEST(EventDraft, ValidEventYieldsNoMessage) {
  EXPECT_TRUE(event_with(numbered_choices(2)).validate(ItemCatalog{}).empty());
}

TEST(EventDraft, ChoiceCountMustBeTwoToSeven) {
  struct Case {
    int count;
    Messages expected;
  };
  // Zero choices gets its own message instead of the range message, and 2 and 7 are both accepted
  // bounds.
  const Case cases[] = {
      {0, {"No choices provided"}},
      {1, {"Choices must be between 2 and 7 options"}},
      {2, {}},
      {7, {}},
      {8, {"Choices must be between 2 and 7 options"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(event_with(numbered_choices(c.count)).validate(ItemCatalog{}), c.expected);
  }
}

TEST(EventDraft, EmptyEventTextsAreMissingButBlankOnesPass) {
  EXPECT_EQ((EventDraft{"", "", "", numbered_choices(2)}.validate(ItemCatalog{})),
            (Messages{"Missing event_id", "Missing title", "Missing narrative"}));
  // Event texts are only checked for emptiness, whereas choice text made only of whitespace is
  // reported, as the next tests show.
  EXPECT_TRUE((EventDraft{" ", "   ", "\t", numbered_choices(2)}.validate(ItemCatalog{}).empty()));
}

TEST(EventDraft, TwoEmptyChoicesYieldFiveMessagesInOrder) {
  // The duplicate check also counts empty ids, so the second choice adds "Duplicate choice id: "
  // between its id and text messages. An empty id is shown as <unknown> in the text message.
  const EventDraft event = event_with({{"", "", {}}, {"", "", {}}});
  EXPECT_EQ(event.validate(ItemCatalog{}),
            (Messages{"Choice id is required", "Choice text missing for id <unknown>", "Choice id is required",
                      "Duplicate choice id: ", "Choice text missing for id <unknown>"}));
}

TEST(EventDraft, BlankChoiceTextAndDuplicateIdsAreReported) {
  const EventDraft event = event_with({{"a", "   ", {}}, {"b", "Fine", {}}, {"a", "\t\n", {}}});
  EXPECT_EQ(event.validate(ItemCatalog{}),
            (Messages{"Choice text missing for id a", "Duplicate choice id: a", "Choice text missing for id a"}));
}

TEST(EventDraft, UnknownItemsComeAfterEveryChoiceMessage) {
  // Only has_item prerequisites with a non-empty target are looked up. itm_rope is absent from the
  // expected messages, so a default ItemCatalog accepts it, while itm_idol and itm_map are
  // reported in choice order.
  EventDraft event = event_with({{"a", "Use the idol", {{"has_item", "itm_idol", std::nullopt}}},
                                 {"b", "", {{"has_item", std::nullopt, Number(2)}, {"has_item", "", std::nullopt}}},
                                 {"c", "Pay", {{"min_resource", "itm_gold", Number(1)},  // only has_item is checked
                                               {"has_item", "itm_rope", std::nullopt},
                                               {"has_item", "itm_map", std::nullopt}}}});
  EXPECT_EQ(event.validate(ItemCatalog{}),
            (Messages{"Choice text missing for id b", "Unknown item_id: itm_idol", "Unknown item_id: itm_map"}));
}

TEST(EventDraft, EveryProblemIsCollectedTogether) {
  // Nothing stops the validation: event texts, the count, the choices and the items.
  const EventDraft event{"", "", "x", {{"", "ok", {{"has_item", "itm_nope", std::nullopt}}}}};
  EXPECT_EQ(event.validate(ItemCatalog{}),
            (Messages{"Missing event_id", "Missing title", "Choices must be between 2 and 7 options",
                      "Choice id is required", "Unknown item_id: itm_nope"}));
}

}  // namespace
