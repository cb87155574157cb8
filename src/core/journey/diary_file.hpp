#pragma once
// Where the diary goes: the desktop's documents folder where one is set (the
// XDG_DOCUMENTS_DIR variable, else its line in user-dirs.dirs under XDG_CONFIG_HOME or
// ~/.config), as long as that folder exists; else the home folder. The file is named by
// the journey's dates and never overwrites another: "wayfarrow-diary-1850-05-01-to-
// 1850-09-02.html", then "...-2.html" and on.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/state/calendar.hpp"

namespace wayfarrow::journey {

// Reads an environment variable; nothing when it is not set.
using EnvReader = std::function<std::optional<std::string>(const char*)>;
// The process's own environment.
std::optional<std::string> process_env(const char* name);

// The documents folder as above, or nothing when neither it nor a home folder is known.
std::optional<std::filesystem::path> documents_folder(const EnvReader& env = process_env);

// The XDG_DOCUMENTS_DIR line of a user-dirs.dirs text with $HOME put in; nothing when
// the text has none or it is not an absolute path.
std::optional<std::filesystem::path> documents_in_user_dirs(std::string_view text, std::string_view home);

// "wayfarrow-diary-1850-05-01-to-1850-09-02".
std::string diary_file_stem(state::CalendarDate departure, state::CalendarDate end);

// Writes `html` to a new file in `folder` named from `stem`, never replacing one that
// exists. The new file's absolute path, or nothing when no file could be made.
std::optional<std::filesystem::path> save_new_file(const std::filesystem::path& folder, const std::string& stem,
                                                   std::string_view html);

}  // namespace wayfarrow::journey
