#pragma once
// Test files for the travel view: a fresh temporary data folder (the video state under
// test looks for assets/ there), small MP4 videos of solid colours written with the asset
// generator's MP4 writer, a PNG picture written with SDL_image, and a colour comparison
// that allows for the video codec's small losses.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#if WAYFARROW_HAVE_FFMPEG
#include <cstdint>

#include "shell/video_source.hpp"
#include "tools/asset_generator/mp4_writer.hpp"
#endif

#include "core/layout/palette.hpp"
#include "shell/sdl/sdl_ptr.hpp"

namespace wayfarrow::ui::video_files {

// A fresh data folder with an empty assets/ in it, removed again at the end. The
// working directory is left alone: the game must find its files through the folder.
class TemporaryDataFolder {
 public:
  TemporaryDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wayfarrow-screens-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary directory");
    folder_ = pattern;
    std::filesystem::create_directory(folder_ / "assets");
  }
  ~TemporaryDataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  TemporaryDataFolder(const TemporaryDataFolder&) = delete;
  TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;

  const std::filesystem::path& path() const { return folder_; }
  // A file's path inside the folder ("assets/oregon_trail_map.png").
  std::filesystem::path file(std::string_view relative) const { return folder_ / relative; }

 private:
  std::filesystem::path folder_;
};

// The solid colours of the test videos' frames: far apart in every channel, so no
// codec loss turns one into another.
inline constexpr Rgba RED_FRAME{220, 30, 30};
inline constexpr Rgba GREEN_FRAME{30, 200, 40};
inline constexpr Rgba BLUE_FRAME{30, 40, 210};

// True when the colours differ by at most `tolerance` in every channel.
inline bool near(Rgba a, Rgba b, int tolerance = 24) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

#if WAYFARROW_HAVE_FFMPEG
// The colour at the middle of a decoded frame (0x..RRGGBB words).
inline Rgba centre_colour(const VideoFrame& frame) {
  const std::uint32_t word = frame.pixels[static_cast<std::size_t>(frame.height / 2 * frame.width + frame.width / 2)];
  return Rgba{static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
              static_cast<std::uint8_t>(word)};
}

inline constexpr int VIDEO_WIDTH = 64;
inline constexpr int VIDEO_HEIGHT = 48;

// Writes an MP4 with one 64 x 48 frame of each colour, in order.
inline void write_video(const std::filesystem::path& file, const std::vector<Rgba>& colours) {
  assets::Mp4Writer writer(file, assets::Mp4Settings{VIDEO_WIDTH, VIDEO_HEIGHT});
  std::vector<std::uint8_t> rgb;
  for (const Rgba colour : colours) {
    rgb.clear();
    for (int i = 0; i < VIDEO_WIDTH * VIDEO_HEIGHT; ++i) rgb.insert(rgb.end(), {colour.r, colour.g, colour.b});
    writer.write(rgb);
  }
  writer.finish();
}

// A frame of three horizontal bands, 16 rows each (one row of the codec's 16 x 16
// blocks): top, middle and bottom colour.
struct BandedFrame {
  Rgba top;
  Rgba middle;
  Rgba bottom;
};
inline constexpr int BAND_ROWS = VIDEO_HEIGHT / 3;

// Writes an MP4 with one 64 x 48 frame of three bands for each entry, in order.
inline void write_banded_video(const std::filesystem::path& file, const std::vector<BandedFrame>& frames) {
  assets::Mp4Writer writer(file, assets::Mp4Settings{VIDEO_WIDTH, VIDEO_HEIGHT});
  std::vector<std::uint8_t> rgb;
  for (const BandedFrame& frame : frames) {
    rgb.clear();
    for (int y = 0; y < VIDEO_HEIGHT; ++y) {
      const Rgba colour = y < BAND_ROWS ? frame.top : (y < 2 * BAND_ROWS ? frame.middle : frame.bottom);
      for (int x = 0; x < VIDEO_WIDTH; ++x) rgb.insert(rgb.end(), {colour.r, colour.g, colour.b});
    }
    writer.write(rgb);
  }
  writer.finish();
}
#endif

// Cuts `file` down to `fraction` of its size, as a copy broken off half way would be.
inline void truncate_file(const std::filesystem::path& file, double fraction) {
  const auto size = std::filesystem::file_size(file);
  std::filesystem::resize_file(file, static_cast<std::uintmax_t>(static_cast<double>(size) * fraction));
}

// Writes a PNG `colours.size()` pixels wide and 1 high, one pixel of each colour.
inline void write_png(const std::filesystem::path& file, const std::vector<Rgba>& colours) {
  SdlPtr<SDL_Surface> surface(
      SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(colours.size()), 1, 32, SDL_PIXELFORMAT_RGBA32));
  ASSERT_NE(surface, nullptr);
  auto* pixels = static_cast<Rgba*>(surface->pixels);
  for (std::size_t i = 0; i < colours.size(); ++i) pixels[i] = colours[i];
  ASSERT_EQ(IMG_SavePNG(surface.get(), file.string().c_str()), 0) << IMG_GetError();
}

// Writes bytes that no decoder reads as a video.
inline void write_garbage(const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary);
  out << "this is not a video, only some text in a file named like one";
}

}  // namespace wayfarrow::ui::video_files
