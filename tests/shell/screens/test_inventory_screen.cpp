#include "shell/screens/inventory_screen.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "core/layout/inventory_listing.hpp"
#include "screen_checks.hpp"

namespace wayfarrow::ui {
namespace {

using screen_checks::all_colour;
using screen_checks::count_colour;

class InventoryScreenTest : public screen_checks::ScreenTest {
 protected:
  FrameImage draw(const state::GameState& s) {
    render_inventory_screen(ui(), s, catalog_);
    return frame();
  }
  state::ItemCatalog catalog_;
};

state::GameState with_items(int count) {
  state::GameState s;
  s.inventory.clear();
  for (int i = 0; i < count; ++i) {
    s.inventory.emplace_back("itm_" + std::string(i < 10 ? "0" : "") + std::to_string(i), 1);
  }
  return s;
}

TEST_F(InventoryScreenTest, PanelsIconsAndResourceLines) {
  const FrameImage f = draw(state::GameState{});
  EXPECT_EQ(f.at(5, 5), DARK_BROWN);
  EXPECT_TRUE(all_colour(f, Rect{550, 20, 500, 6}, GOLD));
  EXPECT_GT(count_colour(f, Rect{560, 40, 480, 40}, DARK_BROWN), 200) << "title";
  EXPECT_TRUE(all_colour(f, Rect{40, 120, 1520, 6}, DARK_BROWN));
  EXPECT_TRUE(all_colour(f, Rect{40, 320, 1520, 6}, DARK_BROWN));
  EXPECT_EQ(f.at(1500, 290), TAN);
  EXPECT_EQ(f.at(1500, 700), TAN);
  // Icons of size 32: the water drop, the ammo's gold cartridge, the wagon's bed. The
  // food sack and the wagon's canvas are tan like the panel, so they turn brown here.
  EXPECT_EQ(f.at(450 + 16, 190 + 20), RIVER_BLUE);
  EXPECT_EQ(f.at(830 + 16, 190 + 5), GOLD);
  EXPECT_EQ(f.at(70 + 16, 245 + 20), DARK_BROWN);
  EXPECT_EQ(f.at(70 + 24, 190 + 21), BROWN) << "the food sack";
  EXPECT_EQ(f.at(70 + 8, 190 + 16), DARK_BROWN) << "its patch";
  EXPECT_EQ(count_colour(f, Rect{70, 245, 32, 16}, TAN), 32 * 16 - count_colour(f, Rect{70, 245, 32, 16}, BROWN))
      << "the canvas arc in brown, the rest of its square the panel";
  EXPECT_GT(count_colour(f, Rect{70, 245, 32, 16}, BROWN), 20);
  // Texts: resources in dark brown, money in a dark orange without a coin.
  EXPECT_GT(count_colour(f, Rect{115, 195, 300, 26}, DARK_BROWN), 100);
  EXPECT_GT(count_colour(f, Rect{450, 250, 300, 26}, DARK_ORANGE), 100);
  EXPECT_GE(screen_checks::strongest_contrast(f, Rect{450, 250, 300, 26}, TAN), TEXT_CONTRAST);
  EXPECT_EQ(count_colour(f, Rect{400, 245, 50, 40}, GOLD), 0);
  EXPECT_GT(count_colour(f, Rect{600, 738, 400, 26}, OFF_WHITE), 100) << "escape hint";
}

// Where the items stand is the listing's to say (its own tests check the numbers);
// these tests read the places from it and check what is drawn there.
TEST_F(InventoryScreenTest, ItemsWhereTheListingPutsThem) {
  const state::GameState s;  // four items: three, then one
  const FrameImage f = draw(s);
  const std::vector<InventoryLine> lines = inventory_listing(s.inventory, catalog_);
  ASSERT_EQ(lines.size(), 4u);
  for (const InventoryLine& line : lines) {
    SCOPED_TRACE(line.text);
    EXPECT_GT(count_colour(f, Rect{line.top_left.x, line.top_left.y, 200, 26}, DARK_BROWN), 50);
  }
  // Nothing beside the last one in its row.
  const Point last = lines.back().top_left;
  const Point second = lines[1].top_left;
  EXPECT_EQ(count_colour(f, Rect{second.x, last.y, 600, 26}, DARK_BROWN), 0);
}

TEST_F(InventoryScreenTest, EmptyInventorySaysSoInDarkGrey) {
  const FrameImage f = draw(with_items(0));
  EXPECT_GT(count_colour(f, Rect{70, 390, 300, 26}, DARK_GRAY), 100);
  EXPECT_GE(screen_checks::strongest_contrast(f, Rect{70, 390, 300, 26}, TAN), TEXT_CONTRAST);
  EXPECT_EQ(count_colour(f, Rect{70, 380, 1400, 300}, DARK_BROWN), 0);
}

TEST_F(InventoryScreenTest, TwentyFourItemsAtMost) {
  const state::GameState s = with_items(24);
  const FrameImage full = draw(s);
  // The 24th item, where the listing puts it.
  const Point last = inventory_listing(s.inventory, catalog_).back().top_left;
  EXPECT_GT(count_colour(full, Rect{last.x, last.y, 200, 26}, DARK_BROWN), 50);
  // A 25th item (sorting last) changes nothing on the screen.
  const FrameImage over = draw(with_items(25));
  EXPECT_EQ(over.pixels, full.pixels);
}

}  // namespace
}  // namespace wayfarrow::ui
