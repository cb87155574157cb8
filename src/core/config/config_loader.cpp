#include "core/config/config_loader.hpp"

#include "core/base/console.hpp"
#include "core/config/env_file.hpp"
#include "core/config/gemini_settings.hpp"
#include "core/config/local_settings.hpp"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <unordered_set>
#include <utility>
#include <vector>

namespace wayfarrow::config {

namespace {

namespace fs = std::filesystem;

// The whole file, or nothing when it is missing or not a plain file. A FIFO or a device
// named .env would block or never end, so only regular files are read.
std::optional<std::string> read_regular_file(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}

enum class FileTrust { GAME_SETTINGS_ONLY, ANY_NAME };

// Sets the file's variables; with GAME_SETTINGS_ONLY, the names it may not set are added
// to `refused` instead (each once).
void apply_env_file(const fs::path& dir, FileTrust trust, std::vector<std::string>& refused,
                    std::vector<std::string>& refused_values) {
  if (dir.empty()) return;
  // Nothing here may stop the program; a file too big to hold is simply not used.
  try {
    const auto text = read_regular_file(dir / ".env");
    if (!text) return;
    // A planted file may hold millions of names; each is looked up once.
    std::unordered_set<std::string> already_refused(refused.begin(), refused.end());
    for (const auto& entry : parse_env_text(*text)) {
      if (trust == FileTrust::GAME_SETTINGS_ONLY && !allowed_in_local_file(entry.name)) {
        if (already_refused.insert(entry.name).second) refused.push_back(entry.name);
        continue;
      }
      if (trust == FileTrust::GAME_SETTINGS_ONLY && !allowed_local_value(entry.name, entry.value)) {
        if (std::find(refused_values.begin(), refused_values.end(), entry.name) == refused_values.end()) {
          refused_values.push_back(entry.name);
        }
        continue;
      }
      // 0: a variable already set keeps its value.
      ::setenv(entry.name.c_str(), entry.value.c_str(), 0);
    }
  } catch (const std::exception&) {
  }
}

// Whether the two paths name one directory (through links, "..", or a trailing slash).
bool same_directory(const fs::path& a, const fs::path& b) {
  if (a.empty() || b.empty()) return false;
  std::error_code error;
  const bool same = fs::equivalent(a, b, error);
  return !error && same;
}

fs::path home_directory() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;

  const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384U);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
      found != nullptr && found->pw_dir != nullptr) {
    return found->pw_dir;
  }
  return {};
}

fs::path working_directory() {
  std::error_code error;
  fs::path dir = fs::current_path(error);
  return error ? fs::path{} : dir;
}

}  // namespace

void load_configuration() {
  // Once per process: the launcher's load prints the line, the gateway's load does not.
  static std::atomic<bool> warnings_printed{false};
  print_warnings_once(load_configuration(working_directory(), home_directory()), warnings_printed);
}

LoadReport load_configuration(const fs::path& local_dir, const fs::path& home_dir) {
  LoadReport report;
  // Started in the home directory, the one file there is the player's own home file.
  if (!same_directory(local_dir, home_dir)) {
    apply_env_file(local_dir, FileTrust::GAME_SETTINGS_ONLY, report.refused_names, report.refused_values);
  }
  apply_env_file(home_dir, FileTrust::ANY_NAME, report.refused_names, report.refused_values);
  return report;
}

std::vector<std::string> configuration_warnings(const LoadReport& report) {
  std::vector<std::string> lines;
  if (!report.refused_names.empty()) lines.push_back(refused_names_line(report.refused_names));
  if (!report.refused_values.empty()) lines.push_back(refused_values_line(report.refused_values));
  if (auto line = gemini_base_url_warning()) lines.push_back(std::move(*line));
  if (auto line = gemini_model_warning()) lines.push_back(std::move(*line));
  return lines;
}

void print_warnings_once(const LoadReport& report, std::atomic<bool>& already_printed) {
  const auto lines = configuration_warnings(report);
  if (lines.empty() || already_printed.exchange(true)) return;
  for (const auto& line : lines) base::console_line(line);
}

}  // namespace wayfarrow::config
