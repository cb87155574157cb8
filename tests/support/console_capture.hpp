#pragma once
// Captures what the game prints to std::cout while it lives, by swapping the stream's
// buffer (console_line writes through std::cout). Main-thread tests only.

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace wayfarrow::testing {

class ConsoleCapture {
 public:
  ConsoleCapture() : previous_(std::cout.rdbuf(buffer_.rdbuf())) {}
  ~ConsoleCapture() { std::cout.rdbuf(previous_); }
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  // Everything printed so far.
  std::string text() const { return buffer_.str(); }

  // Everything printed so far, split at line feeds (no trailing empty entry).
  std::vector<std::string> lines() const {
    std::vector<std::string> result;
    std::istringstream in(buffer_.str());
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
  }

  void clear() { buffer_.str({}); }

 private:
  std::ostringstream buffer_;
  std::streambuf* previous_;
};

}  // namespace wayfarrow::testing
