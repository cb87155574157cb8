#pragma once
// The painters of the seven travel scenes, one file each, in route order.

#include "canvas.hpp"
#include "loop_clock.hpp"

namespace wayfarrow::assets {

void paint_eastern_plains(Canvas& canvas, const LoopClock& clock);
void paint_kansas_crossings(Canvas& canvas, const LoopClock& clock);
void paint_western_plains(Canvas& canvas, const LoopClock& clock);
void paint_rocky_mountains(Canvas& canvas, const LoopClock& clock);
void paint_idaho_valley(Canvas& canvas, const LoopClock& clock);
void paint_blue_mountains(Canvas& canvas, const LoopClock& clock);
void paint_oregon_country(Canvas& canvas, const LoopClock& clock);

}  // namespace wayfarrow::assets
