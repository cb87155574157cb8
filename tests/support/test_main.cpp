// The main of every test program. ctest runs one process per test suite (through
// run_isolated.sh, which gives the process an empty HOME, TMPDIR and working folder and
// clears the machine's settings); this main gives each test case inside it fresh ones
// of its own, so a case still finds the home folder empty whatever the case before it
// wrote, and its files are gone when it ends.

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class FreshFoldersPerCase : public testing::EmptyTestEventListener {
 public:
  explicit FreshFoldersPerCase(fs::path base) : base_(std::move(base)) {}

  void OnTestStart(const testing::TestInfo&) override {
    ++count_;
    std::error_code error;
    current_ = base_ / ("case-" + std::to_string(count_));
    fs::remove_all(current_, error);
    for (const char* sub : {"home", "work", "tmp"}) fs::create_directories(current_ / sub, error);
    if (error) {
      std::fprintf(stderr, "Could not make the case's folders under %s: %s\n", current_.c_str(),
                   error.message().c_str());
      return;
    }
    ::setenv("HOME", (current_ / "home").c_str(), 1);
    ::setenv("TMPDIR", (current_ / "tmp").c_str(), 1);
    fs::current_path(current_ / "work", error);
  }

  void OnTestEnd(const testing::TestInfo&) override {
    std::error_code error;
    fs::current_path(base_, error);
    ::setenv("HOME", home_.c_str(), 1);
    ::setenv("TMPDIR", tmpdir_.c_str(), 1);
    fs::remove_all(current_, error);
  }

  void remember_process_folders() {
    const char* home = ::getenv("HOME");
    const char* tmpdir = ::getenv("TMPDIR");
    home_ = home != nullptr ? home : "";
    tmpdir_ = tmpdir != nullptr ? tmpdir : fs::temp_directory_path().string();
  }

 private:
  fs::path base_;
  fs::path current_;
  std::string home_;
  std::string tmpdir_;
  int count_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  std::error_code error;
  // The cases' folders go under the process's own temporary folder.
  const fs::path base = fs::temp_directory_path(error) / "cases";
  if (!error) fs::create_directories(base, error);
  if (!error) {
    auto* fresh = new FreshFoldersPerCase(base);
    fresh->remember_process_folders();
    testing::UnitTest::GetInstance()->listeners().Append(fresh);  // gtest owns it
  } else {
    std::fprintf(stderr, "No temporary folder for the test cases: %s\n", error.message().c_str());
  }
  return RUN_ALL_TESTS();
}
