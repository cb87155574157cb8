#include "core/base/data_paths.hpp"

#include <system_error>

namespace wayfarrow::base {

std::filesystem::path data_folder_for(const std::filesystem::path& program_folder) {
  const std::filesystem::path installed =
      (program_folder / ".." / std::filesystem::path(INSTALLED_DATA_FOLDER)).lexically_normal();
  std::error_code error;
  if (std::filesystem::is_directory(installed, error)) return installed;
  return program_folder;
}

std::filesystem::path program_folder() {
  // The kernel's link names the program's file with every symbolic link resolved, so a
  // link to the program in another folder still finds the data beside the real file.
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return program.parent_path();
}

const std::filesystem::path& data_folder() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path program = program_folder();
    std::error_code error;
    if (program.empty()) return std::filesystem::absolute(".", error).lexically_normal();
    return data_folder_for(program);
  }();
  return folder;
}

std::filesystem::path data_path(std::string_view relative) {
  return data_folder() / std::filesystem::path(relative);
}

}  // namespace wayfarrow::base
