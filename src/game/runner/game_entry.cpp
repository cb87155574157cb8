#include "game/runner/game_entry.hpp"

#include <exception>
#include <string>

#include "base/console.hpp"
#include "game/runner/wayfarrow_game.hpp"

namespace wayfarrow::runner {

int game_main() {
  try {
    WayfarrowGame game;
    game.run();
    return 0;
  } catch (const std::exception& error) {
    // Only start-up can throw (no display, no font); say why instead of aborting.
    base::console_line(std::string("Error: ") + error.what());
    return 1;
  }
}

}  // namespace wayfarrow::runner
