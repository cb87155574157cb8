#pragma once
// GameUI is the game's one presentation object: it owns the window, the canvas, the
// renderer and the five fonts, polls the input once per frame, offers draw_text and draw_panel, gives
// screen code the renderer for the primitives (primitives.hpp) and paces frames at 60
// per second. The controller creates one GameUI at start and keeps it for the whole run
// (a restart keeps it too); the controller, not the UI, owns the event log and the
// running flag and applies what handle_events reports.
//
// Every frame is drawn on a canvas of the game's own size (1600 x 1000), so all layout
// is in canvas pixels; update() shows the canvas in the window scaled to fit, keeping
// its shape, centred between black bars (window_fit.hpp). The window opens at the
// canvas's size when the desktop holds it, else smaller in the same shape; the player
// may resize it, maximise it, or toggle desktop fullscreen with F11 or Alt+Return.
//
// Headless mode (UI_HEADLESS, else CI, equal to "1") hides the window, keeps it at the
// canvas's size and points SDL at its dummy drivers, so tests and CI run without a
// display.
//
// Main thread only, and one GameUI at a time: SDL itself is process-wide, and each
// GameUI starts it and shuts it down. Construction throws SdlError when SDL, the
// window, the renderer or the typeface cannot start. After quit() the window is gone
// and every drawing call is a no-op; destroying the GameUI afterwards is safe.

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "core/layout/geometry.hpp"
#include "core/layout/palette.hpp"
#include "core/layout/pixel_block.hpp"
#include "core/runner/sound_level.hpp"
#include "shell/fonts.hpp"
#include "shell/frame_image.hpp"
#include "shell/input.hpp"
#include "shell/text_renderer.hpp"

namespace wayfarrow::ui {

class TravelVideo;

class GameUI {
 public:
  static constexpr int DEFAULT_WIDTH = 1600;
  static constexpr int DEFAULT_HEIGHT = 1000;
  static constexpr int FRAMES_PER_SECOND = 60;
  static constexpr std::string_view CAPTION = "WAYFARROW - The Oregon Trail Journey";

