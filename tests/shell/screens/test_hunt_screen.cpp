/*
 * Tests the hunt view, which either draws a HuntScreenModel whole with draw or redraws only what
 * changed with draw_changes, which returns the rectangles it painted. The expected pixels come
 * from the hunt sprite data (sprite, sprite_rects, shade_colour) and from hunt_layout rather than
 * from hard-coded shapes. The fixture keeps one HuntView for the whole test and releases it in
 * TearDown. Each test starts from the two_animals model and edits only the fields it is about.
 */
#include "shell/screens/hunt_screen.hpp"

#include <gtest/gtest.h>

#include "core/hunt/species.hpp"
#include "screen_checks.hpp"
#include "shell/primitives.hpp"
#include "shell/screens/hunt_scene.hpp"

namespace wayfarrow::ui {
namespace {

using screen_checks::count_colour;
using screen_checks::strongest_contrast;

// A field of two animals, the sight over the sky, on the prairie.
HuntScreenModel two_animals() {
  HuntScreenModel m;
  m.ground = hunt::Ground::PRAIRIE;
  m.title = "Hunting: Western Plains";
  m.time_text = "Time left: 32 s";
  m.rounds_text = "Rounds: 48";
  m.meat_text = "Meat: 900 lb (carry 200)";
  m.animals = {HuntAnimalView{hunt::Species::BISON, Point{300, 600}, 0, false, false},
               HuntAnimalView{hunt::Species::ANTELOPE, Point{900, 700}, 1, true, false}};
  m.sight = Point{800, 200};
  return m;
}

class HuntScreenTest : public screen_checks::ScreenTest {
 protected:
  HuntView view_;
  // view_ is released before the base fixture's own teardown runs, so its release happens while
  // everything ScreenTest set up is still in place.
  void TearDown() override {
    view_.release();
    ScreenTest::TearDown();
  }
};

TEST_F(HuntScreenTest, AnimalsAreDrawnCellForCellWhereTheyStand) {
  const HuntScreenModel m = two_animals();
  view_.draw(ui(), m);
  const FrameImage f = frame();
  for (const HuntAnimalView& a : m.animals) {
    SCOPED_TRACE(std::string(hunt::traits(a.species).name));
    // Each cell is placed relative to the animal's top-left for its frame and facing. A count of
    // exactly w * h means nothing else was drawn over the cell, which holds because the bison at
    // (300, 600), the antelope at (900, 700) and the sight at (800, 200) do not overlap.
    for (const hunt::ShadedRect& cell : hunt::sprite_rects(hunt::sprite(a.species), a.frame, a.facing_left)) {
      const Rgba colour = hunt::shade_colour(a.species, cell.shade);
      // Every pixel of every cell is in its shade.
      EXPECT_EQ(count_colour(f, Rect{a.at.x + cell.rect.x, a.at.y + cell.rect.y, cell.rect.w, cell.rect.h}, colour),
                cell.rect.w * cell.rect.h);
    }
  }
  // The sight's centre is red, its rings black and light.
  EXPECT_EQ(f.at(800, 200), RED);
  // Sixteen pixels right of the centre lands on a black ring.
  EXPECT_EQ(f.at(800 + 16, 200), BLACK);
}

TEST_F(HuntScreenTest, AFallenAnimalLiesOnItsBack) {
  HuntScreenModel m = two_animals();
  m.animals[0].down = true;
  view_.draw(ui(), m);
  const FrameImage f = frame();
  const hunt::Sprite& s = hunt::sprite(hunt::Species::BISON);
  // The top row of the standing sprite (its hump) is now its bottom row.
  const Point at = m.animals[0].at;
  // With down set, the sprite is drawn flipped top to bottom. Both samples sit two rows above the
  // sprite's bottom edge, where the standing sprite's top rows now lie.
  EXPECT_EQ(f.at(at.x + 52, at.y + s.height() - 2), BLACK);
  EXPECT_NE(f.at(at.x + 2, at.y + s.height() - 2), DARK_BROWN);
}

TEST_F(HuntScreenTest, OnlyWhatMovedIsDrawnAgain) {
  HuntScreenModel m = two_animals();
  view_.draw(ui(), m);
  // Nothing moved: nothing is drawn.
  EXPECT_TRUE(view_.draw_changes(ui(), m).empty());
  const FrameImage before = frame();
  m.animals[1].at.x -= 6;
  m.sight.x += 30;
  const std::vector<Rect> areas = view_.draw_changes(ui(), m);
  ASSERT_FALSE(areas.empty());
  int drawn = 0;
  for (const Rect& r : areas) drawn += r.w * r.h;
  // Moving the antelope 6 pixels and the sight 30 pixels must repaint less than 1600 * 1000 / 50 =
  // 32000 pixels, a fiftieth of the window.
  EXPECT_LT(drawn, 1600 * 1000 / 50);
  const FrameImage after = frame();
  // Every pixel that differs between the two frames must lie inside one of the returned areas.
  EXPECT_TRUE(screen_checks::differences_inside(before, after, areas));
  // What the changes drew is what a whole draw of the same model draws.
  HuntView fresh;
  // A fresh view draws the same model whole over the same canvas. Equal pixels prove the partial
  // redraw left exactly what a full draw leaves.
  fresh.draw(ui(), m);
  EXPECT_EQ(frame().pixels, after.pixels);
  fresh.release();
  // The time ticking redraws the bar alone.
  m.time_text = "Time left: 31 s";
  const auto bar = view_.draw_changes(ui(), m);
  ASSERT_EQ(bar.size(), 1u);
  // Changing only time_text must give exactly one area, equal to the layout's top bar at 1600 by
  // 1000.
  EXPECT_EQ(bar.front(), hunt_layout(1600, 1000).top_bar);
}

// Every pixel of the window is painted, on every ground, running or ended: nothing of
// the screen before shows through.
TEST_F(HuntScreenTest, EveryPixelIsPainted) {
  // The canvas is filled with this magenta before each of the eight draws (four grounds, running
  // and finished).
  const Rgba unused{255, 0, 255};
  for (const hunt::Ground g : {hunt::Ground::PRAIRIE, hunt::Ground::RIVER_BOTTOMS, hunt::Ground::SAGE,
                               hunt::Ground::TIMBER}) {
    for (const bool finished : {false, true}) {
      HuntScreenModel m = two_animals();
      m.ground = g;
      m.finished = finished;
      m.result = "You came back from the hunt without any meat.";
      fill(ui().renderer(), unused);
      view_.draw(ui(), m);
      // On failure the message carries the ground's enum value and the finished flag.
      EXPECT_EQ(count_colour(frame(), Rect{0, 0, 1600, 1000}, unused), 0) << static_cast<int>(g) << finished;
    }
  }
}

TEST_F(HuntScreenTest, EachGroundHasItsOwnScene) {
  std::vector<std::vector<Rgba>> scenes;
  for (const hunt::Ground g : {hunt::Ground::PRAIRIE, hunt::Ground::RIVER_BOTTOMS, hunt::Ground::SAGE,
                               hunt::Ground::TIMBER}) {
    HuntScreenModel m = two_animals();
    // Animals are cleared so the samples show only the ground's scene.
    m.animals.clear();
    m.ground = g;
    view_.draw(ui(), m);
    const FrameImage f = frame();
    std::vector<Rgba> samples;
    // Seventeen samples along row y 410, at x 0, 97 and so on up to 1552. Each of the six pairs of
    // grounds must differ in at least one sample.
    for (int x = 0; x < 1600; x += 97) samples.push_back(f.at(x, 110 + 300));
    scenes.push_back(samples);
  }
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    for (std::size_t j = i + 1; j < scenes.size(); ++j) EXPECT_NE(scenes[i], scenes[j]) << i << " and " << j;
  }
}

TEST_F(HuntScreenTest, TextsReadAtFourAndAHalfToOne) {
  HuntScreenModel m = two_animals();
  m.finished = true;
  // A finished model with a result, so the result panel and its text are drawn.
  m.result = "You shot 1,240 lb of meat but could carry only 200 lb back to the wagon.";
  view_.draw(ui(), m);
  const FrameImage f = frame();
  const HuntLayout l = hunt_layout(1600, 1000);
  struct Case {
    const char* name;
    Rect area;
    Rgba colour;
    Rgba fill;
  };
  const Case cases[] = {
      {"title", Rect{l.title.x, l.title.y, 300, 36}, HUNT_VALUE, HUNT_BAR},
      {"time", Rect{l.time_text.x, l.time_text.y, 200, 28}, HUNT_TEXT, HUNT_BAR},
      {"rounds", Rect{l.rounds_text.x, l.rounds_text.y, 150, 28}, HUNT_TEXT, HUNT_BAR},
      {"meat", Rect{l.meat_text.x, l.meat_text.y, 300, 28}, HUNT_TEXT, HUNT_BAR},
      {"hint", Rect{l.hint_centre.x - 150, l.hint_centre.y - 14, 300, 28}, OFF_WHITE, HUNT_BAR},
      {"result", Rect{l.result_text.x, l.result_text.y, 600, 28}, HUNT_PANEL_TEXT, HUNT_PANEL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each text gets three checks: its palette colour against its fill, at least eleven pixels of
    // that colour in its area, and the strongest drawn pixel against the fill.
    EXPECT_GE(contrast_ratio(c.colour, c.fill), 4.5);
    EXPECT_GT(count_colour(f, c.area, c.colour), 10);
    EXPECT_GE(strongest_contrast(f, c.area, c.fill), 4.5);
  }
  // Once the hunt is over the sight is gone.
  EXPECT_NE(f.at(800, 200), RED);
}

}  // namespace
}  // namespace wayfarrow::ui
