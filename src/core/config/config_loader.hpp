#pragma once
// Seeds the process environment from the .env files, so the game's settings (the Gemini
// key, the headless switch, the cloud settings the launcher reports) can live in a file
// instead of the shell. Two files are read, both optional: .env in the working directory,
// then .env in the home directory. A variable that is already set is never overwritten,
// so the environment the program started with wins over the local file, and the local
// file wins over the home file. Calling it again only fills in variables still unset.
//
// The working directory's file sets only the game's own settings (local_settings.hpp);
// the names it may not set are reported back. When the working directory is the home
// directory (a desktop launcher starts games there), its .env is the home file and sets
// anything. The program's load then prints its warnings, once per run: the names the
// local file may not set, and a refused GEMINI_BASE_URL or GEMINI_MODEL
// (gemini_settings.hpp). Since the launcher loads first, they come before its banner.
//
// Never stops the program: missing, unreadable or garbled files are skipped quietly (the
// launcher's environment report tells the user when nothing is set).
//
// Threading: it writes the environment, so call it on the main thread while no other
// thread runs (the launcher does so first thing, the gateway before its first use).

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

namespace wayfarrow::config {

// What one load left out.
struct LoadReport {
  // The names the working directory's .env tried to set and may not, in file order,
  // each once (whether or not the environment held them already).
  std::vector<std::string> refused_names;
  // The names it may set but not to the value it gave (SDL_AUDIODRIVER), each once.
  std::vector<std::string> refused_values;
};

// Reads .env from the working directory, then from the home directory ($HOME, or the
// account's home directory when HOME is unset or empty). The first call in the process
// that has something to warn about prints its warnings; later calls print nothing, so
// the launcher's load prints them before its banner and the gateway's load stays quiet.
void load_configuration();

// The same with the two directories given; an empty path is skipped. The files read
// are `local_dir / ".env"` (game settings only) and then `home_dir / ".env"`; when both
// name the same directory, its file is read once, as the home file. Prints nothing.
LoadReport load_configuration(const std::filesystem::path& local_dir,
                              const std::filesystem::path& home_dir);

// The warning lines of a load, in this order: the refused names of the working
// directory's file, a refused GEMINI_BASE_URL, a refused GEMINI_MODEL (both as the
// environment holds them now). Empty when all is well.
std::vector<std::string> configuration_warnings(const LoadReport& report);

// Prints configuration_warnings(report) unless there are none or `already_printed` is
// set, and then sets it.
void print_warnings_once(const LoadReport& report, std::atomic<bool>& already_printed);

}  // namespace wayfarrow::config
