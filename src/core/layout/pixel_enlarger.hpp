#pragma once
// Enlarges a small picture into a bigger block of pixels by nearest neighbour: each
// target pixel takes the source pixel under its centre, so pixel art keeps its hard
// edges whatever the ratio. The travel videos are stored at their pixel art's own
// block size and enlarged once, straight into the picture the travel view shows.
//
// The tables are made once per pair of sizes. A target row that shows the same source
// row as the row above it is a copy of that row, so most of the work is copying whole
// rows. Rows can be enlarged in parts (the rows of a video frame that changed), each
// part giving exactly the pixels the whole would give there.
//
// Pixels are 32-bit words copied as they are. Pure: no SDL. Not thread-safe.

#include <cstdint>
#include <vector>

#include "core/layout/pixel_block.hpp"
#include "core/layout/geometry.hpp"

namespace wayfarrow::ui {

// Target rows [first, end).
struct RowSpan {
  int first = 0;
  int end = 0;
  friend bool operator==(const RowSpan&, const RowSpan&) = default;
};

class PixelEnlarger {
 public:
  // Makes the tables for `source` into `target`; does nothing when they are made for
  // these sizes already. Empty sizes give empty tables.
  void prepare(Size source, Size target);

  Size source() const { return source_; }
  Size target() const { return target_; }

  // The source column or row that a target column or row shows.
  int source_column(int target_x) const { return columns_[static_cast<std::size_t>(target_x)]; }
  int source_row(int target_y) const { return rows_[static_cast<std::size_t>(target_y)]; }

  // The target rows that show source rows [first, end), clipped to the source.
  RowSpan target_rows(int first, int end) const;

  // Writes target rows `rows` into `target` (at least the target size) from `source`
  // (the source size, `source_pitch` words from one row to the next).
  void enlarge(const std::uint32_t* source, int source_pitch, const PixelBlock& target, RowSpan rows) const;

 private:
  static std::vector<int> nearest(int source_length, int target_length);

  Size source_;
  Size target_;
  std::vector<int> columns_;
  std::vector<int> rows_;
};

}  // namespace wayfarrow::ui
