#include "core/hunt/hunt.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using namespace wayfarrow::hunt;
using wayfarrow::ui::Point;
using wayfarrow::ui::Rect;

// One animal standing still at a whole-pixel spot, facing the way asked.
Animal standing(Species species, double x, double y, bool facing_left = false, int id = 1, int group = 1) {
  Animal a;
  a.id = id;
  a.species = species;
  a.x = x;
  a.y = y;
  a.facing_left = facing_left;
  a.group = group;
  a.pause_left = 1000;  // grazing: it stays put
  a.next_change = 1000;
  return a;
}

HuntSetup field_of(std::vector<Animal> animals, std::int64_t rounds = 10) {
  HuntSetup setup;
  setup.rounds = rounds;
  setup.seed = 11;
  setup.opening = std::move(animals);
  setup.arrivals = false;
  return setup;
}

// Moves the sight so that a shot fired now strikes `target` exactly, sway and all.
void aim_at(Hunt& hunt, Point target) {
  const Point held{target.x - static_cast<int>(std::floor(hunt.sway_x())),
                   target.y - static_cast<int>(std::floor(hunt.sway_y()))};
  hunt.advance(0, HuntInput{0, 0, held});
  ASSERT_EQ(hunt.aim_point(), target);
}

bool in(Rect r, Point p) { return p.x >= r.x && p.y >= r.y && p.x < r.x + r.w && p.y < r.y + r.h; }

// What a shot strikes is what the screen draws: for every sprite, frame and facing,
// a pixel is hit exactly when one of the drawn rectangles holds it, out to a pixel
// beyond the sprite on every side.
TEST(HuntTest, ShotsHitExactlyTheDrawnCells) {
  for (std::size_t i = 0; i < SPECIES_COUNT; ++i) {
    const auto species = static_cast<Species>(i);
    const Sprite& s = sprite(species);
    SCOPED_TRACE(std::string(traits(species).name));
    for (const auto& frame : s.frames) {
      ASSERT_EQ(static_cast<int>(frame.size()), s.rows);
      for (const auto row : frame) ASSERT_EQ(static_cast<int>(row.size()), s.columns) << row;
    }
    for (int frame = 0; frame < 2; ++frame) {
      for (const bool left : {false, true}) {
        const auto rects = sprite_rects(s, frame, left);
        for (int y = -1; y <= s.height(); ++y) {
          for (int x = -1; x <= s.width(); ++x) {
            bool drawn = false;
            for (const auto& r : rects) drawn = drawn || in(r.rect, Point{x, y});
            ASSERT_EQ(covers(s, frame, left, Point{x, y}), drawn) << x << "," << y << " frame " << frame;
          }
        }
      }
    }
  }
}

