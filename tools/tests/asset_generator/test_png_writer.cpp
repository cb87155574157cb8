/*
 * Tests the PNG path of the asset generator: a Canvas of RGB pixels becomes an SDL surface through
 * to_surface or to_surface_with_clear, is written by save_png, is loaded back with SDL_image's
 * IMG_Load, and read_back copies it into a known RGBA32 layout so it can be compared with the
 * source canvas. Each test runs while the fixture holds an SdlSession. Each test writes into its
 * own temporary folder, named after the test, which SetUp creates and TearDown deletes with its
 * contents. Label drawing is checked by finding where the gold frame and the dark brown text land
 * on a green field.
 */
#include "png_writer.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "palette.hpp"

namespace {

using wayfarrow::assets::Canvas;
using wayfarrow::assets::LabelPainter;
using wayfarrow::assets::MapLabel;
using wayfarrow::assets::Rgb;
using wayfarrow::assets::SdlError;
using wayfarrow::assets::SdlPtr;
using wayfarrow::assets::SdlSession;

// The surface's pixels, read through a copy in a byte order we know (R, G, B, A).
Canvas read_back(SDL_Surface* surface) {
  // Converting to RGBA32 gives four bytes per pixel in R, G, B, A order, whatever the source
  // format, so the loop can index 4 * x; the alpha byte is dropped here.
  const SdlPtr<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) throw SdlError("SDL_ConvertSurfaceFormat failed");
  Canvas canvas(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are stepped by pitch rather than 4 * w, because a row may end in padding bytes.
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) canvas.set(x, y, {row[4 * x], row[4 * x + 1], row[4 * x + 2]});
  }
  return canvas;
}

// A canvas whose every pixel is different, of an odd width so SDL pads its rows.
Canvas gradient() {
  Canvas canvas(5, 3);
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      // Every channel stays within a byte: the largest pixel, at x = 4 and y = 2, is (160, 160,
      // 30).
      canvas.set(x, y, {static_cast<Uint8>(40 * x), static_cast<Uint8>(80 * y), static_cast<Uint8>(7 * x + y)});
    }
  }
  return canvas;
}

class PngWriterTest : public ::testing::Test {
 protected:
  // As a member, the session is built before SetUp and destroyed only after TearDown, so SDL stays
  // up for the whole test.
  SdlSession sdl_;
  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() /
      ("wayfarrow_png_writer_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));

  void SetUp() override { std::filesystem::create_directories(folder_); }
  void TearDown() override { std::filesystem::remove_all(folder_); }
};

TEST_F(PngWriterTest, SavedPictureLoadsBackWithTheSamePixelsInPlace) {
  const Canvas canvas = gradient();
  const auto surface = wayfarrow::assets::to_surface(canvas);
  ASSERT_TRUE(surface);
  const auto file = folder_ / "gradient.png";
  wayfarrow::assets::save_png(surface.get(), file);

  const SdlPtr<SDL_Surface> loaded(IMG_Load(file.string().c_str()));
  ASSERT_TRUE(loaded) << IMG_GetError();
  // The surface in memory and the file are both checked, so a mismatch points either at to_surface
  // or at save_png.
  EXPECT_EQ(read_back(surface.get()), canvas);
  EXPECT_EQ(read_back(loaded.get()), canvas);
}

TEST_F(PngWriterTest, ClearPixelsAreSavedTransparentAndTheRestOpaque) {
  const Rgb clear{255, 0, 255};
  Canvas canvas = gradient();
  canvas.set(0, 0, clear);
  canvas.set(4, 2, clear);
  const auto file = folder_ / "icon.png";
  wayfarrow::assets::save_png(wayfarrow::assets::to_surface_with_clear(canvas, clear).get(), file);

  const SdlPtr<SDL_Surface> loaded(IMG_Load(file.string().c_str()));
  ASSERT_TRUE(loaded) << IMG_GetError();
  // The loaded file's pixel format is not known ahead of time, so it is converted to read alpha at
  // byte 3 of each pixel.
  const SdlPtr<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  ASSERT_TRUE(rgba);
  for (int y = 0; y < canvas.height(); ++y) {
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < canvas.width(); ++x) {
      SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
      const Rgb c = canvas.at(x, y);
      // No gradient pixel can equal (255, 0, 255), since 40 * x never reaches 255, so only the two
      // pixels set above expect alpha 0.
      if (c == clear) {
        EXPECT_EQ(row[4 * x + 3], 0);
      } else {
        EXPECT_EQ(row[4 * x + 3], 255);
        EXPECT_EQ((Rgb{row[4 * x], row[4 * x + 1], row[4 * x + 2]}), c);
      }
    }
  }
}

