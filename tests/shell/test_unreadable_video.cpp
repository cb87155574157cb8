// A travel video that exists but cannot be opened is tried and reported once for the
// whole run, however many frames ask for it, and the video that was playing goes on.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/game_ui.hpp"
#include "shell/primitives.hpp"
#include "shell/travel_video.hpp"
#include "support/console_capture.hpp"
#include "video_files.hpp"

namespace wayfarrow::ui {
namespace {

using video_files::near;
using video_files::TemporaryDataFolder;

const std::string KANSAS = "assets/wayfarrow loop - travel - kansas crossings.mp4";
const std::string WESTERN = "assets/wayfarrow loop - travel - western plains.mp4";
const std::string EASTERN = "assets/wayfarrow loop - travel - eastern plains.mp4";
const Rgba RED_FRAME{220, 30, 30};

state::GameState at(std::int64_t day, std::int64_t miles) {
  state::GameState s;
  s.day = day;
  s.miles_traveled = miles;
  return s;
}

// The ways a file can be there and still not open. `make` returns false when it cannot
// make the file unreadable here (a test run as root reads every file).
struct Unreadable {
  const char* name;
  std::function<bool(const std::filesystem::path&)> make;
};

const Unreadable UNREADABLE[] = {
    {"a folder in its place",
     [](const std::filesystem::path& file) { return std::filesystem::create_directory(file); }},
    {"no read permission",
     [](const std::filesystem::path& file) {
       video_files::write_video(file, {RED_FRAME});
       std::filesystem::permissions(file, std::filesystem::perms::none);
       return access(file.c_str(), R_OK) != 0;
     }},
};

class UnreadableVideoTest : public ::testing::Test {
 protected:
  std::optional<Rgba> next_frame_colour(TravelVideo& video) {
    const Picture* picture = video.get_video_frame();
    if (picture == nullptr) return std::nullopt;
    fill(ui_.renderer(), BLACK);
    draw_picture(ui_.renderer(), *picture, Point{0, 0});
    return ui_.read_pixel(32, 24);
  }

  GameUI ui_;
};

TEST_F(UnreadableVideoTest, TheNextStretchsVideoFailsOnceAndThePreviousPlaysOn) {
  if (!VideoSource::supported()) GTEST_SKIP() << "built without the video decoder";
  for (const Unreadable& kind : UNREADABLE) {
    SCOPED_TRACE(kind.name);
    TemporaryDataFolder folder;
    video_files::write_video(folder.file(KANSAS), {RED_FRAME});
    if (!kind.make(folder.file(WESTERN))) continue;
    wayfarrow::testing::ConsoleCapture console;
    TravelVideo video(ui_.renderer(), true, folder.path());
    video.update_travel_video(at(30, 449));
    ASSERT_TRUE(video.has_open_video());
    console.clear();
    for (int frame = 0; frame < 30; ++frame) video.update_travel_video(at(31, 463 + frame));
    EXPECT_EQ(video.current_segment(), "western_plains");
    const std::vector<std::string> lines = console.lines();
    ASSERT_EQ(lines.size(), 1u) << "one open, one line";
    EXPECT_EQ(lines[0].rfind("[UI] Failed to load video western_plains: ", 0), 0u) << lines[0];
    EXPECT_TRUE(video.has_open_video());
    EXPECT_TRUE(near(next_frame_colour(video).value_or(BLACK), RED_FRAME)) << "the previous video is kept";
  }
}

TEST_F(UnreadableVideoTest, WithNoVideoOpenItIsStillTriedOnlyOnce) {
  if (!VideoSource::supported()) GTEST_SKIP() << "built without the video decoder";
  for (const Unreadable& kind : UNREADABLE) {
    SCOPED_TRACE(kind.name);
    TemporaryDataFolder folder;
    if (!kind.make(folder.file(EASTERN))) continue;
    wayfarrow::testing::ConsoleCapture console;
    TravelVideo video(ui_.renderer(), true, folder.path());
    console.clear();
    // Every travel frame asks for a video while none is open.
    for (int frame = 0; frame < 30; ++frame) video.update_travel_video(at(2, frame % 10));
    EXPECT_EQ(console.lines().size(), 1u);
    EXPECT_FALSE(video.has_open_video());
    EXPECT_EQ(video.get_video_frame(), nullptr);
  }
}

}  // namespace
}  // namespace wayfarrow::ui
