#pragma once
// A colour of the asset generator: an opaque 8-bit RGB triple, plus the one blend the
// scenes use to get in-between shades (haze on far hills, shaded slopes) from two
// colours of the game's palette.

#include <cstdint>

namespace wayfarrow::assets {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  friend constexpr bool operator==(Rgb, Rgb) = default;
};

// The colour `amount` of the way from `from` to `to` (0 gives `from`, 1 gives `to`),
// rounded to the nearest whole channel value.
constexpr Rgb mix(Rgb from, Rgb to, double amount) {
  const auto channel = [amount](std::uint8_t a, std::uint8_t b) {
    const double value = a + (b - a) * amount + 0.5;
    return static_cast<std::uint8_t>(value < 0.0 ? 0.0 : (value > 255.0 ? 255.0 : value));
  };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

}  // namespace wayfarrow::assets
