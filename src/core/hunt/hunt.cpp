/*
 * Runs the hunt's field. The constructor seeds the generator and fills the opening field.
 * advance() banks real time and spends it in fixed ticks that move the sight and the animals, drop
 * those far out of sight and bring new groups. fire() spends a round, tests the shot front to back
 * and sends nearby animals running. Every random draw goes through uniform() from rng_, so
 * reordering any draw changes every hunt played from a given seed.
 */
#include "core/hunt/hunt.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wayfarrow::hunt {

namespace {

constexpr double TAU = 2.0 * std::numbers::pi;
// Animals keep their feet between these lines.
constexpr int GROUND_TOP = HORIZON_Y + 24;
// The sprite's top stays at or below GROUND_TOP and its bottom at or above GROUND_BOTTOM.
constexpr int GROUND_BOTTOM = FIELD_HEIGHT - 8;
// An animal this far beyond either side is gone.
constexpr double OUT_OF_SIGHT = 80.0;

}  // namespace

int Animal::frame() const {
  if (down || pause_left > 0) return 0;
  // The legs switch every three cells of walking: with a cell of 4, a stride of 30 gives 30 / 12 =
  // 2.5, so frame 0.
  const int step = sprite(species).cell * 3;
  return static_cast<int>(stride / step) % 2;
}

