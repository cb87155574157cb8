#pragma once
// Seeds the process environment from the .env files, so the game's settings (the Gemini
// key, the headless switch, the cloud settings the launcher reports) can live in a file
// instead of the shell. Two files are read, both optional: .env in the working directory,
// then .env in the home directory. A variable that is already set is never overwritten,
// so the environment the program started with wins over the local file, and the local
// file wins over the home file. Calling it again only fills in variables still unset.
//
// Prints nothing and never stops the program: missing, unreadable or garbled files are
// skipped quietly (the launcher's environment report tells the user when nothing is set).
//
// Threading: it writes the environment, so call it on the main thread while no other
// thread runs (the launcher does so first thing, the gateway before its first use).

#include <filesystem>

namespace wayfarrow::config {

// Reads .env from the working directory, then from the home directory ($HOME, or the
// account's home directory when HOME is unset or empty).
void load_configuration();

// The same with the two directories given; an empty path is skipped. The files read
// are `local_dir / ".env"` and then `home_dir / ".env"`.
void load_configuration(const std::filesystem::path& local_dir,
                        const std::filesystem::path& home_dir);

}  // namespace wayfarrow::config
