#pragma once
// Which rows of a picture differ from the same picture one frame earlier, as a few runs
// of rows. A travel video's frames change mostly in bands (the road and the foreground
// every frame, the slow far hills and the clouds every few frames, the sky hardly ever),
// so the travel view enlarges, draws and shows only those bands. Pure: no SDL.

#include <cstdint>
#include <vector>

#include "core/layout/pixel_enlarger.hpp"

namespace wayfarrow::ui {

// The runs of rows in which `before` and `after` (both `width` x `height` words,
// `pitch` words from row to row) differ, top to bottom. Runs fewer than `merge_gap`
// rows apart are joined into one, so that a frame gives a few bands, not dozens.
std::vector<RowSpan> changed_rows(const std::uint32_t* before, const std::uint32_t* after, int width, int height,
                                  int pitch, int merge_gap);

}  // namespace wayfarrow::ui