TEST_F(PngWriterTest, SavingIntoAMissingFolderThrowsWithTheFileName) {
  const auto surface = wayfarrow::assets::to_surface(gradient());
  // This subfolder is never created, so the save must fail, and the message must carry the file's
  // own name.
  const auto file = folder_ / "no such folder" / "map.png";
  try {
    wayfarrow::assets::save_png(surface.get(), file);
    FAIL() << "expected SdlError";
  } catch (const SdlError& error) {
    EXPECT_NE(std::string(error.what()).find("map.png"), std::string::npos) << error.what();
  }
}

TEST_F(PngWriterTest, MissingFontIsReportedNotCrashedOn) {
  EXPECT_THROW(LabelPainter(folder_ / "missing.ttf"), SdlError);
}

TEST_F(PngWriterTest, LabelDrawsAFramedPlateAndItsTextCentredOnItsPoint) {
  const auto surface = wayfarrow::assets::to_surface(Canvas(200, 80, wayfarrow::assets::FOREST_GREEN));
  // The font path comes from the WAYFARROW_TEST_FONT_FILE macro, which must name a readable font.
  LabelPainter painter(WAYFARROW_TEST_FONT_FILE);
  const MapLabel label{"Fort Hall\n1300 mi", 100, 40, 15, wayfarrow::assets::DARK_BROWN,
                       wayfarrow::assets::OFF_WHITE, wayfarrow::assets::GOLD};
  painter.draw(surface.get(), label);
  const Canvas drawn = read_back(surface.get());

  // The plate's frame is gold, the plate inside it off-white, and the text sits on it
  // in dark brown; the field around stays green. The frame is centred on the point.
  int first_gold = -1;
  int last_gold = -1;
  for (int x = 0; x < drawn.width(); ++x) {
    if (drawn.at(x, 40) != wayfarrow::assets::GOLD) continue;
    if (first_gold < 0) first_gold = x;
    last_gold = x;
  }
  ASSERT_GT(first_gold, 10);
  ASSERT_LT(last_gold, 190);
  // The outermost gold columns on row 40 must sum to twice the label's centre x of 100, within 2,
  // so the plate is symmetric about its point.
  EXPECT_NEAR(first_gold + last_gold, 2 * 100, 2);
  // One pixel outside the first gold column is still field, and two inside it is the plate, so the
  // frame is at most two pixels thick on this row.
  EXPECT_EQ(drawn.at(first_gold - 1, 40), wayfarrow::assets::FOREST_GREEN);
  EXPECT_EQ(drawn.at(first_gold + 2, 40), wayfarrow::assets::OFF_WHITE);
  int text_pixels = 0;
  for (const Rgb pixel : drawn.pixels()) text_pixels += pixel == wayfarrow::assets::DARK_BROWN ? 1 : 0;
  // Exact dark brown pixels anywhere stand for the text; more than 50 shows that the two lines
  // were drawn in that colour.
  EXPECT_GT(text_pixels, 50);
  // A corner far from the plate stays green, so the label has not painted the whole surface.
  EXPECT_EQ(drawn.at(2, 2), wayfarrow::assets::FOREST_GREEN);
}

}  // namespace
