#include "core/config/preference_file.hpp"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <random>
#include <system_error>
#include <utility>

#if defined(_WIN32)
#include <process.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include "core/base/console.hpp"

namespace wayfarrow::config {

namespace {

long process_id() {
#if defined(_WIN32)
  return static_cast<long>(_getpid());
#else
  return static_cast<long>(getpid());
#endif
}

// A name beside `path` that no other writer in this or another process picks: the
// process, a counter of this process, and a random number against a reused process id.
std::filesystem::path temporary_beside(const std::filesystem::path& path) {
  static std::atomic<unsigned long> counter{0};
  thread_local std::mt19937_64 random{std::random_device{}()};
  std::filesystem::path temporary = path;
  temporary += "." + std::to_string(process_id()) + "-" + std::to_string(counter.fetch_add(1)) + "-" +
               std::to_string(random() % 1000000000ULL) + ".tmp";
  return temporary;
}

#if defined(_WIN32)
bool write_and_sync(const std::filesystem::path& temporary, std::string_view text) {
  std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  file.flush();
  file.close();
  return static_cast<bool>(file);
}
#else
bool write_and_sync(const std::filesystem::path& temporary, std::string_view text) {
  // O_EXCL: a name that somehow exists already is never written into.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = true;
  std::size_t done = 0;
  while (ok && done < text.size()) {
    const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      ok = false;
    } else {
      done += static_cast<std::size_t>(written);
    }
  }
  // On the disk before the rename, so the new name never points at a file the system
  // has not kept yet.
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  return ok;
}

// Flushes the folder's entry for the rename; a failure here loses nothing already
// written, so it is not reported.
void sync_folder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
#endif

}  // namespace

SmallFileReading read_small_file(const std::filesystem::path& path, std::size_t max_bytes) {
  SmallFileReading reading;
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    reading.missing = true;
    reading.problem = "no file yet";
    return reading;
  }
  if (error || status.type() != std::filesystem::file_type::regular) {
    reading.problem = "cannot be read";
    return reading;
  }
  std::ifstream file(path, std::ios::binary);
  // One byte more than the limit tells a file that is too big without reading it all.
  std::string text(max_bytes + 1, '\0');
  if (file) file.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (!file && !file.eof()) {
    reading.problem = "cannot be read";
    return reading;
  }
  text.resize(static_cast<std::size_t>(file.gcount()));
  if (text.size() > max_bytes) {
    reading.too_big = true;
    reading.problem = "over " + std::to_string(max_bytes) + " bytes";
    return reading;
  }
  reading.text = std::move(text);
  return reading;
}

bool write_file_carefully(const std::filesystem::path& path, std::string_view text) {
  const std::filesystem::path temporary = temporary_beside(path);
  std::error_code error;
  if (!write_and_sync(temporary, text)) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return false;
  }
#if !defined(_WIN32)
  sync_folder(path.parent_path());
#endif
  return true;
}

PreferenceFile::PreferenceFile(std::filesystem::path path, std::string label)
    : path_(std::move(path)), label_(std::move(label)) {}

bool PreferenceFile::save(std::string text) {
  owed_ = std::move(text);
  return retry();
}

bool PreferenceFile::retry() {
  if (!owed_) return true;
  if (!write_file_carefully(path_, *owed_)) {
    // One line for a run of failures, not one for every later try.
    if (!reported_) base::console_line("[Files] Cannot write the " + label_ + " file; will try again");
    reported_ = true;
    ++failures_;
    return false;
  }
  owed_.reset();
  reported_ = false;
  ++writes_;
  return true;
}

}  // namespace wayfarrow::config
