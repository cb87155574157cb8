#include "shell/status_panels.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/layout/screen_layout.hpp"
#include "core/layout/status_levels.hpp"
#include "screens/screen_checks.hpp"
#include "shell/primitives.hpp"

namespace wayfarrow::ui {
namespace {

using screen_checks::all_colour;
using screen_checks::count_colour;

class StatusPanelsTest : public screen_checks::ScreenTest {
 protected:
  // Draws the row on a plain background and reads the frame back.
  FrameImage draw(const state::GameState& s, int top, StatusPanelsVariant variant) {
    fill(ui().renderer(), OCEAN_BLUE);
    draw_status_panels(ui(), s, top, variant);
    return frame();
  }
};

// Where the panels stand is the layout's to say (its own tests check the numbers);
// these tests read the places from it and check what is drawn there.
TEST_F(StatusPanelsTest, ThreeFramedPanelsWithTheirFills) {
  const state::GameState s;
  struct Case {
    int top;
    StatusPanelsVariant variant;
  };
  for (const Case c : {Case{760, StatusPanelsVariant::TRAVEL}, Case{800, StatusPanelsVariant::EVENT}}) {
    SCOPED_TRACE(c.top);
    const FrameImage f = draw(s, c.top, c.variant);
    const StatusPanelsLayout l = status_panels_layout(1600, c.top);
    const Rect& resources = l.resources;
    const Rect& party = l.party;
    const Rect& controls = l.controls;
    const int bottom = resources.y + resources.h;
    // Thick gold borders, 6 pixels inside each panel.
    EXPECT_TRUE(all_colour(f, Rect{resources.x, resources.y, resources.w, 6}, GOLD));
    EXPECT_TRUE(all_colour(f, Rect{party.x, party.y + 100, 6, 50}, GOLD));
    EXPECT_TRUE(all_colour(f, Rect{controls.x + controls.w - 6, controls.y + 20, 6, 150}, GOLD));
    // The highlight line down the left side reaches into the bottom border.
    EXPECT_TRUE(all_colour(f, Rect{controls.x + 8, bottom - 6, controls.w - 8, 6}, GOLD));
    // The gaps between the panels and the margins show the background.
    EXPECT_TRUE(all_colour(f, Rect{resources.x + resources.w, c.top, party.x - resources.x - resources.w, 190},
                           OCEAN_BLUE));
    EXPECT_TRUE(all_colour(f, Rect{party.x + party.w, c.top, controls.x - party.x - party.w, 190}, OCEAN_BLUE));
    EXPECT_TRUE(all_colour(f, Rect{0, c.top, resources.x, 190}, OCEAN_BLUE));
    EXPECT_TRUE(all_colour(f, Rect{controls.x + controls.w, c.top, 1600 - controls.x - controls.w, 190}, OCEAN_BLUE));
    EXPECT_EQ(f.at(300, bottom), OCEAN_BLUE);
    // Fills, and the highlight lines of the dark grey panels.
    EXPECT_EQ(f.at(resources.x + resources.w - 25, c.top + 175), DARK_GRAY);
    EXPECT_EQ(f.at(party.x + party.w - 25, c.top + 175), DARK_GRAY);
    EXPECT_EQ(f.at(controls.x + controls.w - 15, c.top + 175), BLACK);
    EXPECT_EQ(f.at(resources.x + 185, c.top + 6), (Rgba{82, 103, 124}));
    EXPECT_EQ(f.at(controls.x + 135, c.top + 6), (Rgba{30, 30, 30}));
  }
}

TEST_F(StatusPanelsTest, ControlsListTheKeysOnlyOnTheTravelScreen) {
  const state::GameState s;
  const StatusPanelsLayout l = status_panels_layout(1600, 760);
  const Rect controls_inside{l.controls.x + 8, l.controls.y + 8, l.controls.w - 16, l.controls.h - 16};
  const FrameImage travel = draw(s, 760, StatusPanelsVariant::TRAVEL);
  EXPECT_GT(count_colour(travel, Rect{1300, 768, 150, 24}, BRIGHT_YELLOW), 20) << "title";
  for (const int centre : l.control_column_centres) {
    SCOPED_TRACE(centre);
    EXPECT_GT(count_colour(travel, Rect{centre - 40, 822, 80, 18}, BRIGHT_YELLOW), 10) << "key";
    EXPECT_GT(count_colour(travel, Rect{centre - 40, 847, 80, 16}, OFF_WHITE), 5) << "action";
  }
  const FrameImage event = draw(s, 760, StatusPanelsVariant::EVENT);
  EXPECT_TRUE(all_colour(event, controls_inside, BLACK));
}

TEST_F(StatusPanelsTest, WaterCarriesItsUnitOnlyOnTheEventScreen) {
  state::GameState s;
  s.water = 100;
  // The rightmost off-white pixel of the water line.
  auto right_edge = [](const FrameImage& f) {
    int edge = 0;
    for (int y = 812; y < 830; ++y) {
      for (int x = 293; x < 495; ++x) {
        if (f.at(x, y) == OFF_WHITE) edge = std::max(edge, x);
      }
    }
    return edge;
  };
  const int travel_edge = right_edge(draw(s, 760, StatusPanelsVariant::TRAVEL));
  const int event_edge = right_edge(draw(s, 760, StatusPanelsVariant::EVENT));
  EXPECT_GT(travel_edge, 293);
  EXPECT_GT(event_edge, travel_edge + 20) << "\" gal\" follows the number";
}

TEST_F(StatusPanelsTest, MoneyCoinAndAmountInGold) {
  const FrameImage f = draw(state::GameState{}, 760, StatusPanelsVariant::TRAVEL);
  const Point coin{272, 862};
  EXPECT_EQ(f.at(coin.x - 9, coin.y), GOLD);
  EXPECT_EQ(f.at(coin.x + 9, coin.y), GOLD);
  EXPECT_EQ(f.at(coin.x, coin.y - 9), GOLD);
  EXPECT_EQ(f.at(coin.x - 7, coin.y), DARK_BROWN);
  EXPECT_GT(count_colour(f, Rect{266, 852, 13, 20}, GOLD), 4) << "the dollar sign";
  EXPECT_GT(count_colour(f, Rect{293, 852, 60, 18}, GOLD), 20) << "200";
}

TEST_F(StatusPanelsTest, HealthBarFillWidths) {
  struct Case {
    int health;
    int fill_width;  // pixels of the health colour inside the outline
    Rgba colour;
  };
  const Case cases[] = {{1, 0, RED}, {2, 0, RED}, {3, 1, RED}, {50, 86, ORANGE}, {100, 176, GREEN}};
  state::GameState s;
  s.party.resize(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.health);
    s.party[0].health = c.health;
    const FrameImage f = draw(s, 760, StatusPanelsVariant::TRAVEL);
    const int row = 810;
    // The 2-pixel black outline at (685, row + 3, 180, 16).
    EXPECT_TRUE(all_colour(f, Rect{685, row + 3, 180, 2}, BLACK));
    EXPECT_TRUE(all_colour(f, Rect{685, row + 17, 180, 2}, BLACK));
    EXPECT_TRUE(all_colour(f, Rect{685, row + 3, 2, 16}, BLACK));
    EXPECT_TRUE(all_colour(f, Rect{863, row + 3, 2, 16}, BLACK));
    // The fill starts at 687 and is 12 high; the rest of the inside stays the panel's.
    EXPECT_EQ(count_colour(f, Rect{687, row + 5, 176, 12}, c.colour), c.fill_width * 12);
    if (c.fill_width < 176) {
      EXPECT_EQ(f.at(687 + c.fill_width, row + 10), DARK_GRAY);
    }
    // The percentage in the light shade of the same colour, 8 right of the bar.
    EXPECT_GT(count_colour(f, Rect{873, row + 4, 50, 16}, level_text_colour(c.colour)), 2);
  }
}

TEST_F(StatusPanelsTest, EveryMemberHasARowTheDeadIncluded) {
  state::GameState s;
  s.party[0].health = 100;
  s.party[1].health = 51;
  s.party[2].health = 21;
  s.party[3].health = 0;
  const FrameImage f = draw(s, 760, StatusPanelsVariant::TRAVEL);
  const Rgba colours[] = {GREEN, GREEN, ORANGE, RED};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const int row = 810 + 35 * i;
    // A red heart (its left lobe's centre), the name, the percentage in the health colour.
    EXPECT_EQ(f.at(531, row + 6), RED);
    EXPECT_GT(count_colour(f, Rect{555, row + 2, 120, 18}, OFF_WHITE), 10);
    EXPECT_GT(count_colour(f, Rect{873, row + 4, 50, 16}, level_text_colour(colours[i])), 5);
  }
  // Dead: "0%" and no fill at all.
  EXPECT_EQ(count_colour(f, Rect{687, 810 + 105 + 5, 176, 12}, RED), 0);
}

