/*
 * Finds the two typeface files on disk before any text is drawn. find_typefaces treats the first
 * two sources as main and fallback face; for each it tries the data folder, then, outside an
 * install, the file the build took it from, and otherwise throws TypefaceMissing for a required
 * face or keeps a warning for an optional one. The helpers check readability and build the message
 * naming where it looked, where a dangling link points, and which package to install or that a
 * rebuild restores it.
 */
#include "shell/typeface_files.hpp"

#include <fstream>
#include <system_error>

#include "core/base/data_paths.hpp"
#include "shell/fonts.hpp"

namespace wayfarrow::ui {

namespace {

#ifndef WAYFARROW_BUILD_FONT_FILE
// With no build path defined, built_from stays empty and readable() rejects it, so no second place
// is tried.
#define WAYFARROW_BUILD_FONT_FILE ""
#endif
#ifndef WAYFARROW_BUILD_SYMBOL_FONT_FILE
#define WAYFARROW_BUILD_SYMBOL_FONT_FILE ""
#endif

// A file that is there and can be read (a dangling link or a folder is not).
bool readable(const std::filesystem::path& file) {
  std::error_code error;
  if (file.empty() || !std::filesystem::is_regular_file(file, error)) return false;
  // is_regular_file follows links, so a dangling link fails before this; the open then checks read
  // permission.
  return std::ifstream(file, std::ios::binary).good();
}

// Where a link in the data folder points, said in words, or nothing for a plain file.
std::string link_note(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_symlink(file, error)) return {};
  const std::filesystem::path target = std::filesystem::read_symlink(file, error);
  // A link whose target cannot be read gives no note rather than an error.
  if (error) return {};
  return " (a link to " + target.string() + ", which cannot be read)";
}

// What went wrong with `source`, in one sentence or two.
std::string missing_text(const TypefaceSource& source, const std::filesystem::path& looked_at, bool installed) {
  std::string text = "The typeface " + std::string(source.file) + " is missing: looked for " + looked_at.string() +
                     link_note(looked_at);
  // The build's path is named only outside an install and when known, matching where
  // find_typefaces looked.
  if (!installed && !source.built_from.empty()) text += " and " + source.built_from.string();
  text += ". ";
  if (installed) {
    text += "Install the package " + std::string(source.package) + ".";
  } else {
    text += "Build the game again, which places it beside the program (it comes from the package " +
            std::string(source.package) + ").";
  }
  return text;
}

}  // namespace

bool data_folder_installed() {
  const std::filesystem::path program = base::program_folder();
  // An unknown program folder counts as not installed.
  return !program.empty() && base::data_folder() != program;
}

std::vector<TypefaceSource> game_typefaces() {
  return {
      TypefaceSource{MAIN_FONT_FILE, "fonts-freefont-ttf", true, WAYFARROW_BUILD_FONT_FILE},
      TypefaceSource{FALLBACK_FONT_FILE, "fonts-symbola", false, WAYFARROW_BUILD_SYMBOL_FONT_FILE},
  };
}

TypefaceFiles find_typefaces(const std::filesystem::path& data_folder, bool installed,
                             const std::vector<TypefaceSource>& sources) {
  TypefaceFiles found;
  // Sources past the second are ignored; a missing optional face leaves its path empty.
  for (std::size_t i = 0; i < sources.size() && i < 2; ++i) {
    const TypefaceSource& source = sources[i];
    const std::filesystem::path in_folder = data_folder / std::filesystem::path(source.file);
    std::filesystem::path file;
    if (readable(in_folder)) {
      file = in_folder;
    } else if (!installed && readable(source.built_from)) {
      file = source.built_from;
    } else if (source.required) {
      throw TypefaceMissing(missing_text(source, in_folder, installed));
    } else {
      found.warnings.push_back("Warning: " + missing_text(source, in_folder, installed) +
                               " Emoji and symbols are left out of the texts.");
    }
    (i == 0 ? found.main : found.fallback) = file;
  }
  return found;
}

}  // namespace wayfarrow::ui
