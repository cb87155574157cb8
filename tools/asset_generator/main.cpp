// The asset generator: draws the game's seven travel videos and its map picture.
//
//   asset_generator --out DIR [--font FILE] [--map-only] [--preview DIR]
//   asset_generator --icon DIR
//
// --out      where the assets go (the build passes bin/assets)
// --font     the TrueType face for the map's labels (FreeSans Bold by default)
// --map-only draw only the map picture
// --preview  also save the first, a middle and the last frame of every scene as PNG
// --icon     write only the application icon, wayfarrow-{64,128,256}.png, into DIR
//
// Without FFmpeg, or where FFmpeg cannot encode MP4, only the map is drawn; the game then
// shows the map picture in its travel view. That is not an error.

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app_icon.hpp"
#include "core/base/console.hpp"
#include "png_writer.hpp"
#include "scene.hpp"
#include "trail_map.hpp"

#ifdef WAYFARROW_ASSETS_WITH_FFMPEG
#include "video_writer.hpp"
#endif

namespace {

using wayfarrow::base::console_line;
namespace assets = wayfarrow::assets;
namespace fs = std::filesystem;

struct Options {
  fs::path out;
  fs::path font = WAYFARROW_DEFAULT_FONT_FILE;
  bool map_only = false;
  std::optional<fs::path> preview;
  std::optional<fs::path> icon;
};

std::optional<Options> parse(int argc, char** argv) {
  Options options;
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const bool has_value = i + 1 < args.size();
    if (args[i] == "--out" && has_value) {
      options.out = args[++i];
    } else if (args[i] == "--font" && has_value) {
      options.font = args[++i];
    } else if (args[i] == "--preview" && has_value) {
      options.preview = fs::path(args[++i]);
    } else if (args[i] == "--icon" && has_value) {
      options.icon = fs::path(args[++i]);
    } else if (args[i] == "--map-only") {
      options.map_only = true;
    } else {
      return std::nullopt;
    }
  }
  // The icon is made on its own: it goes to the desktop's icon theme, not to assets/.
  if (options.out.empty() == !options.icon) return std::nullopt;
  return options;
}

void write_map(const Options& options) {
  assets::LabelPainter labels(options.font);
  const assets::TrailMap map = assets::paint_trail_map();
  const auto surface = assets::to_surface(map.picture);
  for (const assets::MapLabel& label : map.labels) labels.draw(surface.get(), label);
  const fs::path file = options.out / "oregon_trail_map.png";
  assets::save_png(surface.get(), file);
  console_line("[Assets] Wrote " + file.string());
}

void write_icons(const fs::path& folder) {
  fs::create_directories(folder);
  const assets::Canvas icon = assets::paint_app_icon();
  for (const int size : assets::ICON_SIZES) {
    const auto surface =
        assets::to_surface_with_clear(assets::scale_up(icon, size / assets::ICON_CANVAS_SIZE), assets::ICON_CLEAR);
    const fs::path file = folder / ("wayfarrow-" + std::to_string(size) + ".png");
    assets::save_png(surface.get(), file);
    console_line("[Assets] Wrote " + file.string());
  }
}

void write_previews(const fs::path& folder) {
  fs::create_directories(folder);
  for (const assets::Scene& scene : assets::travel_scenes()) {
    for (const int frame : {0, assets::LOOP_FRAMES / 2, assets::LOOP_FRAMES - 1}) {
      const auto surface = assets::to_surface(assets::scale_up(assets::paint_scene_frame(scene, frame), 4));
      assets::save_png(surface.get(), folder / (std::string(scene.key) + "_" + std::to_string(frame) + ".png"));
    }
  }
  console_line("[Assets] Wrote scene previews to " + folder.string());
}

void write_videos(const fs::path& folder) {
#ifdef WAYFARROW_ASSETS_WITH_FFMPEG
  for (const assets::Scene& scene : assets::travel_scenes()) {
    const fs::path file = folder / scene.file_name;
    const assets::VideoOutcome outcome = assets::write_scene_video(scene, file, assets::VideoFormat{});
    if (!outcome.written) {
      console_line("[Assets] Travel videos skipped: " + outcome.problem +
                   "; the game will show the map picture instead");
      return;
    }
    console_line("[Assets] Wrote " + file.string());
  }
#else
  (void)folder;
  console_line("[Assets] Travel videos skipped: built without FFmpeg; the game will show the map picture instead");
#endif
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = parse(argc, argv);
  if (!options) {
    std::fprintf(stderr,
                 "usage: asset_generator --out DIR [--font FILE] [--map-only] [--preview DIR]\n"
                 "       asset_generator --icon DIR\n");
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();
  try {
    const assets::SdlSession sdl;
    if (options->icon) {
      write_icons(*options->icon);
      return 0;
    }
    fs::create_directories(options->out);
    write_map(*options);
    if (options->preview) write_previews(*options->preview);
    if (!options->map_only) write_videos(options->out);
  } catch (const std::exception& error) {
    console_line(std::string("[Assets] Failed: ") + error.what());
    return 1;
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  console_line("[Assets] Done in " + std::to_string(took.count()) + " s");
  return 0;
}
