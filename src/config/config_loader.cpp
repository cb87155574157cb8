#include "config/config_loader.hpp"

#include "config/env_file.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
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

void apply_env_file(const fs::path& dir) {
  if (dir.empty()) return;
  // Nothing here may stop the program; a file too big to hold is simply not used.
  try {
    const auto text = read_regular_file(dir / ".env");
    if (!text) return;
    for (const auto& entry : parse_env_text(*text)) {
      // 0: a variable already set keeps its value.
      ::setenv(entry.name.c_str(), entry.value.c_str(), 0);
    }
  } catch (const std::exception&) {
  }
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

void load_configuration() { load_configuration(working_directory(), home_directory()); }

void load_configuration(const fs::path& local_dir, const fs::path& home_dir) {
  apply_env_file(local_dir);
  apply_env_file(home_dir);
}

}  // namespace wayfarrow::config
