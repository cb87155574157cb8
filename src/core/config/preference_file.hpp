#pragma once
// The one careful way the game reads and writes its files in the preference folder (the
// settings, the best ten journeys and the graves).
//
// Writing: the text goes to a temporary file beside the target with a name no other
// writer uses (the process, a counter and a random number), is flushed to the disk, and
// then renamed over the target. A crash mid-write leaves the old file whole, and two
// games writing the same file at once never leave a half-written one: each rename puts
// one complete text in place, and the last complete write wins. A temporary file is
// never left behind, not even when a write fails.
//
// Reading: at most MAX_PREFERENCE_FILE_BYTES; a longer file is refused whole, like any
// other the caller finds malformed.
//
// PreferenceFile keeps a text that could not be written and tries it again at the next
// chance (the next call of retry() or save()) and at quit (flush()).
//
// The free functions are safe from any thread on different or the same paths; a
// PreferenceFile belongs to one thread.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wayfarrow::config {

inline constexpr std::size_t MAX_PREFERENCE_FILE_BYTES = 16 * 1024;

// What reading a small file found.
struct SmallFileReading {
  // The whole text, when the file was there, readable and not over the limit.
  std::optional<std::string> text;
  // True when there was no file at all (not a fault: nothing was written yet).
  bool missing = false;
  // True when the file was over the limit (and so refused whole).
  bool too_big = false;
  // Why there is no text, for the console ("over 16384 bytes", "cannot be read").
  std::string problem;
};

// Reads at most `max_bytes` from `path`; a longer file gives no text.
SmallFileReading read_small_file(const std::filesystem::path& path,
                                 std::size_t max_bytes = MAX_PREFERENCE_FILE_BYTES);

// Writes `text` to `path` through a uniquely named temporary file that is flushed to
// the disk before it is renamed over `path`. False when any step failed; the temporary
// file is gone either way and `path` holds its old text.
bool write_file_carefully(const std::filesystem::path& path, std::string_view text);

// One file in the preference folder, with the text still owed to it.
class PreferenceFile {
 public:
  // `label` names the file on the console ("Best journeys").
  PreferenceFile(std::filesystem::path path, std::string label);

  // Writes `text` now; when that fails it is kept (replacing any older unwritten text)
  // for the next chance, with one console line. True when it was written.
  bool save(std::string text);
  // Tries the kept text again, if any; true when nothing is owed any more.
  bool retry();
  // At quit: the same as retry().
  bool flush() { return retry(); }

  bool pending() const { return owed_.has_value(); }
  const std::filesystem::path& path() const { return path_; }
  // How many times the file was written, and how many writes failed.
  int writes() const { return writes_; }
  int failures() const { return failures_; }

 private:
  std::filesystem::path path_;
  std::string label_;
  std::optional<std::string> owed_;
  int writes_ = 0;
  int failures_ = 0;
  bool reported_ = false;
};

}  // namespace wayfarrow::config
