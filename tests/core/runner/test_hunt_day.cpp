#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/base/random.hpp"
#include "core/hunt/hunt.hpp"
#include "core/hunt/hunt_yield.hpp"
#include "core/runner/camp_rows.hpp"
#include "core/runner/game_controller.hpp"
#include "core/runner/travel_day.hpp"
#include "support/console_capture.hpp"
#include "support/offline_gateway.hpp"

namespace {

using namespace wayfarrow::runner;
using wayfarrow::hunt::HuntInput;
using wayfarrow::sound::SoundCue;
using wayfarrow::ui::Point;

constexpr double NO_EVENT = 0.999;

// An off-line game on the trail, its console captured from the first day on.
class HuntDayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wayfarrow::base::seed_random(35);
    ASSERT_TRUE(game_.mailbox().wait_for_workers(std::chrono::seconds(30)));
    game_.take_sound_cues();
    console_.clear();
  }

  // The pixel of the heaviest animal that a shot would strike first, and its meat.
  struct Target {
    Point at;
    int meat_lb = 0;
  };
  Target heaviest_in_sight() const {
    const auto& hunt = *game_.hunt();
    const auto order = hunt.draw_order();
    Target best;
    for (std::size_t k = 0; k < order.size(); ++k) {
      const auto& a = hunt.animals()[order[k]];
      const int meat = wayfarrow::hunt::traits(a.species).meat_lb;
      if (meat <= best.meat_lb) continue;
      for (const auto& r : wayfarrow::hunt::sprite_rects(wayfarrow::hunt::sprite(a.species), a.frame(), a.facing_left)) {
        const Point p{a.top_left().x + r.rect.x, a.top_left().y + r.rect.y};
        bool hidden = false;
        for (std::size_t front = k + 1; front < order.size(); ++front) {
          const auto& b = hunt.animals()[order[front]];
          hidden = hidden || wayfarrow::hunt::covers(wayfarrow::hunt::sprite(b.species), b.frame(), b.facing_left,
                                                     Point{p.x - b.top_left().x, p.y - b.top_left().y});
        }
        if (!hidden && p.x >= 0 && p.x < wayfarrow::hunt::FIELD_WIDTH) {
          best = Target{p, meat};
          break;
        }
      }
    }
    return best;
  }

  // Holds the sight so that a shot fired now strikes `p`.
  void aim_at(Point p, Clock::time_point now) {
    const auto& hunt = *game_.hunt();
    const Point held{p.x - static_cast<int>(std::floor(hunt.sway_x())), p.y - static_cast<int>(std::floor(hunt.sway_y()))};
    game_.hunt_step(now, HuntInput{0, 0, held});
    ASSERT_EQ(game_.hunt()->aim_point(), p);
  }

  std::vector<std::string> log_texts() const {
    std::vector<std::string> texts;
    for (const auto& e : game_.event_log().entries()) texts.push_back(e.text);
    return texts;
  }

  wayfarrow::testing::ConsoleCapture console_;
  GameController game_{wayfarrow::testing::offline_gateway()};
  Clock::time_point t0_{};
};