  explicit GameUI(int width = DEFAULT_WIDTH, int height = DEFAULT_HEIGHT);
  ~GameUI();
  GameUI(const GameUI&) = delete;
  GameUI& operator=(const GameUI&) = delete;
  GameUI(GameUI&&) = delete;
  GameUI& operator=(GameUI&&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  bool headless() const { return headless_; }
  // False once quit() has shut the window.
  bool is_open() const;

  // Takes this frame's pending input; see InputPoll for what the caller applies. A
  // fullscreen toggle (F11, Alt+Return) is applied here and reported as a window change.
  InputPoll handle_events();

  // The key whose hint the pointer is over: the screens draw that hint in its hover
  // shade (key_hints.hpp). None by default.
  void set_hovered_hint(std::optional<runner::Key> key) { hovered_hint_ = key; }
  // The miles of the graves of earlier companies, crossed on the travel timeline.
  void set_trail_graves(std::vector<std::int64_t> miles) { trail_graves_ = std::move(miles); }
  const std::vector<std::int64_t>& trail_graves() const { return trail_graves_; }
  std::optional<runner::Key> hovered_hint() const { return hovered_hint_; }

  // The sound level as the player left it (the settings file's; the defaults when
  // headless or without a file).
  runner::SoundLevel saved_sound_level() const;
  // The sound level now: the Controls panel shows whether it is muted, and the settings
  // file keeps it.
  void set_sound_level(runner::SoundLevel level);
  bool sound_muted() const { return sound_level_.muted; }
  const runner::SoundLevel& sound_level() const { return sound_level_; }

  // Whether the window covers the screen (desktop fullscreen).
  bool fullscreen() const;
  // Into desktop fullscreen, or back to the window as it was.
  void toggle_fullscreen();
  // The window's size in pixels now; the canvas stays width() x height().
  Size window_size() const;

  // Draws `text` anchored at (x, y) and returns the height used in pixels. With a
  // max_width other than 0 the text is wrapped (wrap_text) and line i is anchored at
  // (x, y + i * line height); the result is the line count times the line height.
  // Without wrapping the whole text is one line and the result one line height.
  int draw_text(std::string_view text, FontRole font, Rgba colour, int x, int y,
                TextAnchor anchor = TextAnchor::TOP_LEFT, int max_width = 0);

  // draw_text wrapped to `max_width` and kept to a box of at most `max_lines` lines
  // (fit_text): a text that fits is drawn exactly as draw_text draws it; one that needs
  // more lines ends with "…" on the last line, and a word wider than the box is cut
  // with "…". Nothing reaches past max_width; a box of no lines draws nothing. Returns
  // the height used.
  int draw_text_fitted(std::string_view text, FontRole font, Rgba colour, int x, int y, TextAnchor anchor,
                       int max_width, int max_lines);

  // The height that draw_text would use for `text` with this max_width, without
  // drawing. Stays valid after quit() (one line per text then).
  int text_height(std::string_view text, FontRole font, int max_width = 0) const;

  // A framed panel: `colour` fill, a `border_colour` border inside the rectangle (6
  // pixels when thick, else 4), and 2-pixel highlight lines in the fill lightened by 30
  // along the inside of the top and left borders.
  void draw_panel(int x, int y, int width, int height, Rgba colour, Rgba border_colour,
                  bool thick = false);

  // The line height of a font (ascent plus descent). Stays valid after quit().
  int line_height(FontRole font) const;
  // The width of one line of text in a font, as draw_text would draw it; 0 after quit().
  int text_width(FontRole font, std::string_view text) const;

  // The renderer for the primitives, drawing on the canvas; null after quit().
  SDL_Renderer* renderer() const;
  // The window (for its caption and flags); null after quit().
  SDL_Window* window() const;
  // The canvas's pixels in `area` (clipped to the canvas), for writing into straight,
  // after every drawing call made so far has reached them; empty without a window.
  PixelBlock canvas_pixels(Rect area);
  // The canvas's pixel format (SDL_PIXELFORMAT_UNKNOWN after quit()).
  Uint32 canvas_format() const;

  // The travel view's video state (trail stretch, playback, open video, map picture),
  // probed when the window opens and kept for the whole run; null after quit().
  TravelVideo* travel_video() const;

  // Shows the finished frame, scaled to the window with its bars, then waits for the
  // 60-frames-per-second tick. False when the frame could not be shown (the window had
  // no surface this time): the window still shows an older frame.
  bool update();
  // The same for a frame that changed only inside `area` (canvas pixels): only the
  // window pixels showing that part are shown anew. After the window changed size the
  // whole frame is shown instead. False when nothing could be shown.
  bool update_area(Rect area);
  // The same for a frame that changed only inside `areas`; nothing is shown for none
  // (which counts as shown: the window already holds that picture).
  bool update_areas(std::span<const Rect> areas);
  // update(), update_area() and update_areas() without the wait for the tick (the frame
  // benchmark).
  bool show_frame();
  bool show_area(Rect area);
  bool show_areas(std::span<const Rect> areas);
  // For a frame that would show nothing new: draws and shows nothing, and waits until
  // input arrives or the next tick is due, whichever comes first. A screen that only
  // input changes may wait longer for it, up to `still`: it wakes less often.
  void wait_for_next_frame(std::chrono::milliseconds still = std::chrono::milliseconds::zero());
  // How many frames update() and update_area() have shown so far (a frame that could not
  // be shown does not count).
  long long frames_presented() const { return frames_presented_; }

  // Shuts the window and the media libraries. Nothing is drawn afterwards.
  void quit();

  // The frame drawn so far, read back before update() shows it (tests, screenshots).
  // Empty after quit().
  FrameImage capture_frame() const;
  // One pixel of the frame drawn so far; transparent black outside the window.
  Rgba read_pixel(int x, int y) const;
  // Saves the frame drawn so far as a PNG file; false when it cannot.
  bool save_png(const std::filesystem::path& file) const;

 private:
  struct Media;

  // The lines of `text` wrapped to max_width (fit_text when max_lines is 0 or more,
  // else wrap_text), kept in a bounded cache: most texts are the same every frame.
  const std::vector<std::string>& wrapped_lines(std::string_view text, FontRole font, int max_width,
                                                int max_lines) const;
  // Copies the canvas to the window (all of it, or the window pixels showing the
  // `changed` areas) and shows it; false when the window has no surface to show it on.
  bool present(std::optional<std::span<const Rect>> changed);
  // Draws the lines from (x, y) on, one line height apart; returns the height used.
  int draw_lines(const std::vector<std::string>& lines, FontRole font, Rgba colour, int x, int y,
                 TextAnchor anchor);

  int width_;
  int height_;
  bool headless_;
  std::array<int, ALL_FONT_ROLES.size()> line_heights_{};
  long long frames_presented_ = 0;
  std::optional<runner::Key> hovered_hint_;
  std::vector<std::int64_t> trail_graves_;
  runner::SoundLevel sound_level_;
  std::unique_ptr<Media> media_;  // null after quit()
};

}  // namespace wayfarrow::ui
