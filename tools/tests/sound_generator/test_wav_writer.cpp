#include "wav_writer.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "wav_reader.hpp"

namespace {

namespace fs = std::filesystem;
using wayfarrow::synth::wav_bytes;
using wayfarrow::synth::write_wav;
using wayfarrow::synth::testing::read_wav;
using wayfarrow::synth::testing::expect_game_format;

class WavWriterTest : public ::testing::Test {
 protected:
  fs::path folder_ = fs::temp_directory_path() /
                     ("wayfarrow_wav_writer_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));

  void SetUp() override { fs::create_directories(folder_); }
  void TearDown() override { fs::remove_all(folder_); }
};

// Both extremes, the values next to zero and one whose two bytes differ, in an odd count.
const std::vector<std::int16_t> FIXTURE{0, 1, -1, 32767, -32768, 258, -300};

TEST_F(WavWriterTest, HeaderIsThePlainFortyFourBytesOfMonoSixteenBitPcm) {
  const std::vector<std::uint8_t> bytes = wav_bytes(FIXTURE);
  const std::vector<std::uint8_t> header{
      'R', 'I', 'F', 'F', 50,  0,   0, 0,  // 36 + 14 bytes of samples
      'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
      16,  0,   0,   0,                    // fmt chunk size
      1,   0,   1,   0,                    // PCM, one channel
      0x44, 0xAC, 0, 0,                    // 44,100 samples a second
      0x88, 0x58, 1, 0,                    // 88,200 bytes a second
      2,   0,   16,  0,                    // two bytes a sample, 16 bits
      'd', 'a', 't', 'a', 14,  0,   0, 0,
  };
  ASSERT_EQ(bytes.size(), header.size() + 2 * FIXTURE.size());
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 44), header);
  // Little-endian, two's complement: 258 is 0x0102, -300 is 0xFED4.
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 44, bytes.end()),
            (std::vector<std::uint8_t>{0, 0, 1, 0, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x80, 0x02, 0x01, 0xD4, 0xFE}));
}

TEST_F(WavWriterTest, WrittenFileReadsBackWithItsFormatAndSamples) {
  const fs::path file = folder_ / "sub" / "fixture.wav";
  write_wav(file, FIXTURE);
  const auto wav = read_wav(file);
  expect_game_format(wav);
  EXPECT_EQ(wav.samples, FIXTURE);
  EXPECT_FALSE(fs::exists(folder_ / "sub" / "fixture.wav.partial"));
}

TEST_F(WavWriterTest, EmptySoundIsAValidFileWithNoSamples) {
  const fs::path file = folder_ / "empty.wav";
  write_wav(file, {});
  const auto wav = read_wav(file);
  EXPECT_EQ(wav.file_size, 44U);
  EXPECT_EQ(wav.data_size, 0U);
  EXPECT_TRUE(wav.samples.empty());
}

TEST_F(WavWriterTest, UnwritablePlaceThrowsAndLeavesNoFile) {
  // A plain file where the folder should be.
  const fs::path blocker = folder_ / "not_a_folder";
  std::ofstream(blocker) << "x";
  EXPECT_ANY_THROW(write_wav(blocker / "sound.wav", FIXTURE));
  // A folder where the file should be: the rename fails, the partial file is removed.
  const fs::path taken = folder_ / "taken.wav";
  fs::create_directories(taken / "inside");
  EXPECT_ANY_THROW(write_wav(taken, FIXTURE));
  EXPECT_FALSE(fs::exists(folder_ / "taken.wav.partial"));
}

}  // namespace
