// The program's entry. It seeds the environment from the .env files, prints the
// launcher's report and then runs the game until the player quits. No arguments are read.

#include "config/config_loader.hpp"
#include "main/launcher_report.hpp"

#include "game/runner/game_entry.hpp"

int main() {
  // First of all: every setting below, and in the game, is read from the environment.
  wayfarrow::config::load_configuration();
  wayfarrow::launcher::print_launcher_report();
  return wayfarrow::runner::game_main();
}
