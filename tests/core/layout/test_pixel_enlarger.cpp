/*
 * Checks PixelEnlarger, a nearest-neighbour scaler for 32-bit pixels, and changed_rows, which
 * finds the bands of rows that differ between two frames. prepare sets the source and target sizes
 * that enlarge, source_column, source_row and target_rows then use. enlarge fills only the target
 * rows it is given, so a caller can redraw just the rows that changed. Every test pixel carries
 * its own coordinates, so each check reads back which source pixel was sampled.
 */
#include "core/layout/pixel_enlarger.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/layout/changed_rows.hpp"

namespace wayfarrow::ui {
namespace {

// A source whose every pixel names its own column and row.
std::vector<std::uint32_t> numbered(Size size) {
  // The row goes in the high 16 bits and the column in the low 16, which stays distinct for sizes
  // below 65536.
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < size.h; ++y) {
    for (int x = 0; x < size.w; ++x) pixels.push_back(static_cast<std::uint32_t>(y) << 16 | static_cast<std::uint32_t>(x));
  }
  return pixels;
}

std::size_t index(int x, int y, int width) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

struct Target {
  // The pixels start at a marker value, so a test can spot any pixel that enlarge never wrote. The
  // block's stride is width × 4 bytes, with rows packed and no padding.
  explicit Target(Size target_size) : size(target_size), pixels(index(0, size.h, size.w), 0xDEADBEEF) {}
  PixelBlock block() { return PixelBlock{reinterpret_cast<std::uint8_t*>(pixels.data()), size.w, size.h, size.w * 4}; }
  std::uint32_t at(int x, int y) const { return pixels[index(x, y, size.w)]; }
  Size size;
  std::vector<std::uint32_t> pixels;
};

TEST(PixelEnlarger, EachTargetPixelShowsTheSourcePixelUnderItsCentre) {
  struct Case {
    Size source;
    Size target;
  };
  const Case cases[] = {
      {{320, 240}, {737, 550}},  // a travel video into the travel view
      {{160, 120}, {737, 550}},
      {{4, 3}, {8, 6}},  // a whole scale: every pixel twice
      {{5, 5}, {5, 5}},  // the same size: a copy
      {{7, 3}, {20, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.source.w << "x" << c.source.h << " -> " << c.target.w << "x" << c.target.h);
    PixelEnlarger enlarger;
    enlarger.prepare(c.source, c.target);
    const std::vector<std::uint32_t> source = numbered(c.source);
    Target target(c.target);
    enlarger.enlarge(source.data(), c.source.w, target.block(), RowSpan{0, c.target.h});
    for (int y = 0; y < c.target.h; ++y) {
      for (int x = 0; x < c.target.w; ++x) {
        // (x + 0.5) * source / target, rounded down.
        const auto sx = static_cast<std::uint32_t>((2 * x + 1) * c.source.w / (2 * c.target.w));
        const auto sy = static_cast<std::uint32_t>((2 * y + 1) * c.source.h / (2 * c.target.h));
        ASSERT_EQ(target.at(x, y), sy << 16 | sx) << "at " << x << ", " << y;
      }
    }
  }
}

TEST(PixelEnlarger, AWholeScaleRepeatsEveryPixelAndTheEdgesAreTheSourceEdges) {
  PixelEnlarger enlarger;
  // At an exact factor of 2 the centre (x + 0.5) / 2 floors to x / 2, so each source pixel covers
  // two target pixels.
  enlarger.prepare(Size{3, 2}, Size{6, 4});
  for (int x = 0; x < 6; ++x) EXPECT_EQ(enlarger.source_column(x), x / 2);
  for (int y = 0; y < 4; ++y) EXPECT_EQ(enlarger.source_row(y), y / 2);
  enlarger.prepare(Size{320, 240}, Size{737, 550});
  EXPECT_EQ(enlarger.source_column(0), 0);
  EXPECT_EQ(enlarger.source_column(736), 319);
  EXPECT_EQ(enlarger.source_row(549), 239);
}

TEST(PixelEnlarger, RowsEnlargedInPartsGiveThePixelsOfTheWhole) {
  const Size source_size{320, 240};
  const Size target_size{737, 550};
  PixelEnlarger enlarger;
  enlarger.prepare(source_size, target_size);
  const std::vector<std::uint32_t> source = numbered(source_size);
  Target whole(target_size);
  enlarger.enlarge(source.data(), source_size.w, whole.block(), RowSpan{0, target_size.h});

  Target parts(target_size);
  const RowSpan source_spans[] = {{0, 1}, {1, 37}, {37, 38}, {38, 200}, {200, 240}};
  int next = 0;
  for (const RowSpan& span : source_spans) {
    // target_rows gives the target rows whose sampled source row lies in [first, end). Consecutive
    // source spans must give target spans that follow each other, so that redrawing bands tiles
    // the whole picture.
    const RowSpan rows = enlarger.target_rows(span.first, span.end);
    SCOPED_TRACE(testing::Message() << "source rows " << span.first << " to " << span.end);
    EXPECT_EQ(rows.first, next) << "the parts follow each other without a gap or an overlap";
    for (int y = rows.first; y < rows.end; ++y) {
      EXPECT_GE(enlarger.source_row(y), span.first);
      EXPECT_LT(enlarger.source_row(y), span.end);
    }
    enlarger.enlarge(source.data(), source_size.w, parts.block(), rows);
    next = rows.end;
  }
  EXPECT_EQ(next, target_size.h);
  EXPECT_EQ(parts.pixels, whole.pixels);
}

TEST(PixelEnlarger, RowsOutsideTheSourceAndEmptySizesGiveNothing) {
  PixelEnlarger enlarger;
  enlarger.prepare(Size{4, 4}, Size{8, 8});
  // Source rows are clipped to 0..4 first. The span 4..9 holds no row, and -3..1 keeps row 0,
  // which covers target rows 0 and 1. An empty span gives the empty result.
  EXPECT_EQ(enlarger.target_rows(4, 9), (RowSpan{}));
  EXPECT_EQ(enlarger.target_rows(-3, 1), (RowSpan{0, 2}));
  EXPECT_EQ(enlarger.target_rows(2, 2), (RowSpan{}));

  enlarger.prepare(Size{0, 0}, Size{8, 8});
  Target target(Size{8, 8});
  const std::uint32_t pixel = 7;
  // With a zero source size, enlarge leaves the target untouched even though all eight rows are
  // requested.
  enlarger.enlarge(&pixel, 0, target.block(), RowSpan{0, 8});
  EXPECT_EQ(target.at(0, 0), 0xDEADBEEFu) << "nothing to enlarge from";
}

TEST(ChangedRows, RunsOfDifferingRowsJoinedAcrossSmallGaps) {
  constexpr int WIDTH = 5;
  constexpr int HEIGHT = 30;
  const std::vector<std::uint32_t> before(index(0, HEIGHT, WIDTH), 1);
  struct Case {
    const char* name;
    std::vector<int> rows_changed;  // one pixel changed in each
    int merge_gap;
    std::vector<RowSpan> expected;
  };
  // merge_gap joins two differing rows when fewer than merge_gap unchanged rows lie between them.
  // Rows 10 and 14 have 3 between them and join at a gap of 4, while 10 and 15 have 4 and stay
  // apart. With a gap of 1, only touching rows join.
  const Case cases[] = {
      {"the same picture", {}, 4, {}},
      {"one row", {7}, 4, {{7, 8}}},
      {"the first and the last row", {0, 29}, 4, {{0, 1}, {29, 30}}},
      {"a gap of 3 rows, joined", {10, 14}, 4, {{10, 15}}},
      {"a gap of 4 rows, apart", {10, 15}, 4, {{10, 11}, {15, 16}}},
      {"a band", {20, 21, 22, 23}, 1, {{20, 24}}},
      {"no joining", {1, 2, 4}, 1, {{1, 3}, {4, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint32_t> after = before;
    // Each change goes in column row % WIDTH, so differences turn up in several columns and not
    // only the first.
    for (const int row : c.rows_changed) after[index(row % WIDTH, row, WIDTH)] = 2;
    // After the two frames come the width, the height, the stride in 32-bit words and merge_gap.
    // The result is a list of half-open row spans.
    EXPECT_EQ(changed_rows(before.data(), after.data(), WIDTH, HEIGHT, WIDTH, c.merge_gap), c.expected);
  }
}

TEST(ChangedRows, OnlyTheWidthIsComparedNotThePaddingBeyondIt) {
  // Rows of 3 pixels in lines of 4 words: the fourth word is not part of the picture.
  std::vector<std::uint32_t> before(4 * 2, 0);
  std::vector<std::uint32_t> after = before;
  // Index 3 is the padding word of row 0; index 4 is column 0 of row 1.
  after[3] = 9;
  EXPECT_TRUE(changed_rows(before.data(), after.data(), 3, 2, 4, 1).empty());
  after[4] = 9;
  EXPECT_EQ(changed_rows(before.data(), after.data(), 3, 2, 4, 1), (std::vector<RowSpan>{{1, 2}}));
}

}  // namespace
}  // namespace wayfarrow::ui
