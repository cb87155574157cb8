#include "game/ui/game_ui.hpp"

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include <SDL_image.h>

#include "base/data_paths.hpp"
#include "game/ui/frame_clock.hpp"
#include "game/ui/headless.hpp"
#include "game/ui/layout/lru_cache.hpp"
#include "game/ui/layout/text_wrap.hpp"
#include "game/ui/primitives.hpp"
#include "game/ui/sdl/sdl_check.hpp"
#include "game/ui/sdl/sdl_session.hpp"
#include "game/ui/travel_video.hpp"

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

SDL_Window* open_window(int width, int height, bool headless) {
  const Uint32 visibility = headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  const std::string caption(GameUI::CAPTION);
  return check(SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                width, height, visibility),
               "Cannot open the window");
}

SDL_Renderer* open_renderer(SDL_Window* window) {
  // Stretched pictures keep hard pixel edges.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  // The software renderer draws the same pixels on every machine, with or without a
  // display, so what a test reads back is what the player sees.
  SDL_Renderer* renderer =
      check(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE), "Cannot create the renderer");
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  return renderer;
}

std::filesystem::path fallback_font_path() {
  const std::filesystem::path path = base::data_path(FALLBACK_FONT_FILE);
  std::error_code error;
  return std::filesystem::exists(path, error) ? path : std::filesystem::path();
}

}  // namespace

// Everything that lives while SDL runs, declared in the order it must start; members
// die in reverse order, so the cached textures and fonts go before the renderer, the
// renderer before the window, and the window before the session shuts SDL down.
struct GameUI::Media {
  Media(int width, int height, bool headless)
      : window(open_window(width, height, headless)),
        renderer(open_renderer(window.get())),
        fonts(base::data_path(MAIN_FONT_FILE), fallback_font_path()),
        text(renderer.get(), &fonts, Size{width, height}),
        wraps(MAX_CACHED_WRAPS, MAX_CACHED_WRAP_CHARACTERS),
        clock(FRAMES_PER_SECOND),
        travel_video(renderer.get()) {}

  SdlSession session;
  SdlPtr<SDL_Window> window;
  SdlPtr<SDL_Renderer> renderer;
  FontSet fonts;
  TextRenderer text;
  LruCache<WrapKey, std::vector<std::string>, WrapKeyHash> wraps;
  FrameClock clock;
  // Last: the trail tables and the video probe come after the fonts and the clock, and
  // its textures go before the renderer.
  TravelVideo travel_video;
};

GameUI::GameUI(int width, int height)
    : width_(width), height_(height), headless_(headless_from_environment()) {
  // SDL reads its driver variables when it starts, so they are settled first.
  if (headless_) use_dummy_drivers_unless_set();
  media_ = std::make_unique<Media>(width, height, headless_);
  for (const FontRole role : ALL_FONT_ROLES) {
    line_heights_[static_cast<std::size_t>(role)] = media_->fonts.get(role).line_height();
  }
  // Keys arrive as key presses; typed-text events would only crowd the queue.
  SDL_StopTextInput();
  // The trail view's tables and its video state were set up last in Media (the video
  // probe prints the UI's video lines).
}

GameUI::~GameUI() = default;

bool GameUI::is_open() const { return media_ != nullptr; }

InputPoll GameUI::handle_events() {
  if (!media_) return InputPoll{};
  return poll_input();
}

int GameUI::line_height(FontRole font) const { return line_heights_[static_cast<std::size_t>(font)]; }

int GameUI::text_width(FontRole font, std::string_view text) const {
  if (!media_) return 0;
  return media_->fonts.get(font).text_width(text);
}

SDL_Renderer* GameUI::renderer() const { return media_ ? media_->renderer.get() : nullptr; }

SDL_Window* GameUI::window() const { return media_ ? media_->window.get() : nullptr; }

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

void GameUI::update() {
  if (!media_) return;
  SDL_RenderPresent(media_->renderer.get());
  ++frames_presented_;
  media_->clock.tick();
}

void GameUI::update_area(Rect area) {
  if (!media_) return;
  // The software renderer draws straight into the window's surface; once its queue is
  // flushed, the changed part alone is copied to the screen.
  SDL_RenderFlush(media_->renderer.get());
  const SDL_Rect changed{area.x, area.y, area.w, area.h};
  SDL_UpdateWindowSurfaceRects(media_->window.get(), &changed, 1);
  ++frames_presented_;
  media_->clock.tick();
}

void GameUI::wait_for_next_frame() {
  if (!media_) return;
  const auto left = media_->clock.time_left();
  if (left > std::chrono::steady_clock::duration::zero()) {
    // Whole milliseconds, rounded up, so the wait never ends just before the tick.
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<long long>(milliseconds, 1000)));
  }
  // Input cuts the wait short and is taken in the next pass; otherwise the tick is due.
  if (media_->clock.time_left() == std::chrono::steady_clock::duration::zero()) media_->clock.tick();
}

void GameUI::quit() { media_.reset(); }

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
