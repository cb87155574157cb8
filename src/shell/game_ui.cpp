#include "shell/game_ui.hpp"

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <SDL_image.h>

#include "core/base/console.hpp"
#include "core/base/data_paths.hpp"
#include "core/layout/lru_cache.hpp"
#include "core/layout/text_wrap.hpp"
#include "core/layout/window_fit.hpp"
#include "shell/frame_clock.hpp"
#include "shell/headless.hpp"
#include "shell/primitives.hpp"
#include "shell/sdl/sdl_check.hpp"
#include "shell/sdl/sdl_session.hpp"
#include "shell/travel_video.hpp"
#include "shell/typeface_files.hpp"
#include "shell/window_frame_fit.hpp"
#include "shell/window_scaler.hpp"
#include "shell/window_settings.hpp"

namespace wayfarrow::ui {

namespace {

// Wrapped texts are kept between frames: the log panel wraps the same entries every
// frame. Bounded by count and by the characters held.
constexpr std::size_t MAX_CACHED_WRAPS = 256;
constexpr std::size_t MAX_CACHED_WRAP_CHARACTERS = 1u << 20;

struct WrapKey {
  FontRole font;
  int max_width;
  int max_lines;  // below 0 for no limit
  std::string text;
  friend bool operator==(const WrapKey&, const WrapKey&) = default;
};

struct WrapKeyHash {
  std::size_t operator()(const WrapKey& key) const {
    std::size_t hash = hash_combine(std::hash<std::string>{}(key.text), std::hash<int>{}(key.max_width));
    hash = hash_combine(hash, std::hash<int>{}(key.max_lines));
    return hash_combine(hash, static_cast<std::size_t>(key.font));
  }
};

// The usable area of the display the window is on (the desktop less its panels), or
// nothing when the video driver cannot tell.
Size usable_desktop(SDL_Window* window) {
  const int display = window != nullptr ? SDL_GetWindowDisplayIndex(window) : 0;
  SDL_Rect bounds{};
  if (SDL_GetDisplayUsableBounds(std::max(display, 0), &bounds) != 0) return Size{};
  return Size{bounds.w, bounds.h};
}

// A visible window opens at the canvas's size when the desktop holds it, otherwise at
// the largest size of the same shape that fits (its frame is fitted in once the window
// manager has framed it: WindowFrameFit); a hidden one has no screen to fit and keeps
// the canvas's size. Either way it may not be made smaller than MIN_WINDOW_SIZE, or the
// start size where the desktop is smaller still.
SDL_Window* open_window(Size canvas, bool headless) {
  const Size size = headless ? canvas : start_window_size(canvas, usable_desktop(nullptr), FrameBorders{});
  const std::string caption(GameUI::CAPTION);
  SDL_Window* window = check(SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              size.w, size.h, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE),
                             "Cannot open the window");
  SDL_SetWindowMinimumSize(window, std::min(MIN_WINDOW_SIZE.w, size.w), std::min(MIN_WINDOW_SIZE.h, size.h));
  if (!headless) SDL_ShowWindow(window);
  return window;
}

// The canvas every frame is drawn on, in the window surface's pixel format when that
// has 32 bits, so that showing it is a plain copy or scale with no conversion.
// A window that is shown must have a surface to show frames on; without one the game
// would play on the console and never show a pixel, so that stops it with SDL's reason.
SDL_Surface* open_canvas(SDL_Window* window, Size size) {
  Uint32 format = SDL_PIXELFORMAT_RGB888;
  const SDL_Surface* shown = SDL_GetWindowSurface(window);
  if (shown == nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) != 0) {
    // SDL sets no error when a hint forbids the driver's only framebuffer: say so then.
    std::string reason = sdl_error_text();
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* acceleration = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    if (reason.empty()) reason = "SDL gave no reason";
    throw SdlError(std::string("The window has no surface to draw on (video driver ") +
                   (driver != nullptr ? driver : "none") + ", SDL_FRAMEBUFFER_ACCELERATION " +
                   (acceleration != nullptr ? acceleration : "unset") + "): " + reason);
  }
  if (shown != nullptr && shown->format->BytesPerPixel == 4) format = shown->format->format;
  SDL_Surface* canvas =
      check(SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, format), "Cannot create the canvas");
  SDL_SetSurfaceBlendMode(canvas, SDL_BLENDMODE_NONE);
  return canvas;
}

