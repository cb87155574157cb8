/*
 * Converts each sRGB channel to linear light, weights the three channels into a luminance, and
 * divides the lighter luminance plus 0.05 by the darker plus 0.05.
 */
#include "core/layout/contrast.hpp"

#include <algorithm>
#include <cmath>

namespace wayfarrow::ui {

namespace {

double linear_channel(std::uint8_t value) {
  const double c = value / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double relative_luminance(Rgba colour) {
  return 0.2126 * linear_channel(colour.r) + 0.7152 * linear_channel(colour.g) +
         0.0722 * linear_channel(colour.b);
}

double contrast_ratio(Rgba a, Rgba b) {
  const double first = relative_luminance(a);
  const double second = relative_luminance(b);
  // Black on white gives (1 + 0.05) / (0 + 0.05) = 21.
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

}  // namespace wayfarrow::ui
