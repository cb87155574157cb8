#include "base/console.hpp"

#include <iostream>
#include <mutex>
#include <optional>
#include <thread>

namespace wayfarrow::base {

namespace {
// Keeps the two threads' lines from interleaving mid-line.
std::mutex& console_mutex() {
  static std::mutex mutex;
  return mutex;
}

// The only thread that may still write once quitting has begun. Guarded by the
// console's mutex, so a line is either written before the seal or not at all.
std::optional<std::thread::id>& sole_writer() {
  static std::optional<std::thread::id> writer;
  return writer;
}
}  // namespace

void console_line(std::string_view line) {
  const std::lock_guard lock(console_mutex());
  if (sole_writer() && *sole_writer() != std::this_thread::get_id()) return;
  std::cout << line << '\n';
  std::cout.flush();
}

void seal_console_to_this_thread() {
  const std::lock_guard lock(console_mutex());
  sole_writer() = std::this_thread::get_id();
}

void unseal_console() {
  const std::lock_guard lock(console_mutex());
  sole_writer().reset();
}

void console_blank_line() { console_line({}); }

std::unique_lock<std::mutex> lock_console() { return std::unique_lock(console_mutex()); }

}  // namespace wayfarrow::base