SDL_Renderer* open_renderer(SDL_Surface* canvas) {
  // Stretched pictures keep hard pixel edges.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  // The software renderer draws the same pixels on every machine, with or without a
  // display, so what a test reads back is what the player sees (at 1:1).
  SDL_Renderer* renderer = check(SDL_CreateSoftwareRenderer(canvas), "Cannot create the renderer");
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  return renderer;
}

PixelBlock pixels_of(SDL_Surface* surface) {
  return PixelBlock{static_cast<std::uint8_t*>(surface->pixels), surface->w, surface->h, surface->pitch};
}

}  // namespace

// Everything that lives while SDL runs, declared in the order it must start; members
// die in reverse order, so the cached textures and fonts go before the renderer, the
// renderer before the window, and the window before the session shuts SDL down.
struct GameUI::Media {
  Media(int width, int height, bool headless, const TypefaceFiles& typefaces)
      : window(open_window(Size{width, height}, headless)),
        canvas(open_canvas(window.get(), Size{width, height})),
        renderer(open_renderer(canvas.get())),
        fonts(typefaces.main, typefaces.fallback),
        text(renderer.get(), &fonts, Size{width, height}),
        wraps(MAX_CACHED_WRAPS, MAX_CACHED_WRAP_CHARACTERS),
        clock(FRAMES_PER_SECOND),
        travel_video(renderer.get()) {
    // Last, so that the window manager frames the window while the fonts load.
    if (!headless) {
      frame_fit.emplace(window.get(), Size{width, height});
      frame_fit->wait_for_frame();
    }
  }

  SdlSession session;
  SdlPtr<SDL_Window> window;
  // Every frame is drawn here at the game's own size, then shown scaled in the window.
  SdlPtr<SDL_Surface> canvas;
  SdlPtr<SDL_Renderer> renderer;
  FontSet fonts;
  TextRenderer text;
  LruCache<WrapKey, std::vector<std::string>, WrapKeyHash> wraps;
  FrameClock clock;
  // Last: the trail tables and the video probe come after the fonts and the clock, and
  // its textures go before the renderer.
  TravelVideo travel_video;
  WindowScaler scaler;
  // The window size of the last frame shown whole; a part alone is shown only while the
  // window keeps that size, since a new window surface holds nothing yet.
  std::optional<Size> shown_whole_at;
  // The window's size before it went fullscreen, unless it was maximised.
  std::optional<Size> windowed_size;
  bool was_maximised = false;
  // Fits the window and its frame into the desktop once the frame is known.
  std::optional<WindowFrameFit> frame_fit;
  // The player's settings file, kept in step with the window; none when headless.
  std::optional<config::SettingsKeeper> settings;
};

GameUI::GameUI(int width, int height)
    : width_(width), height_(height), headless_(headless_from_environment()) {
  // The typefaces first: a missing one stops the game with its name, before a window
  // opens.
  const TypefaceFiles typefaces = find_typefaces(base::data_folder(), data_folder_installed());
  for (const std::string& warning : typefaces.warnings) base::console_line(warning);
  // SDL reads its driver variables when it starts, so they are settled first.
  if (headless_) use_dummy_drivers_unless_set();
  media_ = std::make_unique<Media>(width, height, headless_, typefaces);
  for (const FontRole role : ALL_FONT_ROLES) {
    line_heights_[static_cast<std::size_t>(role)] = media_->fonts.get(role).line_height();
  }
  // Keys arrive as key presses; typed-text events would only crowd the queue.
  SDL_StopTextInput();
  // A visible window comes back as the player left it; a headless one reads and writes
  // nothing.
  if (!headless_) {
    const Size fitted = window_size();
    media_->settings = restore_window_settings(media_->window.get());
    if (media_->settings) {
      const auto saved = media_->settings->settings();
      // A size or state the player left the window in wins over the start-up fit, which
      // a slow window manager would otherwise apply later.
      if (window_size() != fitted || saved.maximised || saved.fullscreen) media_->frame_fit.reset();
      if (saved.fullscreen) toggle_fullscreen();
    }
  }
  // The trail view's tables and its video state were set up last in Media (the video
  // probe prints the UI's video lines).
}

GameUI::~GameUI() = default;

bool GameUI::is_open() const { return media_ != nullptr; }

