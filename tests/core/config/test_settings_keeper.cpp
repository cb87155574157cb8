// The settings keeper's writes through the careful writer: a write that fails is not
// forgotten but tried again a second later and at quit.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/config/settings_file.hpp"
#include "support/console_capture.hpp"
#include "support/temp_dir.hpp"

namespace wayfarrow::config {
namespace {

TEST(SettingsKeeper, AFailedWriteIsTriedAgainAtTheNextChanceAndAtQuit) {
  const testing::ConsoleCapture console;
  const testing::TempDir folder;
  const auto path = folder.path() / "settings.txt";
  // A folder in the file's place: every write fails until it goes.
  std::filesystem::create_directories(path / "blocker");
  SettingsKeeper::Clock::time_point now{};
  SettingsKeeper keeper(path, PlayerSettings{}, [&now] { return now; });
  PlayerSettings changed;
  changed.maximised = true;

  keeper.offer(changed);
  EXPECT_EQ(keeper.writes(), 0);
  EXPECT_EQ(keeper.failures(), 1);
  keeper.offer(changed);
  EXPECT_EQ(keeper.failures(), 1) << "not every frame: the next second";

  std::filesystem::remove_all(path);
  now += std::chrono::seconds(1);
  keeper.offer(changed);
  EXPECT_EQ(keeper.writes(), 1) << "the same settings, still owed, written at the next chance";
  EXPECT_EQ(read_settings_file(path), changed);

  // Failing again just before quitting: the quit's flush writes it.
  PlayerSettings later = changed;
  later.fullscreen = true;
  std::filesystem::remove(path);
  std::filesystem::create_directories(path / "blocker");
  now += std::chrono::seconds(1);
  keeper.offer(later);
  EXPECT_EQ(keeper.failures(), 2);
  std::filesystem::remove_all(path);
  keeper.flush();
  EXPECT_EQ(keeper.writes(), 2);
  EXPECT_EQ(read_settings_file(path), later);
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++files;
  EXPECT_EQ(files, 1u) << "no temporary file left";
}

}  // namespace
}  // namespace wayfarrow::config
