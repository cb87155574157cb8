#pragma once
// Where the game's data files (typefaces, travel videos, the map picture) are read from.
// They are found relative to the program itself, never relative to the working
// directory, so the game starts the same from a terminal anywhere, from a desktop
// launcher (whose working directory is the home folder) or from the build tree:
//   - installed (prefix/bin/wayfarrow): prefix/share/wayfarrow/
//   - in the build tree (build/bin/wayfarrow): build/bin/, beside the program.
// The paths returned are absolute, so console lines that name a file point at it.
// Safe from any thread: the folder is worked out once and never changes.

#include <filesystem>
#include <string_view>

namespace wayfarrow::base {

// The data folder's place below the install prefix.
inline constexpr std::string_view INSTALLED_DATA_FOLDER = "share/wayfarrow";

// The data folder for a program that lives in `program_folder`: the installed
// `../share/wayfarrow` when that folder exists, otherwise the program's own folder.
std::filesystem::path data_folder_for(const std::filesystem::path& program_folder);

// The folder holding the running program (from /proc/self/exe); empty if it cannot be
// read.
std::filesystem::path program_folder();

// The running program's data folder, worked out on the first call. Should the
// program's own place be unreadable, it is the working directory made absolute.
const std::filesystem::path& data_folder();

// A data file's absolute path: `relative` (e.g. "assets/oregon_trail_map.png") inside
// the running program's data folder.
std::filesystem::path data_path(std::string_view relative);

}  // namespace wayfarrow::base
