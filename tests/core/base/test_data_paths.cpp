/*
 * Tests how the data folder is chosen. data_folder_for gives the share/wayfarrow folder under a
 * bin folder's parent when that path is a directory; otherwise it gives the bin folder itself.
 * program_folder, data_folder and data_path are checked against the running test program.
 * DataFolderTest gives each case a fresh temporary prefix that holds only an empty bin/.
 */
#include "core/base/data_paths.hpp"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace wayfarrow::base;

// A throw-away prefix with bin/ in it; the cases add share/wayfarrow as they need.
class DataFolderTest : public ::testing::Test {
 protected:
  // The prefix is created anew for every test, so a share tree made in one case never reaches
  // another.
  DataFolderTest() {
    std::string pattern = (fs::temp_directory_path() / "wayfarrow-prefix-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary directory");
    prefix_ = pattern;
    fs::create_directory(prefix_ / "bin");
  }
  ~DataFolderTest() override {
    // Errors go into an error_code so that cleanup in the destructor never throws.
    std::error_code ignored;
    fs::remove_all(prefix_, ignored);
  }

  fs::path prefix_;
};

TEST_F(DataFolderTest, BuildTreeReadsBesideTheProgram) {
  EXPECT_EQ(data_folder_for(prefix_ / "bin"), prefix_ / "bin");
}

TEST_F(DataFolderTest, InstalledProgramReadsShareWayfarrow) {
  fs::create_directories(prefix_ / "share" / "wayfarrow");
  EXPECT_EQ(data_folder_for(prefix_ / "bin"), prefix_ / "share" / "wayfarrow");
  // A trailing separator names the same folder.
  EXPECT_EQ(data_folder_for(prefix_ / "bin" / ""), prefix_ / "share" / "wayfarrow");
}

// A plain file named share/wayfarrow does not count, and neither does a data folder with another
// name under share.
TEST_F(DataFolderTest, OnlyAFolderCountsAsTheInstalledData) {
  fs::create_directories(prefix_ / "share");
  std::ofstream(prefix_ / "share" / "wayfarrow") << "not a folder";
  EXPECT_EQ(data_folder_for(prefix_ / "bin"), prefix_ / "bin");
  // Another program's data beside ours is not ours.
  fs::create_directories(prefix_ / "share" / "othergame");
  EXPECT_EQ(data_folder_for(prefix_ / "bin"), prefix_ / "bin");
}

// The test program itself lives in the build's bin/, like the game.
TEST(DataPaths, ProgramFolderHoldsTheRunningProgram) {
  const fs::path folder = program_folder();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(folder.is_absolute());
  // The test expects its own executable, core_tests, to be in the folder program_folder returns.
  EXPECT_TRUE(fs::exists(folder / "core_tests")) << folder;
  EXPECT_EQ(data_folder(), data_folder_for(folder));
}

// After moving to the temp folder and then to the root, data_path must still give the same
// absolute path. So the path is built from the program's folder, never from the working directory.
TEST(DataPaths, PathsAreAbsoluteWhateverTheWorkingDirectory) {
  const fs::path previous = fs::current_path();
  const fs::path expected = data_folder() / "assets" / "oregon_trail_map.png";
  for (const fs::path& elsewhere : {fs::temp_directory_path(), fs::path("/")}) {
    SCOPED_TRACE(elsewhere.string());
    fs::current_path(elsewhere);
    const fs::path path = data_path("assets/oregon_trail_map.png");
    EXPECT_TRUE(path.is_absolute()) << path;
    EXPECT_EQ(path, expected);
  }
  fs::current_path(previous);
}

}  // namespace
