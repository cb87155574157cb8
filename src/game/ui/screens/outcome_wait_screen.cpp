#include "game/ui/screens/outcome_wait_screen.hpp"

#include "game/ui/screens/loading_screen.hpp"

namespace wayfarrow::ui {

void render_outcome_wait_screen(GameUI& ui, double elapsed_seconds) {
  render_wait_screen(ui, elapsed_seconds, WaitScreenText{"Writing the Outcome...", "[ESC] Use Built-in Outcome"});
}

}  // namespace wayfarrow::ui