TEST(HuntTest, AShotOnePixelOutsideTheDrawnShapeMisses) {
  // The bison's top row holds cells 10 to 14 (pixels 50 to 74 across, 0 to 4 down, at
  // five pixels a cell); mirrored, cells 7 to 11.
  struct Case {
    const char* name;
    bool facing_left;
    Point local;
    bool hit;
  };
  const Case cases[] = {
      {"the hump's first pixel", false, {50, 0}, true},
      {"one left of it", false, {49, 0}, false},
      {"one above it", false, {50, -1}, false},
      {"the hump's last pixel", false, {74, 4}, true},
      {"one right of it", false, {75, 4}, false},
      {"mirrored: first pixel", true, {35, 0}, true},
      {"mirrored: one left", true, {34, 0}, false},
      {"mirrored: last pixel", true, {59, 0}, true},
      {"mirrored: one right", true, {60, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hunt hunt(field_of({standing(Species::BISON, 400, 420, c.facing_left)}));
    aim_at(hunt, Point{400 + c.local.x, 420 + c.local.y});
    const auto shot = hunt.fire();
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->hit.has_value(), c.hit);
    EXPECT_EQ(hunt.animals().front().down, c.hit);
    EXPECT_EQ(hunt.meat_shot_lb(), c.hit ? 900 : 0);
  }
}

TEST(HuntTest, TheFrontmostAnimalTakesTheShot) {
  // A deer stands in front of (lower on the field than) a bison it overlaps.
  Hunt hunt(field_of({standing(Species::BISON, 400, 400, false, 1, 1), standing(Species::DEER, 420, 420, false, 2, 2)}));
  ASSERT_EQ(hunt.draw_order(), (std::vector<std::size_t>{0, 1}));
  // The deer's flank (its cell 3 across, 7 down), over the bison's foreleg (6, 10).
  const Point spot{432, 450};
  aim_at(hunt, spot);
  const auto shot = hunt.fire();
  ASSERT_TRUE(shot && shot->hit);
  EXPECT_EQ(*shot->hit, Species::DEER);
  EXPECT_FALSE(hunt.animals()[0].down);
  EXPECT_EQ(hunt.meat_shot_lb(), 130);
  // With the deer already down, the same spot strikes the bison behind it.
  Animal fallen = standing(Species::DEER, 420, 420, false, 2, 2);
  fallen.down = true;
  Hunt behind(field_of({standing(Species::BISON, 400, 400, false, 1, 1), fallen}));
  aim_at(behind, spot);
  const auto second = behind.fire();
  ASSERT_TRUE(second && second->hit);
  EXPECT_EQ(*second->hit, Species::BISON);
  EXPECT_EQ(behind.meat_shot_lb(), 900);
  EXPECT_EQ(behind.hits(), 1);
}

TEST(HuntTest, EachShotCostsOneRoundAndTheLastEndsTheHunt) {
  Hunt hunt(field_of({standing(Species::BISON, 400, 420)}, 3));
  EXPECT_EQ(hunt.rounds_left(), 3);
  ASSERT_TRUE(hunt.fire());
  EXPECT_EQ(hunt.rounds_left(), 2);
  // Pressing again while the rifle is reloaded is no shot and costs nothing.
  EXPECT_FALSE(hunt.fire());
  hunt.advance(RELOAD_SECONDS / 2, {});
  EXPECT_FALSE(hunt.fire());
  EXPECT_EQ(hunt.rounds_left(), 2);
  hunt.advance(RELOAD_SECONDS / 2 + TICK_SECONDS, {});
  ASSERT_TRUE(hunt.fire());
  EXPECT_EQ(hunt.rounds_left(), 1);
  EXPECT_FALSE(hunt.finished());
  hunt.advance(RELOAD_SECONDS + TICK_SECONDS, {});
  ASSERT_TRUE(hunt.fire());
  EXPECT_EQ(hunt.rounds_left(), 0);
  EXPECT_TRUE(hunt.finished());
  EXPECT_EQ(hunt.end_reason(), HuntEnd::LAST_ROUND);
  EXPECT_EQ(hunt.shots().size(), 3u);
  EXPECT_FALSE(hunt.fire());
}

TEST(HuntTest, TheHuntEndsWhenTheTimeIsUpOrThePlayerEndsIt) {
  Hunt hunt(field_of({}, 10));
  EXPECT_EQ(hunt.seconds_left(), 40);
  for (int i = 0; i < 39 * 60; ++i) hunt.advance(1.0 / 60, {});
  EXPECT_FALSE(hunt.finished());
  EXPECT_EQ(hunt.seconds_left(), 1);
  for (int i = 0; i < 2 * 60; ++i) hunt.advance(1.0 / 60, {});
  EXPECT_TRUE(hunt.finished());
  EXPECT_EQ(hunt.end_reason(), HuntEnd::TIME);
  EXPECT_NEAR(hunt.elapsed(), HUNT_SECONDS, 1e-9);
  EXPECT_EQ(hunt.seconds_left(), 0);
  EXPECT_FALSE(hunt.fire());
  EXPECT_EQ(hunt.rounds_left(), 10);

  Hunt ended(field_of({}, 10));
  ended.advance(3, {});
  ended.end();
  EXPECT_EQ(ended.end_reason(), HuntEnd::PLAYER);
  const double at = ended.elapsed();
  ended.advance(5, {});
  EXPECT_EQ(ended.elapsed(), at);
}

TEST(HuntTest, HeldKeysOrTheStickMoveTheSightAndThePointerPlacesIt) {
  Hunt hunt(field_of({}));
  const double x0 = hunt.sight_x();
  const double y0 = hunt.sight_y();
  for (int frame = 0; frame < 30; ++frame) hunt.advance(1.0 / 60, HuntInput{1.0, -0.5, std::nullopt});
  EXPECT_NEAR(hunt.sight_x(), x0 + AIM_SPEED * 0.5, 1e-6);
  EXPECT_NEAR(hunt.sight_y(), y0 - AIM_SPEED * 0.25, 1e-6);
  // Held against the edge, it stays on the field; beyond full deflection is full.
  for (int i = 0; i < 3; ++i) hunt.advance(1.0, HuntInput{-3.0, 0, std::nullopt});
  EXPECT_EQ(hunt.sight_x(), 0.0);
  hunt.advance(0, HuntInput{0, 0, Point{812, 433}});
  EXPECT_EQ(hunt.sight_x(), 812.0);
  EXPECT_EQ(hunt.sight_y(), 433.0);
}

TEST(HuntTest, ABetterHunterSwaysLess) {
  const auto widest = [](int skill) {
    HuntSetup setup = field_of({});
    setup.hunter_skill = skill;
    Hunt hunt(setup);
    double most = 0;
    for (int i = 0; i < 30 * 60; ++i) {
      hunt.advance(1.0 / 60, {});
      most = std::max(most, std::hypot(hunt.sway_x(), hunt.sway_y()));
    }
    return most;
  };
  const double none = widest(0);
  const double john = widest(6);
  EXPECT_GT(none, SWAY_REACH * 0.7);
  EXPECT_LE(none, SWAY_REACH * std::sqrt(2.0));
  EXPECT_NEAR(john / none, 1.0 / 2.5, 0.1);
}

// Speeds and habits per species, each animal alone on the field.
TEST(HuntTest, EachSpeciesMovesInItsOwnWay) {
  struct Seen {
    double pixels_a_second = 0;
    bool paused = false;
    int turns = 0;
  };
  const auto watch = [](Species species) {
    Animal a = standing(species, 700, 450);
    a.pause_left = 0;
    a.vx = traits(species).walk_speed;
    a.next_change = 0.5;
    Hunt hunt(field_of({a}));
    Seen seen;
    double last_vy = 0;
    const double x0 = a.x;
    for (int i = 0; i < 10 * 60 && !hunt.animals().empty(); ++i) {
      hunt.advance(1.0 / 60, {});
      if (hunt.animals().empty()) break;
      const Animal& now = hunt.animals().front();
      seen.paused = seen.paused || now.pause_left > 0;
      if (now.vy != last_vy) ++seen.turns;
      last_vy = now.vy;
      if (i == 59) seen.pixels_a_second = std::abs(now.x - x0);
    }
    return seen;
  };
  const Seen bison = watch(Species::BISON);
  const Seen antelope = watch(Species::ANTELOPE);
  const Seen deer = watch(Species::DEER);
  const Seen rabbit = watch(Species::RABBIT);
  const Seen grouse = watch(Species::GROUSE);
  // The antelope outruns the deer, which outwalks the bison.
  EXPECT_GT(antelope.pixels_a_second, 2 * deer.pixels_a_second);
  EXPECT_GT(deer.pixels_a_second, bison.pixels_a_second);
  // Grazers stop; the antelope never does.
  EXPECT_TRUE(bison.paused);
  EXPECT_TRUE(deer.paused);
  EXPECT_FALSE(antelope.paused);
  // Rabbits and grouse dart about: many turns in ten seconds.
  EXPECT_GE(rabbit.turns, 8);
  EXPECT_GE(grouse.turns, 8);
  EXPECT_LE(antelope.turns, 8);
}

TEST(HuntTest, AShotSendsTheAnimalsNearItAndTheFallenOnesGroupRunning) {
  Hunt hunt(field_of({standing(Species::BISON, 300, 420, false, 1, 1),
                      standing(Species::BISON, 1400, 420, false, 2, 1),   // far, but of the same group
                      standing(Species::DEER, 500, 500, false, 3, 2),     // near
                      standing(Species::DEER, 1200, 600, false, 4, 3)}));  // far, another group
  aim_at(hunt, Point{300 + 50, 420});
  ASSERT_TRUE(hunt.fire()->hit);
  const auto& a = hunt.animals();
  EXPECT_TRUE(a[0].down);
  EXPECT_TRUE(a[1].fleeing);
  EXPECT_TRUE(a[2].fleeing);
  EXPECT_FALSE(a[3].fleeing);
  // They run away from the shot at their own flight speed.
  EXPECT_GT(a[1].vx, 0);
  EXPECT_GT(a[2].vx, 0);
  EXPECT_EQ(a[2].vx, traits(Species::DEER).flee_speed);
  // The fallen animal stays where it fell.
  hunt.advance(2, {});
  EXPECT_EQ(hunt.animals()[0].x, 300);
}

TEST(HuntTest, AnimalsOfTheStretchOpenTheHuntAndMoreComeInFromTheSides) {
  for (const char* stretch : {"Western Plains", "Rocky Mountains", "Idaho Valley", "Kansas River"}) {
    SCOPED_TRACE(stretch);
    std::set<Species> allowed;
    for (const auto& g : ground_rule(stretch).game) allowed.insert(g.species);
    std::set<Species> seen;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
      HuntSetup setup;
      setup.stretch = stretch;
      setup.rounds = 5;
      setup.seed = seed;
      Hunt hunt(setup);
      ASSERT_EQ(static_cast<int>(hunt.animals().size()), hunt.opening_count());
      std::set<int> ids;
      for (const auto& a : hunt.animals()) {
        seen.insert(a.species);
        ids.insert(a.id);
        const Rect b = a.bounds();
        EXPECT_GE(b.x, 0);
        EXPECT_LE(b.x + b.w, FIELD_WIDTH);
        EXPECT_GT(b.y, HORIZON_Y);
        EXPECT_LE(b.y + b.h, FIELD_HEIGHT);
      }
      // Over the hunt, newcomers arrive walking in from beyond a side.
      int newcomers = 0;
      for (int i = 0; i < 40 * 60 && !hunt.finished(); ++i) {
        hunt.advance(1.0 / 60, {});
        for (const auto& a : hunt.animals()) {
          if (ids.insert(a.id).second) {
            ++newcomers;
            const Rect b = a.bounds();
            EXPECT_TRUE(b.x + b.w <= 0 || b.x >= FIELD_WIDTH) << b.x;
            EXPECT_EQ(a.vx < 0, b.x >= FIELD_WIDTH);
          }
        }
      }
      EXPECT_GT(newcomers, 0);
    }
    EXPECT_EQ(seen, allowed);
  }
}

TEST(HuntTest, TheSameSeedAndInputsPlayTheSameHunt) {
  HuntSetup setup;
  setup.stretch = "Rocky Mountains";
  setup.rounds = 20;
  setup.seed = 99;
  const auto play = [](HuntSetup s) {
    Hunt hunt(s);
    std::vector<double> trace;
    for (int i = 0; i < 20 * 60; ++i) {
      hunt.advance(1.0 / 60, HuntInput{std::sin(i / 30.0), std::cos(i / 45.0), std::nullopt});
      if (i % 40 == 0) hunt.fire();
      for (const auto& a : hunt.animals()) trace.push_back(a.x + a.y * 3);
    }
    trace.push_back(static_cast<double>(hunt.meat_shot_lb()));
    return trace;
  };
  EXPECT_EQ(play(setup), play(setup));
  HuntSetup other = setup;
  other.seed = 100;
  EXPECT_NE(play(setup), play(other));
}

}  // namespace
