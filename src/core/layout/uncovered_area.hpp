#pragma once
// The part of an area that a set of rectangles leaves uncovered, as a few rectangles.
// A screen paints its background only there: the panels it draws next cover the rest,
// and painting under them first would only double the memory traffic of a frame.
// Pure arithmetic, no SDL.

#include <span>
#include <vector>

#include "core/layout/geometry.hpp"

namespace wayfarrow::ui {

// Rectangles that together cover exactly the pixels of `area` outside every rectangle of
// `covered`, none overlapping another. Covered rectangles may overlap each other and
// stick out of the area; empty ones cover nothing. The result runs top to bottom, then
// left to right.
std::vector<Rect> uncovered_area(Rect area, std::span<const Rect> covered);

}  // namespace wayfarrow::ui