runner::SoundLevel GameUI::saved_sound_level() const {
  if (!media_ || !media_->settings) return runner::SoundLevel{};
  const config::PlayerSettings& saved = media_->settings->settings();
  return runner::SoundLevel{saved.sound_muted, saved.sound_volume};
}

void GameUI::set_sound_level(runner::SoundLevel level) {
  sound_level_ = level;
  if (!media_ || !media_->settings) return;
  config::PlayerSettings settings = media_->settings->settings();
  settings.sound_muted = level.muted;
  settings.sound_volume = level.volume;
  media_->settings->offer(settings);
}

InputPoll GameUI::handle_events() {
  if (!media_) return InputPoll{};
  // A window manager slower than the wait at start frames the window now.
  const bool fitted = media_->frame_fit && media_->frame_fit->check();
  InputPoll poll = poll_input();
  poll.window_changed = poll.window_changed || fitted;
  if (poll.toggle_fullscreen) {
    toggle_fullscreen();
    // The window changes size: the next frame is shown whole, bars and all.
    poll.window_changed = true;
  }
  if (media_->settings) media_->settings->offer(observe_window(media_->window.get(), media_->settings->settings()));
  return poll;
}

int GameUI::line_height(FontRole font) const { return line_heights_[static_cast<std::size_t>(font)]; }

int GameUI::text_width(FontRole font, std::string_view text) const {
  if (!media_) return 0;
  return media_->fonts.get(font).text_width(text);
}

SDL_Renderer* GameUI::renderer() const { return media_ ? media_->renderer.get() : nullptr; }

SDL_Window* GameUI::window() const { return media_ ? media_->window.get() : nullptr; }

PixelBlock GameUI::canvas_pixels(Rect area) {
  if (!media_) return PixelBlock{};
  // Drawing calls still queued in the renderer reach the canvas first.
  SDL_RenderFlush(media_->renderer.get());
  SDL_Surface* canvas = media_->canvas.get();
  const int x0 = std::max(area.x, 0);
  const int y0 = std::max(area.y, 0);
  const int x1 = std::min(area.x + area.w, canvas->w);
  const int y1 = std::min(area.y + area.h, canvas->h);
  if (x0 >= x1 || y0 >= y1 || canvas->format->BytesPerPixel != 4) return PixelBlock{};
  auto* first = static_cast<std::uint8_t*>(canvas->pixels) + static_cast<std::ptrdiff_t>(y0) * canvas->pitch +
                static_cast<std::ptrdiff_t>(x0) * 4;
  return PixelBlock{first, x1 - x0, y1 - y0, canvas->pitch};
}

Uint32 GameUI::canvas_format() const { return media_ ? media_->canvas->format->format : Uint32{SDL_PIXELFORMAT_UNKNOWN}; }

TravelVideo* GameUI::travel_video() const { return media_ ? &media_->travel_video : nullptr; }

const std::vector<std::string>& GameUI::wrapped_lines(std::string_view text, FontRole font, int max_width,
                                                      int max_lines) const {
  WrapKey key{font, max_width, max_lines < 0 ? -1 : max_lines, std::string(text)};
  if (const std::vector<std::string>* lines = media_->wraps.find(key)) return *lines;
  const Font& measured = media_->fonts.get(font);
  const TextWidth width_of = [&measured](std::string_view piece) { return measured.text_width(piece); };
  std::vector<std::string> wrapped =
      max_lines < 0 ? wrap_text(text, max_width, width_of) : fit_text(text, max_width, max_lines, width_of);
  std::size_t characters = 1;
  for (const std::string& line : wrapped) characters += line.size() + 1;
  return media_->wraps.insert(std::move(key), std::move(wrapped), characters);
}

int GameUI::draw_lines(const std::vector<std::string>& lines, FontRole font, Rgba colour, int x, int y,
                       TextAnchor anchor) {
  const int step = line_height(font);
  long long line_y = y;
  for (const std::string& line : lines) {
    media_->text.draw_line(font, line, colour, Point{x, static_cast<int>(line_y)}, anchor);
    line_y = std::min<long long>(line_y + step, std::numeric_limits<int>::max());
  }
  const long long used = static_cast<long long>(lines.size()) * step;
  return static_cast<int>(std::min<long long>(used, std::numeric_limits<int>::max()));
}

