#include "shell/headless.hpp"

#include <cstdlib>

namespace wayfarrow::ui {

namespace {

std::optional<std::string_view> environment_value(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string_view(value);
}

}  // namespace

bool decide_headless(std::optional<std::string_view> ui_headless, std::optional<std::string_view> ci) {
  if (ui_headless) return *ui_headless == "1";
  if (ci) return *ci == "1";
  return false;
}

bool headless_from_environment() {
  return decide_headless(environment_value("UI_HEADLESS"), environment_value("CI"));
}

void use_dummy_drivers_unless_set() {
  // The last argument 0 keeps a value that is already there, an empty one included.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

}  // namespace wayfarrow::ui
