#pragma once
// A hunt: a field of the stretch's animals crossing in front of the party for
// HUNT_SECONDS, a rifle's sight that the player moves and that sways a little (less for
// a better hunter), and the shots. Each shot costs a round and hits the frontmost living
// animal whose drawn cells it lands on (sprite.hpp); a miss or a hit sends the animals
// near it running. The hunt ends when the time is up, after the last round, or when the
// player ends it.
//
// Deterministic: every draw comes from the seed, and time enters only through advance(),
// which steps the field in fixed ticks of TICK_SECONDS; the same seed and the same calls
// give the same hunt. Pure: no clock, no SDL. Owned by the controller, main thread only;
// the journey benchmark and the tests play it directly.

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/hunt/hunting_ground.hpp"
#include "core/hunt/species.hpp"
#include "core/layout/geometry.hpp"

namespace wayfarrow::hunt {

// The field in canvas pixels; animals walk between the horizon and the bottom edge.
inline constexpr int FIELD_WIDTH = 1600;
inline constexpr int FIELD_HEIGHT = 780;
inline constexpr int HORIZON_Y = 290;

inline constexpr double HUNT_SECONDS = 40.0;
inline constexpr double TICK_SECONDS = 1.0 / 120.0;
// The rifle fires again only this long after a shot; a press before is no shot.
inline constexpr double RELOAD_SECONDS = 0.6;
// The sight moves this many pixels a second with a key held or the stick pushed all
// the way.
inline constexpr double AIM_SPEED = 650.0;
// How far the sight sways from where it is held, in pixels, for a party without a
// hunter; a hunter of skill s divides it by 1 + s / 4.
inline constexpr double SWAY_REACH = 36.0;
// Animals this near a shot (their centre, in pixels) run from it.
inline constexpr double SCARE_RADIUS = 420.0;
// At most this many more animals than opened the hunt are in sight at once.
inline constexpr int EXTRA_IN_SIGHT = 4;

struct Animal {
  int id = 0;
  Species species = Species::RABBIT;
  double x = 0;  // the sprite's top left, field pixels
  double y = 0;
  double vx = 0;  // pixels a second
  double vy = 0;
  bool facing_left = false;
  bool down = false;     // shot: it lies where it fell
  bool fleeing = false;  // running from a shot until it is out of sight
  int group = 0;         // animals that came together share it
  double pause_left = 0;  // a grazer standing still, seconds left
  double next_change = 0;  // seconds to the next pause (grazer) or turn (darter)
  double stride = 0;       // pixels walked, for the legs' frame

  // Which of the sprite's two frames shows now (legs together while standing or down).
  int frame() const;
  // The sprite's rectangle in field pixels (its top left rounded down).
  ui::Rect bounds() const;
  ui::Point top_left() const;
};

// One frame's aiming: a direction held (arrow keys or the left stick, each axis from -1
// to 1), and where the mouse pointer is on the field, if it moved there (the sight jumps
// to it).
struct HuntInput {
  double aim_x = 0;
  double aim_y = 0;
  std::optional<ui::Point> pointer;
};

enum class HuntEnd { NONE, TIME, LAST_ROUND, PLAYER };

struct Shot {
  ui::Point at;                 // field pixel it struck
  double time = 0;              // seconds into the hunt
  std::optional<Species> hit;   // what it brought down
};

struct HuntSetup {
  std::string stretch = "Eastern Plains";  // the stretch's name: its ground and game
  int month = 5;
  double scarcity = 1.0;  // scarcity_share() where the party stands
  int hunter_skill = 0;   // the best living hunter's
  std::int64_t rounds = 0;
  std::uint64_t seed = 0;
  // Instead of the animals drawn for the opening, exactly these (tests). With
  // `arrivals` false no more come into sight.
  std::optional<std::vector<Animal>> opening;
  bool arrivals = true;
};

class Hunt {
 public:
  explicit Hunt(HuntSetup setup);

  // Moves the field on by `seconds` (at most one a call, in whole ticks; the rest is kept
  // for the next call) with the aim held as `input`; its pointer, if any, places the
  // sight first. Nothing once the hunt has ended.
  void advance(double seconds, const HuntInput& input);
  // Fires at the aim point as it is now. Nothing after the end or while reloading;
  // otherwise one round is spent and the shot is returned.
  std::optional<Shot> fire();
  // The player ends the hunt.
  void end();

  bool finished() const { return end_ != HuntEnd::NONE; }
  HuntEnd end_reason() const { return end_; }
  const std::string& stretch() const { return setup_.stretch; }
  Ground ground() const { return rule_->ground; }
  int opening_count() const { return opening_count_; }
  double elapsed() const { return static_cast<double>(ticks_) * TICK_SECONDS; }
  double time_left() const;
  // Whole seconds left as the screen shows them (rounded up).
  int seconds_left() const;
  std::int64_t rounds_left() const { return rounds_; }
  bool reloading() const;
  const std::vector<Animal>& animals() const { return animals_; }
  // The animals' indices in drawing order, back to front (by the bottom of their
  // sprites, then by id): the last one that covers a pixel is the one seen there.
  std::vector<std::size_t> draw_order() const;
  // Where the player holds the sight, and the sway that moves it off that spot now.
  double sight_x() const { return sight_x_; }
  double sight_y() const { return sight_y_; }
  double sway_x() const;
  double sway_y() const;
  // The reach of the sway for this hunt's hunter.
  double sway_reach() const;
  // The pixel a shot fired now would strike: the sight plus its sway, rounded down and
  // kept on the field.
  ui::Point aim_point() const;
  const std::vector<Shot>& shots() const { return shots_; }
  int hits() const;
  // The meat of everything brought down, in pounds.
  std::int64_t meat_shot_lb() const;

 private:
  void tick(const HuntInput& input);
  void move_animal(Animal& a, double dt);
  void bring_group(bool at_open);
  void scare_from(ui::Point at, int group);
  double uniform(double low, double high);
  int uniform_int(int low, int high);
  Species pick_species();

  HuntSetup setup_;
  const GroundRule* rule_;
  std::mt19937_64 rng_;
  std::vector<Animal> animals_;
  int opening_count_ = 0;
  int next_id_ = 1;
  int next_group_ = 1;
  std::int64_t ticks_ = 0;
  double pending_ = 0;
  double next_arrival_ = 0;
  double arrival_every_ = 6.0;
  double sight_x_ = FIELD_WIDTH / 2.0;
  double sight_y_ = (HORIZON_Y + FIELD_HEIGHT) / 2.0;
  double phase_x_ = 0;
  double phase_y_ = 0;
  std::int64_t rounds_ = 0;
  std::optional<double> last_shot_time_;
  std::vector<Shot> shots_;
  HuntEnd end_ = HuntEnd::NONE;
};

}  // namespace wayfarrow::hunt