int GameUI::draw_text(std::string_view text, FontRole font, Rgba colour, int x, int y,
                      TextAnchor anchor, int max_width) {
  if (!media_) return 0;
  if (max_width == 0) {
    media_->text.draw_line(font, text, colour, Point{x, y}, anchor);
    return line_height(font);
  }
  return draw_lines(wrapped_lines(text, font, max_width, -1), font, colour, x, y, anchor);
}

int GameUI::draw_text_fitted(std::string_view text, FontRole font, Rgba colour, int x, int y,
                             TextAnchor anchor, int max_width, int max_lines) {
  if (!media_) return 0;
  return draw_lines(wrapped_lines(text, font, max_width, std::max(max_lines, 0)), font, colour, x, y, anchor);
}

int GameUI::text_height(std::string_view text, FontRole font, int max_width) const {
  if (!media_ || max_width == 0) return line_height(font);
  const long long used = static_cast<long long>(wrapped_lines(text, font, max_width, -1).size()) * line_height(font);
  return static_cast<int>(std::min<long long>(used, std::numeric_limits<int>::max()));
}

void GameUI::draw_panel(int x, int y, int width, int height, Rgba colour, Rgba border_colour,
                        bool thick) {
  SDL_Renderer* target = renderer();
  if (target == nullptr) return;
  const int border = thick ? 6 : 4;
  fill_rect(target, colour, Rect{x, y, width, height});
  draw_rect_outline(target, border_colour, Rect{x, y, width, height}, border);
  const Rgba highlight = lighten(colour, 30);
  const Point corner{x + border, y + border};
  draw_line(target, highlight, corner, Point{x + width - border, y + border}, 2);
  draw_line(target, highlight, corner, Point{x + border, y + height - border}, 2);
}

bool GameUI::update() {
  if (!media_) return false;
  const bool shown = show_frame();
  media_->clock.tick();
  return shown;
}

bool GameUI::update_area(Rect area) {
  if (!media_) return false;
  const bool shown = show_area(area);
  media_->clock.tick();
  return shown;
}

bool GameUI::update_areas(std::span<const Rect> areas) {
  if (!media_) return false;
  const bool shown = show_areas(areas);
  media_->clock.tick();
  return shown;
}

bool GameUI::show_frame() { return present(std::nullopt); }

bool GameUI::show_area(Rect area) { return present(std::span<const Rect>(&area, 1)); }

bool GameUI::show_areas(std::span<const Rect> areas) {
  // Nothing changed: nothing to show, and nothing left behind.
  return areas.empty() || present(areas);
}

bool GameUI::present(std::optional<std::span<const Rect>> changed) {
  if (!media_) return false;
  Media& m = *media_;
  // The renderer may still hold drawing calls; the canvas must be complete first.
  SDL_RenderFlush(m.renderer.get());
  // Fetched every time: after a resize SDL makes a new one.
  SDL_Surface* shown = SDL_GetWindowSurface(m.window.get());
  if (shown == nullptr) return false;
  const Size canvas_size{width_, height_};
  const Size window_size{shown->w, shown->h};
  const CanvasFit fit = fit_canvas(canvas_size, window_size);
  if (changed && m.shown_whole_at != window_size) changed.reset();

  SDL_Surface* canvas = m.canvas.get();
  if (canvas->format->format != shown->format->format || shown->format->BytesPerPixel != 4) {
    // Another pixel format than the one the canvas was made in: SDL converts, at a
    // whole-frame cost, without smoothing.
    changed.reset();
    SDL_Rect image{fit.image.x, fit.image.y, fit.image.w, fit.image.h};
    SDL_BlitScaled(canvas, nullptr, shown, &image);
  } else {
    // Each changed area is scaled and shown on its own: window pixels that two of them
    // share come out the same from either.
    std::vector<SDL_Rect> targets;
    for (const Rect& area : changed ? *changed : std::span<const Rect>(&fit.image, 1)) {
      const Rect target = changed ? canvas_area_in_window(fit, canvas_size, area) : area;
      if (target.w > 0 && target.h > 0) targets.push_back(SDL_Rect{target.x, target.y, target.w, target.h});
    }
    if (SDL_MUSTLOCK(shown)) SDL_LockSurface(shown);
    for (const SDL_Rect& target : targets) {
      m.scaler.scale(pixels_of(canvas), pixels_of(shown), fit, Rect{target.x, target.y, target.w, target.h});
    }
    if (SDL_MUSTLOCK(shown)) SDL_UnlockSurface(shown);
    if (changed) {
      if (!targets.empty() &&
          SDL_UpdateWindowSurfaceRects(m.window.get(), targets.data(), static_cast<int>(targets.size())) != 0) {
        return false;
      }
      ++frames_presented_;
      return true;
    }
  }
  // A whole frame paints the bars too: the window may be new, resized or exposed.
  const Uint32 black = SDL_MapRGB(shown->format, 0, 0, 0);
  for (int i = 0; i < fit.bar_count; ++i) {
    const Rect& bar = fit.bars[static_cast<std::size_t>(i)];
    const SDL_Rect rect{bar.x, bar.y, bar.w, bar.h};
    SDL_FillRect(shown, &rect, black);
  }
  if (SDL_UpdateWindowSurface(m.window.get()) != 0) return false;
  m.shown_whole_at = window_size;
  ++frames_presented_;
  return true;
}

