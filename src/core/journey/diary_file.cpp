/*
 * Picks the folder the diary goes to and writes the diary there without replacing any file.
 * documents_folder tries three places in turn: the XDG_DOCUMENTS_DIR variable, that key in
 * user-dirs.dirs, and then the home folder. It takes the first that is an absolute path to an
 * existing folder. Every environment read goes through the EnvReader passed in, so the lookup can
 * run against any set of variables. save_new_file tries numbered names until one can be created.
 */
#include "core/journey/diary_file.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "core/journey/record_text.hpp"
#include "core/config/preference_file.hpp"

namespace wayfarrow::journey {

namespace {

// Names run from the bare stem to "-999". Once all are taken, nothing is saved.
constexpr int MAX_NUMBERED_FILES = 999;

// The error_code form reports a failure as false instead of throwing. Relative paths are refused
// even when they exist.
bool is_folder(const std::filesystem::path& path) {
  std::error_code error;
  return path.is_absolute() && std::filesystem::is_directory(path, error);
}

}  // namespace

std::optional<std::string> process_env(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::optional<std::filesystem::path> documents_in_user_dirs(std::string_view text, std::string_view home) {
  // Only the first line with the key counts: if it is malformed, nothing is returned and later
  // lines are not read. Leading spaces and tabs are trimmed, and so are trailing spaces and
  // carriage returns.
  for (std::string_view line : split_fields(text, '\n')) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    constexpr std::string_view KEY = "XDG_DOCUMENTS_DIR=";
    if (line.substr(0, KEY.size()) != KEY) continue;
    std::string_view value = line.substr(KEY.size());
    while (!value.empty() && (value.back() == ' ' || value.back() == '\r')) value.remove_suffix(1);
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::nullopt;
    value = value.substr(1, value.size() - 2);
    std::string path;
    // "$HOME/Documents" with home "/home/u" gives "/home/u/Documents". With no home known, nothing
    // is returned.
    if (value.substr(0, 5) == "$HOME") {
      if (home.empty()) return std::nullopt;
      path = std::string(home) + std::string(value.substr(5));
    } else {
      path = std::string(value);
    }
    if (path.empty() || path.front() != '/') return std::nullopt;
    return std::filesystem::path(path);
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> documents_folder(const EnvReader& env) {
  const std::string home = env("HOME").value_or("");
  // The variable is used as written, with no quotes stripped and no $HOME put in.
  if (const auto set = env("XDG_DOCUMENTS_DIR"); set && is_folder(*set)) return std::filesystem::path(*set);
  std::filesystem::path config;
  // XDG_CONFIG_HOME counts only when it is absolute. Otherwise ~/.config is used when home is
  // known.
  if (const auto config_home = env("XDG_CONFIG_HOME"); config_home && !config_home->empty() &&
                                                        config_home->front() == '/') {
    config = *config_home;
  } else if (!home.empty()) {
    config = std::filesystem::path(home) / ".config";
  }
  if (!config.empty()) {
    const config::SmallFileReading file = config::read_small_file(config / "user-dirs.dirs");
    if (file.text) {
      if (auto documents = documents_in_user_dirs(*file.text, home); documents && is_folder(*documents)) {
        return documents;
      }
    }
  }
  if (!home.empty() && is_folder(home)) return std::filesystem::path(home);
  return std::nullopt;
}

std::string diary_file_stem(state::CalendarDate departure, state::CalendarDate end) {
  return "wayfarrow-diary-" + date_text(departure) + "-to-" + date_text(end);
}

std::optional<std::filesystem::path> save_new_file(const std::filesystem::path& folder, const std::string& stem,
                                                   std::string_view html) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
  if (error) return std::nullopt;
  // Number 1 takes no suffix, and number 2 gives "stem-2.html".
  for (int number = 1; number <= MAX_NUMBERED_FILES; ++number) {
    const std::filesystem::path path =
        absolute / (stem + (number == 1 ? std::string() : "-" + std::to_string(number)) + ".html");
    // "x": made new or not at all, so a file that exists is never replaced.
    std::FILE* file = std::fopen(path.string().c_str(), "wbx");
    if (file == nullptr) {
      // Only a name that already exists moves on to the next number. Any other error ends the
      // search.
      if (errno == EEXIST) continue;
      return std::nullopt;
    }
    const bool written = std::fwrite(html.data(), 1, html.size(), file) == html.size();
    const bool closed = std::fclose(file) == 0;
    if (written && closed) return path;
    // A partly written file is removed. The error_code form keeps a failed removal from throwing.
    std::filesystem::remove(path, error);
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace wayfarrow::journey
