#pragma once
// Random effects for property tests: every operation, with targets and values drawn
// from a pool of awkward JSON (absent, null, texts, huge and fractional numbers, the
// 64-bit limits, booleans, lists, objects). Draws come from the game's shared
// generator, so a test seeds it with base::seed_random first.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/base/random.hpp"
#include "core/events/effect.hpp"
#include "core/events/effect_type.hpp"

namespace wayfarrow::testing {

inline const std::vector<nlohmann::json>& awkward_numbers() {
  using nlohmann::json;
  static const std::vector<json> numbers = {
      json(0), json(1), json(-1), json(2), json(3), json(-3), json(4), json(15), json(-15), json(100), json(-100),
      json(0.4), json(-0.4), json(2.9), json(-2.9), json(1e308), json(-1e308), json(1e19), json(-1e19),
      json(std::numeric_limits<std::int64_t>::max()), json(std::numeric_limits<std::int64_t>::min()),
      json(std::numeric_limits<std::uint64_t>::max()), json(9223372036854775808.0), json(-0.0),
      json(std::numeric_limits<double>::denorm_min()),
  };
  return numbers;
}

inline nlohmann::json random_json(int depth = 0) {
  using nlohmann::json;
  static const std::vector<json> texts = {
      json(""), json("   "), json("food"), json("water"), json("ammo"), json("money"), json("wagon_health"),
      json("health"), json("itm_rope"), json("itm_rifle"), json("itm_medicine"), json("itm_idol"),
      json("Sarah"), json("John"), json("Mary"), json("Tom"), json("flag_a"), json("x"), json("\xff\xfe"),
  };
  switch (base::random_int(0, depth < 2 ? 7 : 4)) {
    case 0: return json(nullptr);
    case 1: return json(base::random_int(0, 1) == 1);
    case 2:
    case 3: return awkward_numbers()[base::random_index(awkward_numbers().size())];
    case 4: return texts[base::random_index(texts.size())];
    case 5:
    case 6: {
      // Mostly pairs, the shape MODIFY_RANDOM_HEALTH wants, sometimes other lengths.
      const int size = base::random_int(0, 3) == 0 ? base::random_int(0, 3) : 2;
      json list = json::array();
      for (int i = 0; i < size; ++i) list.push_back(random_json(depth + 1));
      return list;
    }
    default: {
      json object = json::object();
      if (base::random_int(0, 1) == 1) object["k"] = random_json(depth + 1);
      return object;
    }
  }
}

inline std::optional<nlohmann::json> maybe_random_json() {
  if (base::random_int(0, 5) == 0) return std::nullopt;
  return random_json();
}

inline events::Effect random_effect() {
  const auto operation = events::ALL_EFFECT_TYPES[base::random_index(events::ALL_EFFECT_TYPES.size())];
  return {operation, maybe_random_json(), maybe_random_json()};
}

}  // namespace wayfarrow::testing
