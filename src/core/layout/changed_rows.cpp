/*
 * Compares two frames row by row with memcmp and collects the changed rows into half-open RowSpan
 * runs, top to bottom. A changed row joins the last run when fewer than merge_gap unchanged rows
 * separate them.
 */
#include "core/layout/changed_rows.hpp"

#include <cstring>

namespace wayfarrow::ui {

std::vector<RowSpan> changed_rows(const std::uint32_t* before, const std::uint32_t* after, int width, int height,
                                  int pitch, int merge_gap) {
  std::vector<RowSpan> runs;
  if (before == nullptr || after == nullptr || width <= 0) return runs;
  // Each pixel is one 4-byte word, so only the first `width` words of a row are compared and any
  // padding up to `pitch` is skipped.
  const auto row_bytes = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(y) * pitch;
    if (std::memcmp(before + offset, after + offset, row_bytes) == 0) continue;
    // Example: the last run is {3, 5}, row 7 changed and merge_gap is 3, so 7 - 5 = 2 < 3 and the
    // run grows to {3, 8}. With merge_gap 2, a new run {7, 8} starts instead.
    if (!runs.empty() && y - runs.back().end < merge_gap) {
      runs.back().end = y + 1;
    } else {
      runs.push_back(RowSpan{y, y + 1});
    }
  }
  return runs;
}

}  // namespace wayfarrow::ui
