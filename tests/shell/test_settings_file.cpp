// The settings file on disk: where SDL puts it, reading and writing it, and the keeper
// that writes it at most once a second. Each test points XDG_DATA_HOME at a folder of
// its own, so nothing reaches the real home.

#include "shell/window_settings.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/config/settings_file.hpp"
#include "support/file_contents.hpp"
#include "support/env_guard.hpp"
#include "support/temp_dir.hpp"

namespace wayfarrow::ui {
namespace {

using config::PlayerSettings;
using config::read_settings_file;
using config::SettingsKeeper;
using config::write_settings_file;
using config::WindowPlace;
using config::WindowSize;

using wayfarrow::testing::file_contents;

// trunc empties the file first, so each case starts from only its own text.
void write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

class SettingsFileTest : public ::testing::Test {
 protected:
  // Set before any test body asks for the path, so the settings path resolves inside this test's
  // own folder.
  void SetUp() override { data_home_.set(folder_.path().string()); }

  // A value that differs from PlayerSettings{}, as the keeper test needs for its first write, with
  // size, place and the maximised flag all set.
  PlayerSettings sample() const {
    PlayerSettings settings;
    settings.window_size = WindowSize{1224, 765};
    settings.window_place = WindowPlace{30, 40};
    settings.maximised = true;
    return settings;
  }

  testing::TempDir folder_;
  testing::EnvGuard data_home_{"XDG_DATA_HOME"};
};

TEST_F(SettingsFileTest, LivesInTheGamesOwnPreferenceFolder) {
  const std::optional<std::filesystem::path> path = settings_file_path();
  ASSERT_TRUE(path);
  // The call also makes the folder, as the next check shows.
  EXPECT_EQ(*path, folder_.path() / "wayfarrow" / "settings.txt");
  EXPECT_TRUE(std::filesystem::is_directory(path->parent_path()));
}

TEST_F(SettingsFileTest, WritesThroughATemporaryFileAndReadsBack) {
  const std::filesystem::path path = *settings_file_path();
  ASSERT_TRUE(write_settings_file(path, sample()));
  EXPECT_EQ(read_settings_file(path), sample());
  EXPECT_EQ(file_contents(path), config::serialise_player_settings(sample()));
  // The temporary file is renamed into place, so none is left behind.
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
  // The folder holds the one file.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(path.parent_path())) ++files;
  EXPECT_EQ(files, 1);
}

TEST_F(SettingsFileTest, BadFilesGiveTheDefaults) {
  const std::filesystem::path path = *settings_file_path();
  struct Case {
    const char* what;
    std::string text;
  };
  const std::string good = config::serialise_player_settings(sample());
  // Each case must give the whole defaults. That holds even when the text is good and then cut by
  // three bytes, or good and then followed by a line of 1 MiB.
  const Case cases[] = {
      {"empty", ""},
      {"binary", std::string("\0\1\2\3\xff\xfe", 6)},
      {"huge", good + std::string(1 << 20, 'x') + "\n"},
      {"cut short", good.substr(0, good.size() - 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write(path, c.text);
    EXPECT_EQ(read_settings_file(path), PlayerSettings{});
  }
  std::filesystem::remove(path);
  EXPECT_EQ(read_settings_file(path), PlayerSettings{}) << "missing";
  // With a folder in the file's place, reading gives the defaults and writing reports failure.
  std::filesystem::create_directory(path);
  EXPECT_EQ(read_settings_file(path), PlayerSettings{}) << "a folder in its place";
  EXPECT_FALSE(write_settings_file(path, sample())) << "a folder in its place";
}

TEST_F(SettingsFileTest, KeeperWritesAtMostOnceASecondAndAtTheEnd) {
  const std::filesystem::path path = *settings_file_path();
  SettingsKeeper::Clock::time_point now{};
  // The clock is the lambda, so the test moves time by hand from the epoch.
  SettingsKeeper keeper(path, PlayerSettings{}, [&now] { return now; });

  // Equal to the value the keeper started with, so there is nothing to write.
  keeper.offer(PlayerSettings{});
  EXPECT_EQ(keeper.writes(), 0) << "nothing changed";
  EXPECT_FALSE(std::filesystem::exists(path));

  PlayerSettings first = sample();
  // The first change is written at once, since nothing was written before it.
  keeper.offer(first);
  EXPECT_EQ(keeper.writes(), 1);
  EXPECT_EQ(read_settings_file(path), first);

  PlayerSettings second = first;
  second.window_size = WindowSize{1000, 625};
  now += std::chrono::milliseconds(500);
  keeper.offer(second);
  EXPECT_EQ(keeper.writes(), 1) << "within the second";
  now += std::chrono::milliseconds(499);
  keeper.offer(second);
  EXPECT_EQ(keeper.writes(), 1);
  // 500 + 499 = 999 ms after the last write still waits. At exactly 1000 ms it writes.
  now += std::chrono::milliseconds(1);
  keeper.offer(second);
  EXPECT_EQ(keeper.writes(), 2);
  EXPECT_EQ(read_settings_file(path), second);

  PlayerSettings third = second;
  third.fullscreen = true;
  // Only 10 ms after the second write, so the third value is held until flush.
  now += std::chrono::milliseconds(10);
  keeper.offer(third);
  EXPECT_EQ(keeper.writes(), 2);
  keeper.flush();
  EXPECT_EQ(keeper.writes(), 3) << "quitting writes what is left";
  EXPECT_EQ(read_settings_file(path), third);
  // A second flush with nothing pending writes nothing.
  keeper.flush();
  EXPECT_EQ(keeper.writes(), 3) << "nothing left";
}

}  // namespace
}  // namespace wayfarrow::ui
