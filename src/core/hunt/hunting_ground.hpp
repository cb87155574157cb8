#pragma once
// Where the party hunts: each stretch of the trail has its ground (the scene the screen
// draws) and its game, and the count of animals about falls late in the season and
// where the party has hunted in the last days. Pure rules over the state's miles, date
// and hunting record.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/hunt/species.hpp"
#include "core/state/game_state.hpp"

namespace wayfarrow::hunt {

// The scene of a hunt: open prairie, the wooded river bottoms, sage and bluffs, timber
// under the mountains.
enum class Ground { PRAIRIE, RIVER_BOTTOMS, SAGE, TIMBER };

// One species of a ground and how often a newly seen group is of it (a weight among the
// ground's others).
struct GameShare {
  Species species;
  int weight = 1;
};

struct GroundRule {
  Ground ground = Ground::PRAIRIE;
  // Animals in sight when the hunt opens, in the best season on unhunted ground.
  int animals_at_open = 8;
  // Seconds between two groups coming into sight, in the best season on unhunted ground.
  double arrival_seconds = 6.0;
  std::vector<GameShare> game;
};

// The ground of the stretch named `stretch` ("Western Plains"); an unknown name hunts on
// the prairie.
const GroundRule& ground_rule(std::string_view stretch);

// The share of the game about in `month` (1 to 12): all of it from April to June, fewer
// in March and from July on, fewest in winter.
double season_share(int month);

// How far back and how near a past hunt still thins the game.
inline constexpr std::int64_t SCARCITY_DAYS = 7;
inline constexpr std::int64_t SCARCITY_MILES = 150;

// The share of the game left where the party stands on `day` at `miles`, after the hunts
// of `hunts`: each hunt of the last SCARCITY_DAYS days within SCARCITY_MILES miles
// divides it by 1.6 more (one such hunt leaves 62 %, two 38 %).
double scarcity_share(const std::vector<state::HuntRecord>& hunts, std::int64_t day, std::int64_t miles);

// The animals in sight when the hunt opens: the ground's count times both shares, rounded,
// never fewer than one.
int animals_at_open(const GroundRule& rule, double season, double scarcity);

}  // namespace wayfarrow::hunt
