#include "shell/loop/game_entry.hpp"

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "core/base/console.hpp"
#include "shell/loop/wayfarrow_game.hpp"

namespace wayfarrow::runner {

int game_main(gateway::GeminiClientLibrary library) {
  try {
    WayfarrowGame game({}, std::nullopt, std::move(library));
    game.run();
    return 0;
  } catch (const std::exception& error) {
    // Only start-up can throw (no display, no font); say why instead of aborting.
    base::console_line(std::string("Error: ") + error.what());
    return 1;
  }
}

}  // namespace wayfarrow::runner
