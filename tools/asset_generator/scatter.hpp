#pragma once
// A fixed integer hash that the painters use to lay out irregular detail (where a
// tuft of grass stands, how tall a tree is, where the snow line breaks). It is a pure
// function of its arguments, not a random source: the same scene paints the same
// pixels on every run, which keeps the generated assets identical from build to build.

#include <cstdint>

namespace wayfarrow::assets {

// A well-mixed 32-bit value for (a, b, salt).
constexpr std::uint32_t scatter(int a, int b = 0, std::uint32_t salt = 0) {
  std::uint32_t h = static_cast<std::uint32_t>(a) * 0x9E3779B1u;
  h ^= static_cast<std::uint32_t>(b) * 0x85EBCA77u + salt * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

// A whole number in [0, range) for (a, b, salt); 0 when range is not positive.
constexpr int scatter_below(int range, int a, int b = 0, std::uint32_t salt = 0) {
  if (range <= 0) return 0;
  return static_cast<int>(scatter(a, b, salt) % static_cast<std::uint32_t>(range));
}

}  // namespace wayfarrow::assets
