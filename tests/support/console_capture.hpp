#pragma once
// Captures what the game prints to std::cout while it lives, by swapping the stream's
// buffer (console_line writes through std::cout). The swap and every read hold the
// console lock, so a worker thread printing meanwhile is safe.

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/console.hpp"

namespace wayfarrow::testing {

class ConsoleCapture {
 public:
  ConsoleCapture() {
    const auto lock = base::lock_console();
    previous_ = std::cout.rdbuf(buffer_.rdbuf());
  }
  ~ConsoleCapture() {
    const auto lock = base::lock_console();
    std::cout.rdbuf(previous_);
  }
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  // Everything printed so far.
  std::string text() const {
    const auto lock = base::lock_console();
    return buffer_.str();
  }

  // Everything printed so far, split at line feeds (no trailing empty entry).
  std::vector<std::string> lines() const {
    std::vector<std::string> result;
    std::istringstream in(text());
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
  }

  void clear() {
    const auto lock = base::lock_console();
    buffer_.str({});
  }

 private:
  std::ostringstream buffer_;
  std::streambuf* previous_ = nullptr;
};

}  // namespace wayfarrow::testing
