/*
 * Checks the EffectType text helpers against each other over ALL_EFFECT_TYPES. The name must be
 * the upper-cased value, and to_string must prefix it with "EffectType.". effect_type_from_text
 * must map every value back to its type and reject other spellings.
 */
#include "core/events/effect_type.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

using wayfarrow::events::ALL_EFFECT_TYPES;
using wayfarrow::events::effect_type_from_text;
using wayfarrow::events::effect_type_name;
using wayfarrow::events::effect_type_value;
using wayfarrow::events::EffectType;

TEST(EffectType, NameIsTheUpperCaseValueAndPrintsQualified) {
  EXPECT_EQ(ALL_EFFECT_TYPES.size(), 13u);
  for (const EffectType type : ALL_EFFECT_TYPES) {
    std::string upper(effect_type_value(type));
    // The cast to unsigned char keeps std::toupper defined for any byte; each value is upper-cased
    // in place, so "queue_followup" becomes "QUEUE_FOLLOWUP".
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(effect_type_name(type), upper);
    EXPECT_EQ(to_string(type), "EffectType." + upper);
  }
  EXPECT_EQ(to_string(EffectType::REMOVE_ITEM), "EffectType.REMOVE_ITEM");
  EXPECT_EQ(effect_type_value(EffectType::QUEUE_FOLLOWUP), "queue_followup");
}

TEST(EffectType, FromTextIgnoresLetterCase) {
  struct Case {
    const char* text;
    std::optional<EffectType> expected;
  };
  // Only letter case is forgiven: a leading space, a dash for an underscore, the qualified
  // to_string form and names outside the enum all give nullopt.
  const Case cases[] = {
      {"modify_resource", EffectType::MODIFY_RESOURCE},
      {"MODIFY_RESOURCE", EffectType::MODIFY_RESOURCE},
      {"Modify_Resource", EffectType::MODIFY_RESOURCE},
      {"log_journal", EffectType::LOG_JOURNAL},
      {"adjust_resource", std::nullopt},
      {"adjust_health", std::nullopt},
      {"", std::nullopt},
      {" add_item", std::nullopt},
      {"add-item", std::nullopt},
      {"EffectType.ADD_ITEM", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(effect_type_from_text(c.text), c.expected);
  }
  for (const EffectType type : ALL_EFFECT_TYPES) EXPECT_EQ(effect_type_from_text(effect_type_value(type)), type);
}

}  // namespace
