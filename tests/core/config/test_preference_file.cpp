// The careful writer of the preference folder: reads of at most 16 KB, a failed write
// kept and written at the next chance, two writers at once never leaving a half-written
// file, and no temporary file left behind.

#include "core/config/preference_file.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/file_contents.hpp"
#include "support/console_capture.hpp"
#include "support/temp_dir.hpp"

namespace wayfarrow::config {
namespace {

using wayfarrow::testing::file_contents;

// The names in `folder`, so that a temporary file left behind shows.
std::vector<std::string> names_in(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(PreferenceFile, ReadsAtMostSixteenKilobytesAndRefusesMore) {
  const testing::TempDir folder;
  const auto path = folder.path() / "f.txt";
  struct Case {
    std::size_t size;
    bool read;
  };
  for (const Case c : {Case{0, true}, Case{MAX_PREFERENCE_FILE_BYTES, true}, Case{MAX_PREFERENCE_FILE_BYTES + 1, false},
                       Case{1 << 20, false}}) {
    SCOPED_TRACE(c.size);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(c.size, 'a');
    const SmallFileReading reading = read_small_file(path);
    EXPECT_EQ(reading.text.has_value(), c.read);
    EXPECT_EQ(reading.too_big, !c.read);
    EXPECT_FALSE(reading.missing);
    if (c.read) {
      EXPECT_EQ(reading.text->size(), c.size);
    }
  }
  const SmallFileReading missing = read_small_file(folder.path() / "none.txt");
  EXPECT_TRUE(missing.missing);
  EXPECT_FALSE(missing.text);
  const SmallFileReading a_folder = read_small_file(folder.path());
  EXPECT_FALSE(a_folder.missing);
  EXPECT_FALSE(a_folder.text);
}

TEST(PreferenceFile, AFailedWriteIsKeptAndWrittenAtTheNextChance) {
  const testing::ConsoleCapture console;
  const testing::TempDir folder;
  const auto sub = folder.path() / "later";
  PreferenceFile file(sub / "records.txt", "records");
  // The folder is not there yet: the write fails and the text stays owed.
  EXPECT_FALSE(file.save("first\n"));
  EXPECT_TRUE(file.pending());
  EXPECT_FALSE(file.retry());
  EXPECT_EQ(file.failures(), 2);
  EXPECT_EQ(console.lines(), std::vector<std::string>{"[Files] Cannot write the records file; will try again"})
      << "one line for a run of failures";
  // A newer text replaces the owed one.
  EXPECT_FALSE(file.save("second\n"));
  std::filesystem::create_directory(sub);
  EXPECT_TRUE(file.retry());
  EXPECT_FALSE(file.pending());
  EXPECT_EQ(file_contents(sub / "records.txt"), "second\n");
  EXPECT_EQ(file.writes(), 1);
  EXPECT_TRUE(file.flush()) << "nothing owed at quit";
  EXPECT_EQ(file.writes(), 1);
  EXPECT_EQ(names_in(sub), std::vector<std::string>{"records.txt"});
}

TEST(PreferenceFile, QuittingWritesWhatIsStillOwed) {
  const testing::ConsoleCapture console;
  const testing::TempDir folder;
  const auto path = folder.path() / "graves.txt";
  // A folder where the file should be makes the rename fail.
  std::filesystem::create_directories(path / "in-the-way");
  PreferenceFile file(path, "graves");
  EXPECT_FALSE(file.save("kept\n"));
  EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"graves.txt"}) << "no temporary file left";
  EXPECT_TRUE(std::filesystem::is_directory(path));
  std::filesystem::remove_all(path);
  EXPECT_TRUE(file.flush());
  EXPECT_EQ(file_contents(path), "kept\n");
}

TEST(PreferenceFile, TwoWritersAtOnceNeverLeaveAHalfWrittenFile) {
  const testing::TempDir folder;
  const auto path = folder.path() / "best.txt";
  // Texts big enough that a torn write would show, each all one letter.
  const std::string a(12000, 'a');
  const std::string b(9000, 'b');
  ASSERT_TRUE(write_file_carefully(path, a));
  constexpr int WRITES = 150;
  std::atomic<bool> done{false};
  std::atomic<int> torn{0};
  std::atomic<int> reads{0};
  std::thread reader([&] {
    while (!done.load()) {
      const std::string seen = file_contents(path);
      if (seen != a && seen != b) ++torn;
      ++reads;
    }
  });
  std::atomic<int> failed{0};
  auto writer = [&](const std::string& text) {
    for (int i = 0; i < WRITES; ++i) {
      if (!write_file_carefully(path, text)) ++failed;
    }
  };
  std::thread first(writer, a);
  std::thread second(writer, b);
  first.join();
  second.join();
  done = true;
  reader.join();
  EXPECT_EQ(failed.load(), 0);
  EXPECT_EQ(torn.load(), 0) << "of " << reads.load() << " reads";
  const std::string last = file_contents(path);
  EXPECT_TRUE(last == a || last == b);
  EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"best.txt"}) << "no temporary file left";
}

}  // namespace
}  // namespace wayfarrow::config
