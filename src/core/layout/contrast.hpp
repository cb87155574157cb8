#pragma once
// How well a text reads on the fill under it: the contrast ratio of two colours as the
// Web Content Accessibility Guidelines define it, from 1 (the same light) to 21 (black
// on white). The game asks 4.5 of its texts and 3 of its headings and titles.

#include "core/layout/palette.hpp"

namespace wayfarrow::ui {

// The least ratio for texts in the body, small and tiny fonts, and for headings and
// titles.
inline constexpr double TEXT_CONTRAST = 4.5;
inline constexpr double LARGE_TEXT_CONTRAST = 3.0;

// The relative luminance of a colour, 0 for black to 1 for white (sRGB channels made
// linear, weighted 0.2126, 0.7152, 0.0722). Alpha is ignored.
double relative_luminance(Rgba colour);

// (lighter + 0.05) / (darker + 0.05) of the two luminances; the order does not matter.
double contrast_ratio(Rgba a, Rgba b);

}  // namespace wayfarrow::ui
