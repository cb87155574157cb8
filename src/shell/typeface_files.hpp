#pragma once
// Finding the game's two typefaces before the window opens, so that a missing one is
// reported by name instead of as a failure deep inside the text library. FreeSans Bold
// (freesansbold.ttf) is needed; Symbola (symbola.ttf), which draws the emoji and
// symbols, is not: without it those characters are left out of the texts.
//
// Installed, the data folder holds links into the system's font packages; when a
// package is removed (or the install was moved) a link dangles, and the error names the
// file, where it was looked for, where the link points, and the package to install. Run
// from its build tree, the program finds the files the build copied beside it, and
// when one of those is gone, falls back to the file the build copied it from.
// Pure file-system work, no SDL; main thread only.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace wayfarrow::ui {

// One typeface the game looks for.
struct TypefaceSource {
  std::string_view file;       // its name in the data folder ("freesansbold.ttf")
  std::string_view package;    // the system package that provides it
  bool required = true;        // false: the game runs without it
  std::filesystem::path built_from;  // where the build took it from; empty when unknown
};

// The two typefaces, with where this build took each from.
std::vector<TypefaceSource> game_typefaces();

struct TypefaceFiles {
  std::filesystem::path main;      // freesansbold.ttf, always found
  std::filesystem::path fallback;  // symbola.ttf, or empty when it is missing
  // One line per optional typeface that is missing, for the console.
  std::vector<std::string> warnings;
};

// Thrown when a required typeface is missing; what() says which file, where it was
// looked for and what to do about it.
class TypefaceMissing : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whether the running program's data folder is the installed share/wayfarrow rather
// than the folder of a program run from its build tree.
bool data_folder_installed();

// Looks up `sources` (the first is the main face, the second the fallback face) in
// `data_folder`. `installed` says the folder is the installed share/wayfarrow; a build
// tree's folder may fall back to each file's `built_from`. Throws TypefaceMissing when
// the main face is nowhere to be found.
TypefaceFiles find_typefaces(const std::filesystem::path& data_folder, bool installed,
                             const std::vector<TypefaceSource>& sources = game_typefaces());

}  // namespace wayfarrow::ui
