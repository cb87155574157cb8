/*
 * Gives the outcome wait its own title and Escape hint, and hands both the full draw and the
 * change-only draw to the shared wait screen.
 */
#include "shell/screens/outcome_wait_screen.hpp"

#include "shell/key_hints.hpp"
#include "shell/screens/loading_screen.hpp"

namespace wayfarrow::ui {

namespace {

// The flag is left false, so this screen shows no working line and no wagons.
constexpr WaitScreenText OUTCOME_WAIT_TEXT{"Writing the Outcome...", OUTCOME_WAIT_HINT};

}  // namespace

void render_outcome_wait_screen(GameUI& ui, double elapsed_seconds) {
  render_wait_screen(ui, elapsed_seconds, OUTCOME_WAIT_TEXT);
}

std::vector<Rect> render_outcome_wait_screen_changes(GameUI& ui, double drawn_seconds, double elapsed_seconds) {
  return render_wait_screen_changes(ui, drawn_seconds, elapsed_seconds, OUTCOME_WAIT_TEXT);
}

}  // namespace wayfarrow::ui
