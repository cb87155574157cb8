#pragma once
// The loading screen, shown while the next event is still being generated: a title,
// the working line with its stepping dots, three wagons crossing, the seconds waited,
// a turning wheel and the hint that Escape takes a deck event. After its first frame only
// the parts that moved are drawn again (render_wait_screen_changes). Main thread only.

#include <string_view>
#include <vector>

#include "core/layout/geometry.hpp"
#include "core/layout/palette.hpp"
#include "shell/game_ui.hpp"

namespace wayfarrow::ui {

// The colour of the loading screen's small texts (the seconds waited on the blue upper
// half and the Escape hint on the orange lower half): black reads on both (4.88 and
// 7.37), where a light grey did not. Screens in the same style use it too.
inline constexpr Rgba LOADING_HINT_COLOUR = BLACK;

// What a wait in the loading screen's style says: the title, and the hint that names
// what Escape does. Only the loading screen shows the working line and the wagons.
struct WaitScreenText {
  std::string_view title;
  std::string_view hint;
  bool working_line_and_wagons = false;
};

// Draws the whole window for a wait of `elapsed_seconds`: the backdrop, the title panel,
// the seconds waited, the turning wheel and the hint. The loading screen and the
// outcome's waiting screen share it.
void render_wait_screen(GameUI& ui, double elapsed_seconds, const WaitScreenText& text);

// Draws the whole window for `elapsed_seconds` of waiting (0 when the wait has no start).
void render_loading_screen(GameUI& ui, double elapsed_seconds);

// Brings a wait screen drawn for `drawn_seconds` up to `elapsed_seconds` by drawing
// anew only the parts that moved: the wheel, the seconds waited and, on the loading
// screen, the working line and the wagons, each only when it shows something else.
// Returns the areas drawn (none when nothing moved); the canvas then holds exactly what
// drawing the whole screen would.
std::vector<Rect> render_wait_screen_changes(GameUI& ui, double drawn_seconds, double elapsed_seconds,
                                             const WaitScreenText& text);

// The loading screen's changes from `drawn_seconds` to `elapsed_seconds`.
std::vector<Rect> render_loading_screen_changes(GameUI& ui, double drawn_seconds, double elapsed_seconds);

}  // namespace wayfarrow::ui