ui::Point Animal::top_left() const {
  // floor, not truncation, so animals left of the field round the same way: -3.4 becomes -4.
  return ui::Point{static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

ui::Rect Animal::bounds() const {
  const Sprite& s = sprite(species);
  const ui::Point at = top_left();
  return ui::Rect{at.x, at.y, s.width(), s.height()};
}

Hunt::Hunt(HuntSetup setup)
    : setup_(std::move(setup)), rule_(&ground_rule(setup_.stretch)), rng_(setup_.seed), rounds_(setup_.rounds) {
  rounds_ = std::max<std::int64_t>(0, rounds_);
  phase_x_ = uniform(0.0, TAU);
  phase_y_ = uniform(0.0, TAU);
  // The 0.05 floor keeps the interval finite. With arrival_seconds 6, a season share of 0.5 and
  // scarcity 0.8 the share is 0.4, so a group comes about every 15 s.
  const double share = std::max(0.05, season_share(setup_.month) * setup_.scarcity);
  arrival_every_ = rule_->arrival_seconds / share;
  if (setup_.opening) {
    animals_ = *setup_.opening;
    for (const auto& a : animals_) {
      // Ids and groups continue past the given animals, so later arrivals never repeat one.
      next_id_ = std::max(next_id_, a.id + 1);
      next_group_ = std::max(next_group_, a.group + 1);
    }
    opening_count_ = static_cast<int>(animals_.size());
  } else {
    opening_count_ = animals_at_open(*rule_, season_share(setup_.month), setup_.scarcity);
    while (static_cast<int>(animals_.size()) < opening_count_) bring_group(true);
  }
  next_arrival_ = arrival_every_ * uniform(0.5, 1.2);
}

double Hunt::uniform(double low, double high) {
  // The top 53 bits times 2^-53 give [0, 1), so `high` itself is never returned.
  const double unit = static_cast<double>(rng_() >> 11) * 0x1.0p-53;
  return low + (high - low) * unit;
}

int Hunt::uniform_int(int low, int high) {
  // Both ends inclusive: uniform_int(2, 5) floors u * 4 into 0 to 3, giving 2 to 5.
  return low + static_cast<int>(std::floor(uniform(0.0, 1.0) * (high - low + 1)));
}

Species Hunt::pick_species() {
  int total = 0;
  for (const auto& g : rule_->game) total += g.weight;
  // With weights {3, 1} the roll is 0 to 3: 0 to 2 give the first species, 3 the second. With
  // every weight zero the roll is 0, passes all of them and the first species is chosen.
  int roll = uniform_int(0, std::max(0, total - 1));
  for (const auto& g : rule_->game) {
    if (roll < g.weight) return g.species;
    roll -= g.weight;
  }
  return rule_->game.front().species;
}

void Hunt::bring_group(bool at_open) {
  const Species species = pick_species();
  const SpeciesTraits& t = traits(species);
  const Sprite& s = sprite(species);
  int count = uniform_int(t.group_min, t.group_max);
  // At the opening the last group is cut to the animals still needed.
  if (at_open) count = std::min(count, opening_count_ - static_cast<int>(animals_.size()));
  const bool leftward = uniform(0.0, 1.0) < 0.5;
  const double spacing = s.width() * 1.3;
  // At the opening a group stands anywhere on the field; later it walks in at a side.
  double x0 = 0;
  if (at_open) {
    // The whole row, spaced 1.3 widths apart, starts at least 40 px inside each edge.
    x0 = uniform(40.0, FIELD_WIDTH - 40.0 - s.width() - spacing * (count - 1));
  } else {
    // A group walking in starts 20 px off the side it enters from, its last animal included.
    x0 = leftward ? FIELD_WIDTH + 20.0 : -20.0 - s.width() - spacing * (count - 1);
  }
  const double bottom = uniform(GROUND_TOP + s.height() + 10.0, static_cast<double>(GROUND_BOTTOM));
  const int group = next_group_++;
  for (int i = 0; i < count; ++i) {
    Animal a;
    a.id = next_id_++;
    a.species = species;
    a.group = group;
    a.x = x0 + spacing * i + uniform(-8.0, 8.0);
    // Members scatter 18 px around the group's line, clamped to the ground.
    a.y = std::clamp(bottom - s.height() + uniform(-18.0, 18.0), static_cast<double>(GROUND_TOP),
                     static_cast<double>(GROUND_BOTTOM - s.height()));
    a.facing_left = leftward;
    a.vx = (leftward ? -1.0 : 1.0) * t.walk_speed * uniform(0.85, 1.15);
    a.vy = t.darts ? 0.0 : uniform(-6.0, 6.0);
    a.next_change = t.grazes ? uniform(1.5, 6.0) : uniform(0.25, 0.9);
    if (t.grazes && at_open && uniform(0.0, 1.0) < 0.5) a.pause_left = uniform(0.5, 3.0);
    // A random stride keeps a group's legs out of step.
    a.stride = uniform(0.0, s.cell * 6.0);
    animals_.push_back(a);
  }
}

void Hunt::advance(double seconds, const HuntInput& input) {
  if (finished()) return;
  if (input.pointer) {
    // The pointer places the sight even on a call with no time to spend.
    sight_x_ = std::clamp(static_cast<double>(input.pointer->x), 0.0, FIELD_WIDTH - 1.0);
    sight_y_ = std::clamp(static_cast<double>(input.pointer->y), 0.0, FIELD_HEIGHT - 1.0);
  }
  // Also turns away NaN.
  if (!(seconds > 0)) return;
  // The one-second cap holds a long stall to 120 ticks; what is left of a tick stays in pending_.
  pending_ += std::min(seconds, 1.0);
  while (pending_ >= TICK_SECONDS && !finished()) {
    pending_ -= TICK_SECONDS;
    tick(input);
  }
}

void Hunt::tick(const HuntInput& input) {
  const double dt = TICK_SECONDS;
  ++ticks_;
  sight_x_ = std::clamp(sight_x_ + std::clamp(input.aim_x, -1.0, 1.0) * AIM_SPEED * dt, 0.0, FIELD_WIDTH - 1.0);
  sight_y_ = std::clamp(sight_y_ + std::clamp(input.aim_y, -1.0, 1.0) * AIM_SPEED * dt, 0.0, FIELD_HEIGHT - 1.0);

  for (Animal& a : animals_) move_animal(a, dt);
  // Gone once well beyond a side and heading away; a group still walking in is not.
  std::erase_if(animals_, [](const Animal& a) {
    const double w = sprite(a.species).width();
    return !a.down && ((a.x + w < -OUT_OF_SIGHT && a.vx <= 0) || (a.x > FIELD_WIDTH + OUT_OF_SIGHT && a.vx >= 0));
  });

  if (setup_.arrivals) {
    next_arrival_ -= dt;
    if (next_arrival_ <= 0) {
      const auto living = std::count_if(animals_.begin(), animals_.end(), [](const Animal& a) { return !a.down; });
      // Animals walking in off the field count as living. The timer restarts whether or not a
      // group came.
      if (living < opening_count_ + EXTRA_IN_SIGHT) bring_group(false);
      next_arrival_ = arrival_every_ * uniform(0.6, 1.4);
    }
  }
  // 4800 ticks of 1/120 s can land a hair under 40, hence the tolerance.
  if (elapsed() >= HUNT_SECONDS - 1e-9) end_ = HuntEnd::TIME;
}

void Hunt::move_animal(Animal& a, double dt) {
  if (a.down) return;
  const SpeciesTraits& t = traits(a.species);
  const Sprite& s = sprite(a.species);
  // A fleeing animal neither pauses nor turns; it keeps the speed it was given until it leaves
  // sight.
  if (!a.fleeing) {
    if (a.pause_left > 0) {
      a.pause_left = std::max(0.0, a.pause_left - dt);
      return;
    }
    a.next_change -= dt;
    if (a.next_change <= 0) {
      if (t.grazes) {
        a.pause_left = uniform(1.0, 3.0);
        a.next_change = uniform(2.0, 6.0);
      } else if (t.darts) {
        // A new heading, mostly along the field, sometimes back the way it came.
        const double angle = uniform(-0.9, 0.9) + (uniform(0.0, 1.0) < 0.3 ? std::numbers::pi : 0.0);
        const double forward = a.vx < 0 ? -1.0 : 1.0;
        a.vx = forward * std::cos(angle) * t.walk_speed;
        a.vy = std::sin(angle) * t.walk_speed;
        a.next_change = uniform(0.25, 0.9);
      } else {
        a.vy = uniform(-8.0, 8.0);
        a.next_change = uniform(1.0, 3.0);
      }
    }
  }
  a.x += a.vx * dt;
  a.y += a.vy * dt;
  const double top = GROUND_TOP;
  const double bottom = GROUND_BOTTOM - s.height();
  if (a.y < top) {
    a.y = top;
    // Hitting a ground edge turns the vertical speed back inward.
    a.vy = std::abs(a.vy);
  } else if (a.y > bottom) {
    a.y = bottom;
    a.vy = -std::abs(a.vy);
  }
  // An animal with no sideways speed keeps its facing.
  if (a.vx != 0) a.facing_left = a.vx < 0;
  a.stride += std::hypot(a.vx, a.vy) * dt;
}

std::vector<std::size_t> Hunt::draw_order() const {
  std::vector<std::size_t> order(animals_.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Lower bottoms sort later, so animals nearer the foot of the field are drawn over those behind
  // them.
  std::stable_sort(order.begin(), order.end(), [this](std::size_t l, std::size_t r) {
    const auto key = [this](std::size_t i) {
      const ui::Rect b = animals_[i].bounds();
      return std::pair{b.y + b.h, animals_[i].id};
    };
    return key(l) < key(r);
  });
  return order;
}

// Skill 4 halves the reach to 18 px and skill 8 cuts it to 12; a negative skill counts as 0.
double Hunt::sway_reach() const { return SWAY_REACH / (1.0 + std::max(0, setup_.hunter_skill) / 4.0); }

double Hunt::sway_x() const {
  const double t = elapsed();
  // Two sines whose weights add to 1 keep the sway within the reach; the random phase differs from
  // hunt to hunt.
  return sway_reach() * (0.75 * std::sin(TAU * 0.23 * t + phase_x_) + 0.25 * std::sin(TAU * 0.71 * t));
}

double Hunt::sway_y() const {
  const double t = elapsed();
  return sway_reach() * (0.7 * std::sin(TAU * 0.31 * t + phase_y_) + 0.3 * std::sin(TAU * 0.53 * t + 1.0));
}

ui::Point Hunt::aim_point() const {
  const int x = static_cast<int>(std::floor(sight_x_ + sway_x()));
  const int y = static_cast<int>(std::floor(sight_y_ + sway_y()));
  return ui::Point{std::clamp(x, 0, FIELD_WIDTH - 1), std::clamp(y, 0, FIELD_HEIGHT - 1)};
}

// Tolerance as at the end of the hunt.
bool Hunt::reloading() const { return last_shot_time_ && elapsed() - *last_shot_time_ < RELOAD_SECONDS - 1e-9; }

double Hunt::time_left() const { return std::max(0.0, HUNT_SECONDS - elapsed()); }

// The tick count times the tick's length is a hair off a whole second at times.
int Hunt::seconds_left() const { return static_cast<int>(std::ceil(time_left() - 1e-6)); }

std::optional<Shot> Hunt::fire() {
  if (finished() || rounds_ <= 0 || reloading()) return std::nullopt;
  // The round and the reload start before the hit test, so a miss costs the same.
  --rounds_;
  last_shot_time_ = elapsed();
  Shot shot{aim_point(), elapsed(), std::nullopt};
  const auto order = draw_order();
  // Walking the draw order backwards tests the frontmost animal first.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    Animal& a = animals_[*it];
    if (a.down) continue;
    const ui::Point at = a.top_left();
    if (covers(sprite(a.species), a.frame(), a.facing_left, ui::Point{shot.at.x - at.x, shot.at.y - at.y})) {
      a.down = true;
      a.fleeing = false;
      a.vx = a.vy = 0;
      shot.hit = a.species;
      // The struck animal's whole group runs however far away it stands.
      scare_from(shot.at, a.group);
      break;
    }
  }
  // bring_group numbers groups from 1, so 0 matches none of its groups and only the radius counts.
  if (!shot.hit) scare_from(shot.at, 0);
  shots_.push_back(shot);
  // The last round ends the hunt at once, hit or miss.
  if (rounds_ == 0) end_ = HuntEnd::LAST_ROUND;
  return shot;
}

void Hunt::scare_from(ui::Point at, int group) {
  for (Animal& a : animals_) {
    if (a.down || a.fleeing) continue;
    const ui::Rect b = a.bounds();
    const double cx = b.x + b.w / 2.0;
    const double cy = b.y + b.h / 2.0;
    if (a.group != group && std::hypot(cx - at.x, cy - at.y) > SCARE_RADIUS) continue;
    const SpeciesTraits& t = traits(a.species);
    a.fleeing = true;
    a.pause_left = 0;
    // Each animal runs sideways away from the shot; only darters take some vertical speed as well.
    a.vx = (cx < at.x ? -1.0 : 1.0) * t.flee_speed;
    a.vy = t.darts ? uniform(-0.4, 0.4) * t.flee_speed : 0.0;
  }
}

void Hunt::end() {
  // The first reason the hunt ended is kept.
  if (!finished()) end_ = HuntEnd::PLAYER;
}

int Hunt::hits() const {
  return static_cast<int>(std::count_if(shots_.begin(), shots_.end(), [](const Shot& s) { return s.hit.has_value(); }));
}

std::int64_t Hunt::meat_shot_lb() const {
  std::int64_t total = 0;
  for (const auto& s : shots_) {
    if (s.hit) total += traits(*s.hit).meat_lb;
  }
  return total;
}

}  // namespace wayfarrow::hunt
