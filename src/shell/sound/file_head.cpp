/*
 * Opens a regular file without throwing, takes its full size from the filesystem, and reads at
 * most the limit from its start in one read.
 */
#include "shell/sound/file_head.hpp"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace wayfarrow::ui {

std::optional<FileHead> read_file_head(const std::filesystem::path& file, std::size_t limit) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  FileHead head;
  head.size = static_cast<std::size_t>(size);
  head.bytes.resize(std::min<std::size_t>(limit, head.size));
  in.read(reinterpret_cast<char*>(head.bytes.data()), static_cast<std::streamsize>(head.bytes.size()));
  // Trimmed to what was actually read, so a read that stops early gives fewer bytes than size
  // says.
  head.bytes.resize(static_cast<std::size_t>(in.gcount()));
  return head;
}

}  // namespace wayfarrow::ui
