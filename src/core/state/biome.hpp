#pragma once
// The terrain of the journey. The state carries it, but it never changes and
// nothing reads it yet.

#include <string_view>

namespace wayfarrow::state {

enum class BiomeType { PRAIRIE, FOREST, MOUNTAIN, RIVER };

constexpr std::string_view to_string(BiomeType biome) {
  switch (biome) {
    case BiomeType::PRAIRIE: return "prairie";
    case BiomeType::FOREST: return "forest";
    case BiomeType::MOUNTAIN: return "mountain";
    case BiomeType::RIVER: return "river";
  }
  return "prairie";
}

}  // namespace wayfarrow::state
