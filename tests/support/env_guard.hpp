#pragma once
// Sets or clears one environment variable for the life of a test and puts back what was
// there before (its old value, or its absence). Main-thread tests only: the environment
// is process-wide and not safe to change while other threads read it.

#include <cstdlib>
#include <optional>
#include <string>

namespace wayfarrow::testing {

class EnvGuard {
 public:
  // Remembers the variable's current state without changing it.
  explicit EnvGuard(std::string name) : name_(std::move(name)) {
    if (const char* value = std::getenv(name_.c_str())) previous_ = value;
  }
  ~EnvGuard() {
    if (previous_) {
      ::setenv(name_.c_str(), previous_->c_str(), 1);
    } else {
      ::unsetenv(name_.c_str());
    }
  }
  EnvGuard(const EnvGuard&) = delete;
  EnvGuard& operator=(const EnvGuard&) = delete;

  void set(const std::string& value) { ::setenv(name_.c_str(), value.c_str(), 1); }
  void unset() { ::unsetenv(name_.c_str()); }

  // The variable's value now, or nothing when it is unset.
  std::optional<std::string> current() const {
    const char* value = std::getenv(name_.c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
  }

 private:
  std::string name_;
  std::optional<std::string> previous_;
};

}  // namespace wayfarrow::testing
