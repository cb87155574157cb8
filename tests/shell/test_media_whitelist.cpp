// A travel video is read only as what the game writes, an MP4 in a local file. A file
// in a video's place that FFmpeg would take for a playlist must not lead the decoder to
// other files: here each playlist names a good video right beside it, and still no
// frame comes out.

#include "shell/video_source.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "video_files.hpp"

namespace wayfarrow::ui {
namespace {

using video_files::TemporaryDataFolder;

class MediaWhitelistTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(
        video_files::write_video(directory_.file("beside.mp4"), {Rgba{220, 30, 30}, Rgba{30, 200, 40}}));
  }

  std::filesystem::path write(const std::string& name, const std::string& text) {
    const std::filesystem::path file = directory_.file(name);
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

  TemporaryDataFolder directory_;
};

TEST_F(MediaWhitelistTest, TheVideoBesideThePlaylistsPlays) {
  VideoSource source(directory_.file("beside.mp4"));
  VideoFrame frame;
  EXPECT_TRUE(source.read(frame));
}

TEST_F(MediaWhitelistTest, APlaylistInAVideosPlaceGivesNoFrames) {
  const std::string beside = directory_.file("beside.mp4").string();
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"concat list, relative name", "ffconcat version 1.0\nfile 'beside.mp4'\n"},
      {"concat list, absolute name", "ffconcat version 1.0\nfile '" + beside + "'\n"},
      {"HLS playlist", "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:1.0,\nbeside.mp4\n#EXT-X-ENDLIST\n"},
      {"HLS playlist with a file URL", "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:1.0,\nfile://" + beside +
                                           "\n#EXT-X-ENDLIST\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Named as a travel video is, so only the content could make it a playlist.
    const std::filesystem::path file = write("wayfarrow loop - travel - oregon.mp4", c.text);
    VideoSource source(file);
    VideoFrame frame;
    EXPECT_FALSE(source.read(frame));
    EXPECT_FALSE(source.rewind());
  }
}

TEST_F(MediaWhitelistTest, ANameThatLooksLikeAProtocolIsAFileName) {
  // "concat:" would join files if the name were taken as a URL.
  std::filesystem::copy_file(directory_.file("beside.mp4"), directory_.file("concat:x.mp4"));
  const std::filesystem::path here = std::filesystem::current_path();
  std::filesystem::current_path(directory_.path());
  VideoFrame frame;
  bool read = false;
  try {
    VideoSource source("concat:x.mp4");
    read = source.read(frame);
  } catch (const std::runtime_error&) {
  }
  std::filesystem::current_path(here);
  EXPECT_TRUE(read) << "the file named concat:x.mp4 is the one read";
  EXPECT_THROW(VideoSource("concat:beside.mp4|beside.mp4"), std::runtime_error) << "no such file";
}

}  // namespace
}  // namespace wayfarrow::ui