TEST_F(HuntDayTest, WithoutARifleOrAmmunitionOneLogLineSaysWhyAndNothingHappens) {
  struct Case {
    const char* name;
    bool rifles;
    wayfarrow::state::Amount ammo;
    const char* line;
    bool from_camp;
  };
  const Case cases[] = {
      {"no rifle", false, 50, "You have no rifle to hunt with.", false},
      {"no ammunition", true, 0, "You have no ammunition to hunt with.", false},
      {"neither", false, 0, "You have no rifle to hunt with.", false},
      {"no ammunition, from the camp", true, 0, "You have no ammunition to hunt with.", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game_.restart();
    // The new journey's first request prints from its worker: let it finish first.
    ASSERT_TRUE(game_.mailbox().wait_for_workers(std::chrono::seconds(30)));
    auto& s = game_.game_state();
    if (!c.rifles) s.remove_item("itm_rifle", 2);
    s.ammo = c.ammo;
    const auto before = s;
    const auto entries = game_.event_log().entries().size();
    console_.clear();
    if (c.from_camp) {
      game_.handle_key(Key::C);
      while (camp_screen_model(game_).rows[game_.camp_row()].label != "Hunt") game_.handle_key(Key::DOWN);
      game_.handle_key(Key::RETURN);
      EXPECT_EQ(game_.mode(), GameMode::CAMP);
    } else {
      game_.handle_key(Key::H);
      EXPECT_EQ(game_.mode(), GameMode::TRAVEL);
    }
    EXPECT_EQ(game_.hunt(), nullptr);
    ASSERT_EQ(game_.event_log().entries().size(), entries + 1);
    EXPECT_EQ(log_texts().back(), c.line);
    EXPECT_TRUE(console_.lines().empty());
    EXPECT_EQ(game_.game_state(), before);
  }
}

TEST_F(HuntDayTest, AHuntEndedAtOnceTakesTheDayWithoutMilesOrAnEvent) {
  game_.advance_travel(14, NO_EVENT);
  game_.advance_travel(14, NO_EVENT);
  ASSERT_EQ(game_.mode(), GameMode::TRAVEL);
  const int since_event = game_.days_since_event();
  const auto before = game_.game_state();
  console_.clear();

  game_.handle_key(Key::H);
  ASSERT_EQ(game_.mode(), GameMode::HUNT);
  ASSERT_NE(game_.hunt(), nullptr);
  const int animals = game_.hunt()->opening_count();
  EXPECT_EQ(static_cast<int>(game_.hunt()->animals().size()), animals);
  game_.hunt_step(t0_, {});
  game_.hunt_step(t0_ + std::chrono::seconds(2), {});
  game_.handle_key(Key::ESCAPE);
  EXPECT_EQ(console_.lines(),
            (std::vector<std::string>{"[Hunt] Started: Eastern Plains, " + std::to_string(animals) + " animals.",
                                      "[Hunt] Ended: 0 shots, 0 hits, 0 lb shot, 0 lb carried.", "", "--- Day 4 ---",
                                      "Hunted.", "Food: " + std::to_string(before.food - 8) + ", Water: " +
                                                     std::to_string(before.water - 4),
                                      "Date: May 4, 1850 (clear)"}));
  const auto& s = game_.game_state();
  EXPECT_EQ(s.day, 4);
  EXPECT_EQ(s.miles_traveled, before.miles_traveled);
  EXPECT_EQ(s.ammo, before.ammo);
  EXPECT_EQ(game_.days_since_event(), since_event);
  EXPECT_EQ(s.hunts, (std::vector<wayfarrow::state::HuntRecord>{{4, 28}}));
  // The screen shows what the hunt brought until the player goes back to the trail.
  EXPECT_EQ(game_.mode(), GameMode::HUNT);
  EXPECT_EQ(game_.hunt_result(), "You came back from the hunt without any meat.");
  // A key before the result has been shown is the hunt's last press, not an answer.
  game_.handle_key(Key::SPACE);
  EXPECT_EQ(game_.mode(), GameMode::HUNT);
  game_.frame_presented();
  game_.handle_key(Key::SPACE);
  EXPECT_EQ(game_.mode(), GameMode::TRAVEL);
  EXPECT_EQ(game_.hunt(), nullptr);
  EXPECT_EQ(log_texts().back(), "Day 4: Hunted.");
}

TEST_F(HuntDayTest, TheLastRoundEndsTheHuntAndThePartyCarriesOnlyItsShare) {
  // A field with an animal heavier than the party can carry, on the first seed that
  // draws one.
  Target target;
  for (std::uint64_t seed = 1; seed <= 40 && target.meat_lb <= 150; ++seed) {
    game_.restart();
    // The first request's worker draws from the same generator: it ends before the seed.
    ASSERT_TRUE(game_.mailbox().wait_for_workers(std::chrono::seconds(30)));
    auto& s = game_.game_state();
    s.ammo = 1;
    s.rations = wayfarrow::state::Rations::BARE_BONES;
    // Two of the four are ailing: the party carries 100 + 2 x 25 lb.
    s.party[0].health = 40;
    s.party[3].health = 30;
    wayfarrow::base::seed_random(seed);
    game_.handle_key(Key::H);
    ASSERT_EQ(game_.mode(), GameMode::HUNT);
    target = heaviest_in_sight();
  }
  ASSERT_GT(target.meat_lb, 150) << "no field with a large animal in sight";
  auto& s = game_.game_state();
  const auto food_before = s.food;
  aim_at(target.at, t0_);
  console_.clear();
  game_.handle_key(Key::SPACE);
  EXPECT_EQ(game_.take_sound_cues(), (std::vector<SoundCue>{SoundCue::HUNT_SHOT, SoundCue::HUNT_HIT}));
  ASSERT_TRUE(game_.hunt()->finished());
  EXPECT_EQ(game_.hunt()->end_reason(), wayfarrow::hunt::HuntEnd::LAST_ROUND);
  const std::string shot = wayfarrow::hunt::with_thousands(target.meat_lb);
  // Bare bones: a pound a member a day; the meat is in the barrel before the day's use.
  EXPECT_EQ(console_.lines(), (std::vector<std::string>{"[Hunt] Ended: 1 shot, 1 hit, " + shot + " lb shot, 150 lb carried.",
                                                        "", "--- Day 2 ---", "Hunted.",
                                                        "Food: " + std::to_string(food_before + 150 - 4) + ", Water: 96",
                                                        "Date: May 2, 1850 (clear)"}));
  EXPECT_EQ(s.ammo, 0);
  EXPECT_EQ(game_.hunt_result(),
            "You shot " + shot + " lb of meat but could carry only 150 lb back to the wagon.");
  // The log says it too, just before the day's line (the evening's warnings follow).
  const auto texts = log_texts();
  const auto said = std::find(texts.begin(), texts.end(), game_.hunt_result());
  ASSERT_NE(said, texts.end());
  ASSERT_NE(said + 1, texts.end());
  EXPECT_EQ(*(said + 1), "Day 2: Hunted.");
  // Bare bones cost health on a hunting day as on the trail, without the pace's wear.
  EXPECT_EQ(s.party[1].health, 100 - share_on_day(rations_rule(s.rations).health_per_ten_days, 2));
  EXPECT_EQ(s.wagon_health, 100);
}

TEST_F(HuntDayTest, AMissCostsARoundAndCallsItsCues) {
  game_.handle_key(Key::H);
  ASSERT_EQ(game_.mode(), GameMode::HUNT);
  // The sky above the horizon holds no animal.
  aim_at(Point{800, 40}, t0_);
  game_.handle_key(Key::SPACE);
  EXPECT_EQ(game_.take_sound_cues(), (std::vector<SoundCue>{SoundCue::HUNT_SHOT, SoundCue::HUNT_MISS}));
  EXPECT_EQ(game_.hunt()->rounds_left(), 49);
  // The wagon's ammunition falls only when the hunt is over.
  EXPECT_EQ(game_.game_state().ammo, 50);
  game_.handle_key(Key::ESCAPE);
  EXPECT_EQ(game_.game_state().ammo, 49);
}

TEST_F(HuntDayTest, TheInjectedClockRunsTheHuntToItsEndAndAStalledFrameSkipsNothing) {
  game_.handle_key(Key::H);
  ASSERT_EQ(game_.mode(), GameMode::HUNT);
  game_.hunt_step(t0_, {});
  // Ten seconds without a frame count as a tenth of a second.
  game_.hunt_step(t0_ + std::chrono::seconds(10), {});
  EXPECT_NEAR(game_.hunt()->elapsed(), 0.1, wayfarrow::hunt::TICK_SECONDS);
  auto now = t0_ + std::chrono::seconds(10);
  int frames = 0;
  while (!game_.hunt()->finished() && frames < 10000) {
    now += std::chrono::milliseconds(50);
    game_.hunt_step(now, {});
    ++frames;
  }
  EXPECT_TRUE(game_.hunt()->finished());
  EXPECT_EQ(game_.hunt()->end_reason(), wayfarrow::hunt::HuntEnd::TIME);
  EXPECT_NEAR(frames * 0.05, wayfarrow::hunt::HUNT_SECONDS - 0.1, 0.06);
  EXPECT_EQ(game_.game_state().day, 2);
  EXPECT_EQ(game_.mode(), GameMode::HUNT);
  game_.frame_presented();
  game_.handle_key(Key::RETURN);
  EXPECT_EQ(game_.mode(), GameMode::TRAVEL);
}

TEST_F(HuntDayTest, TheCampsHuntRowStartsAHuntAndTheSecondHuntFindsLessGame) {
  game_.handle_key(Key::C);
  const auto rows = camp_screen_model(game_).rows;
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back().label, "Hunt");
  EXPECT_EQ(rows.back().value, "50 rounds");
  EXPECT_TRUE(rows.back().action);
  EXPECT_FALSE(rows.back().changeable);
  game_.handle_key(Key::UP);  // from the first row to the last
  game_.handle_key(Key::RETURN);
  ASSERT_EQ(game_.mode(), GameMode::HUNT);
  EXPECT_EQ(game_.hunt()->opening_count(), 9);
  game_.handle_key(Key::ESCAPE);
  game_.frame_presented();
  game_.handle_key(Key::ESCAPE);
  ASSERT_EQ(game_.mode(), GameMode::TRAVEL);
  // The next day, on the same ground: 9 / 1.6, rounded.
  game_.handle_key(Key::H);
  ASSERT_EQ(game_.mode(), GameMode::HUNT);
  EXPECT_EQ(game_.hunt()->opening_count(), 6);
}

}  // namespace
