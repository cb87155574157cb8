// The key hints are drawn and clicked from one description: each button's box holds its
// text's ink, and nothing of the line is drawn outside the boxes of its pieces.

#include "shell/key_hints.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "screens/screen_checks.hpp"
#include "shell/primitives.hpp"

namespace wayfarrow::ui {
namespace {

using runner::Key;
using screen_checks::count_colour;

class KeyHintsTest : public screen_checks::ScreenTest {};

TEST_F(KeyHintsTest, ButtonsLieWhereTheirTextIsDrawn) {
  struct Case {
    const char* what;
    HintLine line;
    std::vector<Key> keys;
  };
  const Case cases[] = {
      {"loading", wait_hint_line(1600, LOADING_HINT), {Key::ESCAPE}},
      {"event", event_hint_line(event_screen_layout(1600, 1000, 3)), {Key::RETURN}},
      {"event with every choice locked", event_hint_line(event_screen_layout(1600, 1000, 3), true), {Key::ESCAPE}},
      {"outcome", resolution_hint_line(1600), {Key::SPACE}},
      {"game over", game_over_hint_line(1600), {Key::R, Key::D, Key::Q}},
      {"inventory", inventory_hint_line(1600), {Key::ESCAPE}},
  };
  const Rgba fill = DARK_GRAY;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HintLine line = c.line;
    line.colour = OFF_WHITE;
    fill_rect(ui().renderer(), fill, Rect{0, 0, 1600, 1000});
    draw_hint_line(ui(), line);
    const FrameImage f = frame();
    const std::vector<HintButton> buttons = hint_buttons(ui(), line);
    ASSERT_EQ(buttons.size(), c.keys.size());
    Rect all = buttons.front().box;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      EXPECT_EQ(buttons[i].key, c.keys[i]);
      EXPECT_GT(count_colour(f, buttons[i].box, OFF_WHITE), 20) << "the button's text is in its box";
      all.w = buttons[i].box.x + buttons[i].box.w - all.x;
    }
    // The line's ink, found anywhere on the frame, lies within the line's band and no
    // further left or right than its pieces reach (the first and last pieces are
    // buttons on every screen but the event screen, whose first piece is plain text).
    const Rect ink = screen_checks::ink_bounds(f, Rect{0, 0, 1600, 1000}, fill);
    EXPECT_GE(ink.y, all.y);
    // Anti-aliasing may reach one row past the font's line height.
    EXPECT_LE(ink.y + ink.h, all.y + all.h + 1);
    EXPECT_LE(ink.x + ink.w, all.x + all.w + 1);
  }
}

TEST_F(KeyHintsTest, TheHoveredButtonAloneTakesTheHoverShadeAndALine) {
  const HintLine line = game_over_hint_line(1600);
  const std::vector<HintButton> buttons = hint_buttons(ui(), line);
  ASSERT_EQ(buttons.size(), 3u);
  ui().set_hovered_hint(Key::Q);
  fill_rect(ui().renderer(), BLACK, Rect{0, 0, 1600, 1000});
  draw_hint_line(ui(), line);
  const FrameImage f = frame();
  EXPECT_EQ(count_colour(f, buttons[0].box, GOLD), 0) << "[R] Restart is not hovered";
  EXPECT_GT(count_colour(f, buttons[0].box, BRIGHT_YELLOW), 20);
  EXPECT_GT(count_colour(f, buttons[2].box, GOLD), 20) << "[Q] Quit is";
  EXPECT_EQ(count_colour(f, buttons[2].box, BRIGHT_YELLOW), 0);
  const Rect under_line{buttons[2].box.x, buttons[2].box.y + buttons[2].box.h - 4, buttons[2].box.w, 2};
  EXPECT_GE(count_colour(f, under_line, GOLD), buttons[2].box.w) << "the line under it";
  ui().set_hovered_hint(std::nullopt);
}

TEST_F(KeyHintsTest, ControlsButtonsAreTheColumnsOfThePanel) {
  const StatusPanelsLayout layout = status_panels_layout(1600, 760);
  const auto buttons = controls_buttons(ui(), layout);
  const Key keys[] = {Key::SPACE, Key::I, Key::C, Key::M, Key::Q};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(buttons[i].key, keys[i]);
    const Rect box = buttons[i].box;
    EXPECT_TRUE(contains(box, Point{layout.control_column_centres[i], 760 + 70}));
    EXPECT_TRUE(contains(box, Point{layout.control_column_centres[i], 760 + 95}));
    EXPECT_TRUE(contains(layout.controls, Point{box.x, box.y}));
    EXPECT_TRUE(contains(layout.controls, Point{box.x + box.w - 1, box.y + box.h - 1}));
    if (i > 0) {
      EXPECT_LE(buttons[i - 1].box.x + buttons[i - 1].box.w, box.x) << "columns do not overlap";
    }
  }
}

// Every key label and action fits its column, the longer "Muted" included, so no two
// columns' texts run into each other.
TEST_F(KeyHintsTest, ControlsTextsFitTheirColumns) {
  const StatusPanelsLayout layout = status_panels_layout(1600, 760);
  const std::string_view keys[] = {"[SPACE]", "[I]", "[C]", "[M]", "[Q]"};
  for (std::size_t i = 0; i < CONTROL_COUNT; ++i) {
    for (const bool muted : {false, true}) {
      SCOPED_TRACE(std::string(control_action(i, muted)));
      EXPECT_LE(ui().text_width(FontRole::SMALL, keys[i]), layout.control_column_width);
      EXPECT_LE(ui().text_width(FontRole::TINY, control_action(i, muted)), layout.control_column_width);
    }
  }
  EXPECT_EQ(control_action(2, true), "Camp");
  EXPECT_EQ(control_action(3, false), "Sound");
  EXPECT_EQ(control_action(3, true), "Muted");
  EXPECT_EQ(control_action(4, true), "Quit");
}

// The sound's action reads as the level says: "Sound", then "Muted" once muted.
TEST_F(KeyHintsTest, TheSoundHintShowsMuted) {
  const StatusPanelsLayout layout = status_panels_layout(1600, 760);
  const int x = layout.control_column_centres[3];
  const Rect action{x - 40, 760 + 95 - 12, 80, 24};
  auto draw_with = [&](bool muted) {
    ui().set_sound_level(runner::SoundLevel{muted, 5});
    fill_rect(ui().renderer(), BLACK, Rect{0, 0, 1600, 1000});
    draw_controls_hints(ui(), layout);
    return frame();
  };
  const FrameImage sound = draw_with(false);
  const FrameImage muted = draw_with(true);
  ui().set_sound_level(runner::SoundLevel{});
  // "Muted" is wider than "Sound": its text reaches further on both sides.
  auto extent = [&](const FrameImage& f) {
    int left = 1600;
    int right = 0;
    for (int y = action.y; y < action.y + action.h; ++y) {
      for (int xx = action.x; xx < action.x + action.w; ++xx) {
        if (f.at(xx, y) != BLACK) {
          left = std::min(left, xx);
          right = std::max(right, xx);
        }
      }
    }
    return right - left;
  };
  // Each drawn text is as wide as its word measures (within the glyphs' side bearings).
  EXPECT_NEAR(extent(sound), ui().text_width(FontRole::TINY, "Sound"), 4);
  EXPECT_NEAR(extent(muted), ui().text_width(FontRole::TINY, "Muted"), 4);
  EXPECT_NE(ui().text_width(FontRole::TINY, "Sound"), ui().text_width(FontRole::TINY, "Muted"));
}

}  // namespace
}  // namespace wayfarrow::ui
