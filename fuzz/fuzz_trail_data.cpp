// Fuzzes the trail's data files: the input is split at its first line "----" into
// landmarks.json and events/fuzz.json, written to a folder of the run's own, and read
// with the game's loader. Besides crashes, hangs, leaks and sanitizer reports, it stops
// on a route whose miles do not strictly rise, an event kept with no choice, or a kept
// choice without its resolution.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "core/state/item_catalog.hpp"
#include "core/trail/trail_loader.hpp"
#include "fuzz_player_files.hpp"

namespace {

std::filesystem::path folder;
std::stringstream swallowed;

void write(const std::filesystem::path& path, std::string_view text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  folder = std::filesystem::temp_directory_path() / ("wayfarrow-fuzz-trail-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "events");
  // The loader names every bad part on the console; a run would print millions.
  std::cout.rdbuf(swallowed.rdbuf());
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wayfarrow;
  if (folder.empty()) LLVMFuzzerInitialize(nullptr, nullptr);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = text.find("\n----\n");
  write(folder / "landmarks.json", text.substr(0, cut));
  write(folder / "events" / "fuzz.json", cut == std::string_view::npos ? std::string_view() : text.substr(cut + 6));
  swallowed.str({});
  const trail::TrailContent content = trail::load_trail(folder, state::ItemCatalog{});
  const auto& landmarks = content.route->landmarks();
  for (std::size_t i = 1; i < landmarks.size(); ++i) {
    fuzz::require(landmarks[i - 1].mile < landmarks[i].mile, "landmark miles rise");
  }
  for (const auto& landmark : landmarks) {
    if (!landmark.event) continue;
    fuzz::require(!landmark.event->event.choices.empty(), "a landmark event has a choice");
    for (const auto& choice : landmark.event->event.choices) {
      fuzz::require(landmark.event->resolution(choice.id).has_value(), "every choice has its resolution");
    }
  }
  return 0;
}
