/*
 * Tests weather_overlay, which scatters a fixed number of marks per weather type inside an area,
 * chosen by its third argument so the same value redraws the same marks. It also tests marks_in,
 * which clips those marks to a band, and member_condition_text, which words a party member's
 * state.
 */
#include "core/layout/weather_overlay.hpp"

#include <gtest/gtest.h>

#include "core/layout/member_condition.hpp"

namespace {

using namespace wayfarrow;
using state::WeatherType;
using ui::Rect;

TEST(WeatherOverlay, RainStormsAndSnowScatterMarksInsideTheViewAndClearNone) {
  const Rect area{30, 80, 737, 550};
  EXPECT_TRUE(ui::weather_overlay(WeatherType::CLEAR, area, 5).marks.empty());
  const struct {
    WeatherType weather;
    std::size_t count;
  } cases[] = {{WeatherType::RAIN, ui::RAIN_STREAKS}, {WeatherType::STORM, ui::STORM_STREAKS},
               {WeatherType::SNOW, ui::SNOW_FLAKES}};
  for (const auto& c : cases) {
    const auto overlay = ui::weather_overlay(c.weather, area, 5);
    ASSERT_EQ(overlay.marks.size(), c.count);
    for (const Rect& m : overlay.marks) {
      EXPECT_GE(m.x, area.x);
      EXPECT_GE(m.y, area.y);
      EXPECT_LE(m.x + m.w, area.x + area.w);
      EXPECT_LE(m.y + m.h, area.y + area.h);
    }
    // The same day draws the same picture, so bands redrawn alone match the rest.
    EXPECT_EQ(ui::weather_overlay(c.weather, area, 5).marks, overlay.marks);
    EXPECT_NE(ui::weather_overlay(c.weather, area, 6).marks, overlay.marks);
  }
  // A one-pixel-wide area cannot hold a rain streak, so the overlay is empty rather than spilling
  // out.
  EXPECT_TRUE(ui::weather_overlay(WeatherType::RAIN, Rect{0, 0, 1, 5}, 1).marks.empty());  // too small for a streak
}

TEST(WeatherOverlay, ABandGetsOnlyItsMarksCutToIt) {
  ui::WeatherOverlay overlay;
  overlay.marks = {Rect{10, 10, 2, 12}, Rect{10, 40, 2, 12}, Rect{50, 95, 3, 10}};
  // The first mark spans y 10 to 22 and the band 15 to 45, so it is cut to 15 to 22; the second,
  // 40 to 52, is cut to 40 to 45; the third, at 95, is dropped.
  EXPECT_EQ(ui::marks_in(overlay, Rect{0, 15, 100, 30}), (std::vector<Rect>{Rect{10, 15, 2, 7}, Rect{10, 40, 2, 5}}));
  EXPECT_TRUE(ui::marks_in(overlay, Rect{0, 60, 100, 20}).empty());
  EXPECT_EQ(ui::marks_in(overlay, Rect{0, 0, 100, 200}), overlay.marks);
}

TEST(MemberCondition, NamesTheConditionInWordsAndWhatTheDeadDiedOf) {
  state::PartyMember mary;
  mary.name = "Mary";
  EXPECT_EQ(ui::member_condition_text(mary), "");
  mary.status_conditions = {"mountain_fever"};
  EXPECT_EQ(ui::member_condition_text(mary), "mountain fever");
  mary.status_conditions.push_back("broken_arm");
  // Only the first condition is named; the rest are counted.
  EXPECT_EQ(ui::member_condition_text(mary), "mountain fever +1");
  mary.health = 0;
  mary.status_conditions.clear();
  // Health 0 reads as dead whatever the conditions, with the cause appended after a colon once one
  // is set.
  EXPECT_EQ(ui::member_condition_text(mary), "dead");
  mary.cause_of_death = "cholera";
  EXPECT_EQ(ui::member_condition_text(mary), "dead: cholera");
}

}  // namespace