TEST_F(StatusPanelsTest, WagonLineColourByCondition) {
  struct Case {
    int wagon;
    Rgba colour;
  };
  const Case cases[] = {{51, GREEN}, {50, ORANGE}, {26, ORANGE}, {25, RED}};
  state::GameState s;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wagon);
    s.wagon_health = c.wagon;
    const FrameImage f = draw(s, 760, StatusPanelsVariant::TRAVEL);
    const Rect line{68, 892, 180, 18};
    EXPECT_GT(count_colour(f, line, level_text_colour(c.colour)), 20);
    for (const Rgba other : {LIGHT_GREEN, LIGHT_ORANGE, LIGHT_RED}) {
      if (!(other == level_text_colour(c.colour))) {
        EXPECT_EQ(count_colour(f, line, other), 0);
      }
    }
  }
}

// The low level shows without colour too: a "!" follows the number, and only there.
TEST_F(StatusPanelsTest, LowLevelsCarryAMarkBesideTheirNumber) {
  struct Case {
    int value;
    bool marked;
  };
  // The rightmost drawn pixel of a text on the panel, whatever its colour.
  auto right_edge = [](const FrameImage& f, Rect line) {
    int edge = line.x;
    for (int y = line.y; y < line.y + line.h; ++y) {
      for (int x = line.x; x < line.x + line.w; ++x) {
        if (!(f.at(x, y) == DARK_GRAY)) edge = std::max(edge, x);
      }
    }
    return edge;
  };
  // Same digits, so the widths differ only by the mark: 21 / 20 for a member, 26 / 25 for
  // the wagon; 50 / 51 neither.
  state::GameState s;
  s.party.resize(1);
  std::vector<int> member_edges;
  std::vector<int> wagon_edges;
  for (const int value : {21, 20, 26, 25}) {
    s.party[0].health = value;
    s.wagon_health = value;
    const FrameImage f = draw(s, 760, StatusPanelsVariant::TRAVEL);
    member_edges.push_back(right_edge(f, Rect{873, 814, 200, 18}));
    wagon_edges.push_back(right_edge(f, Rect{68, 892, 300, 22}));
  }
  EXPECT_GT(member_edges[1], member_edges[0] + 4) << "health 20 is low, 21 is not";
  EXPECT_GT(wagon_edges[3], wagon_edges[2] + 4) << "wagon 25 is low, 26 is not";
  EXPECT_NEAR(member_edges[2], member_edges[0], 3) << "26 is not low for a member either";
}

}  // namespace
}  // namespace wayfarrow::ui
