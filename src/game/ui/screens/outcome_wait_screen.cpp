/*
 * Hands the shared wait screen the outcome's title and its Escape hint; the seconds waited pass
 * straight through.
 */
#include "game/ui/screens/outcome_wait_screen.hpp"

#include "game/ui/key_hints.hpp"
#include "game/ui/screens/loading_screen.hpp"

namespace wayfarrow::ui {

void render_outcome_wait_screen(GameUI& ui, double elapsed_seconds) {
  render_wait_screen(ui, elapsed_seconds, WaitScreenText{"Writing the Outcome...", OUTCOME_WAIT_HINT});
}

}  // namespace wayfarrow::ui
