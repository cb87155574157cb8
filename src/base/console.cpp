#include "base/console.hpp"

#include <iostream>
#include <mutex>

namespace wayfarrow::base {

namespace {
// Keeps the two threads' lines from interleaving mid-line.
std::mutex& console_mutex() {
  static std::mutex mutex;
  return mutex;
}
}  // namespace

void console_line(std::string_view line) {
  const std::lock_guard lock(console_mutex());
  std::cout << line << '\n';
  std::cout.flush();
}

void console_blank_line() { console_line({}); }

std::unique_lock<std::mutex> lock_console() { return std::unique_lock(console_mutex()); }

}  // namespace wayfarrow::base
