#pragma once
// The first bytes of a sound file and its size, read in one go: enough for its WAVE
// header (the tune stream) or for the whole of a short cue (the cue bank). Pure C++,
// no SDL.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace wayfarrow::ui {

struct FileHead {
  std::vector<std::uint8_t> bytes;  // the file's first bytes, up to the limit
  std::size_t size = 0;             // the whole file's size
};

// Reads up to `limit` bytes from the start of `file`, and its size; nothing when it is
// not a regular file or cannot be opened.
std::optional<FileHead> read_file_head(const std::filesystem::path& file, std::size_t limit);

}  // namespace wayfarrow::ui
