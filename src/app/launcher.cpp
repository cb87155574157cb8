// The program's entry. It seeds the environment from the .env files, prints the
// launcher's report and then runs the game until the player quits. No arguments are read.

#include "app/launcher_report.hpp"
#include "core/config/config_loader.hpp"
#include "net/gemini_rest_client.hpp"
#include "shell/loop/game_entry.hpp"

int main() {
  // First of all: every setting below, and in the game, is read from the environment.
  wayfarrow::config::load_configuration();
  wayfarrow::launcher::print_launcher_report();
  return wayfarrow::runner::game_main(wayfarrow::gateway::curl_client_library());
}
