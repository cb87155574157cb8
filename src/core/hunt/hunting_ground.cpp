#include "core/hunt/hunting_ground.hpp"

#include <algorithm>
#include <cmath>

namespace wayfarrow::hunt {

namespace {

// The stretches in route order and their ground: the prairie of the plains with the bison
// herds, the Kansas and the Columbia's wooded bottoms, the Snake's sage and bluffs, and
// timber in the Rockies and the Blue Mountains.
struct StretchGround {
  std::string_view stretch;
  GroundRule rule;
};

const std::vector<StretchGround>& stretch_grounds() {
  using enum Species;
  static const GroundRule prairie{Ground::PRAIRIE, 9, 5.0, {{BISON, 5}, {ANTELOPE, 4}, {RABBIT, 3}, {GROUSE, 2}}};
  static const GroundRule bottoms{Ground::RIVER_BOTTOMS, 8, 5.5, {{DEER, 5}, {BISON, 2}, {RABBIT, 3}, {GROUSE, 3}}};
  static const GroundRule sage{Ground::SAGE, 7, 6.5, {{ANTELOPE, 5}, {RABBIT, 4}, {GROUSE, 4}, {BISON, 1}}};
  static const GroundRule timber{Ground::TIMBER, 7, 6.5, {{DEER, 5}, {ELK, 3}, {GROUSE, 3}, {RABBIT, 2}}};
  static const std::vector<StretchGround> grounds{
      {"Eastern Plains", prairie}, {"Kansas River", bottoms},   {"Western Plains", prairie},
      {"Rocky Mountains", timber}, {"Idaho Valley", sage},      {"Blue Mountains", timber},
      {"Oregon Country", bottoms},
  };
  return grounds;
}

}  // namespace

const GroundRule& ground_rule(std::string_view stretch) {
  for (const auto& g : stretch_grounds()) {
    if (g.stretch == stretch) return g.rule;
  }
  return stretch_grounds().front().rule;
}

double season_share(int month) {
  switch (month) {
    case 4:
    case 5:
    case 6: return 1.0;
    case 3:
    case 7: return 0.9;
    case 8: return 0.8;
    case 9: return 0.65;
    case 10: return 0.5;
    default: return 0.4;
  }
}

double scarcity_share(const std::vector<state::HuntRecord>& hunts, std::int64_t day, std::int64_t miles) {
  int recent = 0;
  for (const auto& h : hunts) {
    const std::int64_t days_ago = day - h.day;
    const std::int64_t apart = miles > h.miles ? miles - h.miles : h.miles - miles;
    if (days_ago >= 0 && days_ago < SCARCITY_DAYS && apart <= SCARCITY_MILES) ++recent;
  }
  return std::pow(1.0 / 1.6, recent);
}

int animals_at_open(const GroundRule& rule, double season, double scarcity) {
  return std::max(1, static_cast<int>(std::lround(rule.animals_at_open * season * scarcity)));
}

}  // namespace wayfarrow::hunt
