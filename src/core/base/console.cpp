#include "core/base/console.hpp"

#include <iostream>
#include <mutex>
#include <optional>
#include <thread>

#include "core/base/printable_text.hpp"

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

// Every line goes out through printable_text: control characters and malformed UTF-8
// print visibly ("\x1b" for ESC), so no text can act on the player's terminal.
void console_line(std::string_view line) {
  // Outside the lock: escaping a long reply must not hold up the other thread's lines.
  const std::string printable = printable_text(line);
  const std::lock_guard lock(console_mutex());
  if (sole_writer() && *sole_writer() != std::this_thread::get_id()) return;
  std::cout << printable << '\n';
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
