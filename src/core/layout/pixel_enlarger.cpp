/*
 * Nearest-neighbour scaling driven by two lookup tables, one mapping target columns to source
 * columns and one mapping target rows to source rows. prepare must run before the other calls; it
 * rebuilds the tables only when the size pair changes. target_rows turns changed source rows into
 * the target rows to redraw, and enlarge fills those rows from the tables.
 */
#include "core/layout/pixel_enlarger.hpp"

#include <algorithm>
#include <cstring>

namespace wayfarrow::ui {

std::vector<int> PixelEnlarger::nearest(int source_length, int target_length) {
  std::vector<int> table(static_cast<std::size_t>(std::max(target_length, 0)));
  if (source_length <= 0) return table;
  for (int i = 0; i < target_length; ++i) {
    // The target pixel's centre, (i + 0.5) * source / target, in whole numbers.
    const std::int64_t position = (2 * std::int64_t{i} + 1) * source_length / (2 * std::int64_t{target_length});
    table[static_cast<std::size_t>(i)] = static_cast<int>(std::min<std::int64_t>(position, source_length - 1));
  }
  return table;
}

void PixelEnlarger::prepare(Size source, Size target) {
  // The early return needs non-empty columns, so an empty size pair is recomputed on every call.
  if (source == source_ && target == target_ && !columns_.empty()) return;
  source_ = source;
  target_ = target;
  columns_ = nearest(source.w, target.w);
  rows_ = nearest(source.h, target.h);
  // nearest gives zero-filled tables of target length for an empty source; clearing them makes
  // enlarge and target_rows do nothing.
  if (source.h <= 0) rows_.clear();
  if (source.w <= 0) columns_.clear();
}

RowSpan PixelEnlarger::target_rows(int first, int end) const {
  first = std::max(first, 0);
  end = std::min(end, source_.h);
  if (first >= end || rows_.empty()) return RowSpan{};
  // The table rises monotonically: the target rows of a source span are one run.
  const auto from = std::lower_bound(rows_.begin(), rows_.end(), first);
  // With rows 0,0,0,1,1,2,2,2, source rows [1, 2) give target rows [3, 5).
  const auto to = std::lower_bound(from, rows_.end(), end);
  return RowSpan{static_cast<int>(from - rows_.begin()), static_cast<int>(to - rows_.begin())};
}

void PixelEnlarger::enlarge(const std::uint32_t* source, int source_pitch, const PixelBlock& target,
                            RowSpan rows) const {
  if (source == nullptr || target.pixels == nullptr || columns_.empty() || rows_.empty()) return;
  const int first = std::max(rows.first, 0);
  // Rows are clipped to both the prepared target height and the block actually given.
  const int end = std::min({rows.end, target_.h, target.h});
  const int width = std::min(target_.w, target.w);
  const std::uint32_t* previous = nullptr;
  int previous_source = -1;
  for (int y = first; y < end; ++y) {
    auto* out = reinterpret_cast<std::uint32_t*>(target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch);
    const int source_y = rows_[static_cast<std::size_t>(y)];
    // A row is copied only from the row written just before it in this call, so the first row of
    // each span is always built from the source.
    if (source_y == previous_source) {
      std::memcpy(out, previous, static_cast<std::size_t>(width) * 4);
    } else {
      const std::uint32_t* in = source + static_cast<std::ptrdiff_t>(source_y) * source_pitch;
      for (int x = 0; x < width; ++x) out[x] = in[columns_[static_cast<std::size_t>(x)]];
    }
    previous = out;
    previous_source = source_y;
  }
}

}  // namespace wayfarrow::ui
