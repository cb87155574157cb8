/*
 * Checks the contrast helpers against fixed points of the luminance formula, then checks each
 * recoloured text against the fill it is drawn on. The heading colour of the victory message comes
 * from game_over_summary of a won state, so a change to that palette fails here as well as in its
 * own tests.
 */
#include "core/layout/contrast.hpp"

#include <gtest/gtest.h>

#include "core/layout/game_over_summary.hpp"

namespace wayfarrow::ui {
namespace {

TEST(ContrastRatio, FollowsTheAccessibilityFormula) {
  // Black on white gives (1 + 0.05) / (0 + 0.05) = 21, and the order of the two colours does not
  // change the ratio.
  EXPECT_DOUBLE_EQ(contrast_ratio(BLACK, WHITE), 21.0);
  EXPECT_DOUBLE_EQ(contrast_ratio(WHITE, BLACK), 21.0);
  EXPECT_DOUBLE_EQ(contrast_ratio(TAN, TAN), 1.0);
  EXPECT_DOUBLE_EQ(relative_luminance(BLACK), 0.0);
  EXPECT_DOUBLE_EQ(relative_luminance(WHITE), 1.0);
  // Values that the screens' old faults were measured with.
  EXPECT_NEAR(contrast_ratio(OFF_WHITE, PLAINS_GREEN), 1.50, 0.005);
  EXPECT_NEAR(contrast_ratio(LIGHT_GRAY, DARK_BLUE), 2.42, 0.005);
  EXPECT_NEAR(contrast_ratio(BRIGHT_YELLOW, ORANGE), 1.71, 0.005);
}

// Every text whose colour was changed for legibility, on the fill it is drawn on.
TEST(ContrastRatio, MendedTextsReadOnTheirFills) {
  // least is the lowest ratio accepted: LARGE_TEXT_CONTRAST for headings and badge numbers,
  // TEXT_CONTRAST for the rest.
  struct Case {
    const char* text;
    Rgba colour;
    Rgba fill;
    double least;
  };
  // Only victory is set, so the message colour taken from it is the won palette's.
  state::GameState won;
  won.victory = true;
  const Case cases[] = {
      {"victory message (heading)", game_over_summary(won).message_colour, PLAINS_GREEN, LARGE_TEXT_CONTRAST},
      {"survivors, more than two", DARK_GREEN, TAN, TEXT_CONTRAST},
      {"survivors, one or two; the inventory's money", DARK_ORANGE, TAN, TEXT_CONTRAST},
      {"survivors, none", DARK_RED, TAN, TEXT_CONTRAST},
      {"no special items", DARK_GRAY, TAN, TEXT_CONTRAST},
      {"loading: Escape hint on the orange half", BLACK, ORANGE, TEXT_CONTRAST},
      {"loading: seconds on the blue half", BLACK, DARK_BLUE, TEXT_CONTRAST},
      {"selected choice: text", OFF_WHITE, BURNT_ORANGE, TEXT_CONTRAST},
      {"selected choice: badge number (heading)", BRIGHT_YELLOW, BURNT_ORANGE, LARGE_TEXT_CONTRAST},
      {"lock line", DARK_RED, GRAY, TEXT_CONTRAST},
      {"locked choice: badge number on black (heading)", SLATE_GRAY, BLACK, LARGE_TEXT_CONTRAST},
      {"selected locked choice: badge number on grey (heading)", DARK_GRAY, GRAY, LARGE_TEXT_CONTRAST},
  };
  for (const Case& c : cases) {
    // The trace names the failing text, because one loop covers every case.
    SCOPED_TRACE(c.text);
    EXPECT_GE(contrast_ratio(c.colour, c.fill), c.least);
  }
}

}  // namespace
}  // namespace wayfarrow::ui