bool GameUI::fullscreen() const {
  return media_ && (SDL_GetWindowFlags(media_->window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                       SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void GameUI::toggle_fullscreen() {
  if (!media_) return;
  SDL_Window* window = media_->window.get();
  if (!fullscreen()) {
    const Uint32 flags = SDL_GetWindowFlags(window);
    media_->was_maximised = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    media_->windowed_size = media_->was_maximised ? std::nullopt : std::optional(window_size());
    // Desktop fullscreen: the window covers the screen at the desktop's own mode.
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  SDL_SetWindowFullscreen(window, 0);
  // A window manager gives the window its old size back by itself; without one (a bare
  // X server) the window would keep covering the screen.
  if (media_->windowed_size) SDL_SetWindowSize(window, media_->windowed_size->w, media_->windowed_size->h);
  // A window manager that forgot the maximised state on the way (openbox does) is told
  // it again.
  if (media_->was_maximised) SDL_MaximizeWindow(window);
}

Size GameUI::window_size() const {
  if (!media_) return Size{};
  Size size;
  SDL_GetWindowSize(media_->window.get(), &size.w, &size.h);
  return size;
}

void GameUI::wait_for_next_frame(std::chrono::milliseconds still) {
  if (!media_) return;
  const auto left = std::max<std::chrono::steady_clock::duration>(media_->clock.time_left(), still);
  if (left > std::chrono::steady_clock::duration::zero()) {
    // Whole milliseconds, rounded up, so the wait never ends just before the tick.
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<long long>(milliseconds, 1000)));
  }
  // Input cuts the wait short and is taken in the next pass; otherwise the tick is due.
  if (media_->clock.time_left() == std::chrono::steady_clock::duration::zero()) media_->clock.tick();
}

void GameUI::quit() {
  if (media_ && media_->settings) {
    media_->settings->offer(observe_window(media_->window.get(), media_->settings->settings()));
    media_->settings->flush();
  }
  media_.reset();
}

FrameImage GameUI::capture_frame() const {
  FrameImage image;
  if (!media_) return image;
  int w = 0;
  int h = 0;
  if (SDL_GetRendererOutputSize(media_->renderer.get(), &w, &h) != 0 || w <= 0 || h <= 0) return image;
  image.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  // RGBA32 is R, G, B, A byte by byte on every machine, the layout of Rgba.
  static_assert(sizeof(Rgba) == 4);
  if (SDL_RenderReadPixels(media_->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                           w * 4) != 0) {
    image.pixels.clear();
    return image;
  }
  image.width = w;
  image.height = h;
  return image;
}

Rgba GameUI::read_pixel(int x, int y) const {
  if (!media_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Rgba{0, 0, 0, 0};
  Rgba pixel{0, 0, 0, 0};
  const SDL_Rect one{x, y, 1, 1};
  if (SDL_RenderReadPixels(media_->renderer.get(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4) != 0) {
    return Rgba{0, 0, 0, 0};
  }
  return pixel;
}

bool GameUI::save_png(const std::filesystem::path& file) const {
  FrameImage image = capture_frame();
  if (image.pixels.empty()) return false;
  const SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      image.pixels.data(), image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return false;
  return IMG_SavePNG(surface.get(), file.string().c_str()) == 0;
}

}  // namespace wayfarrow::ui
