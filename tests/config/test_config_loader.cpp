/*
 * Tests how load_configuration fills environment variables from .env files. A variable already set
 * in the process is never changed. Otherwise the working directory's file is read before the home
 * file, and within one file the first assignment wins. EnvGuard takes charge of each variable a
 * test touches, and each test writes its files into its own TempDir folders. ConsoleCapture
 * confirms that missing, odd or corrupt files print nothing.
 */
#include "config/config_loader.hpp"

#include "support/console_capture.hpp"
#include "support/env_guard.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;
using wayfarrow::config::load_configuration;
using wayfarrow::testing::ConsoleCapture;
using wayfarrow::testing::EnvGuard;

// A fresh directory under the system's temp folder, removed with everything in it.
class TempDir {
 public:
  // mkdtemp replaces the trailing XXXXXX in the buffer itself and creates the folder, which is why
  // it is given pattern.data(). On failure the constructor throws before path_ is set.
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "wayfarrow-config-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code error;
    fs::remove_all(path_, error);
  }
  // Copying is deleted so that two objects never remove the same folder.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const fs::path& path() const { return path_; }

  // Binary mode with truncation writes the text byte for byte and replaces any earlier .env. The
  // tests rely on that when they rewrite a file between two loads.
  void write_env(const std::string& text) const {
    std::ofstream out(path_ / ".env", std::ios::binary | std::ios::trunc);
    out << text;
  }

 private:
  fs::path path_;
};

// Changes the working directory for one test and goes back afterwards.
class WorkingDirGuard {
 public:
  // The previous directory is read before the change so that the destructor can go back to it. If
  // changing to dir throws, the constructor fails and there is nothing to restore.
  explicit WorkingDirGuard(const fs::path& dir) : previous_(fs::current_path()) {
    fs::current_path(dir);
  }
  ~WorkingDirGuard() {
    std::error_code error;
    fs::current_path(previous_, error);
  }
  WorkingDirGuard(const WorkingDirGuard&) = delete;
  WorkingDirGuard& operator=(const WorkingDirGuard&) = delete;

 private:
  fs::path previous_;
};

// This variable is set and checked by every test below, and each test hands it to an EnvGuard
// first.
constexpr const char* VAR = "WAYFARROW_TEST_SETTING";

// One "VAR=value" line. Built by appending: GCC 12 at -O2 wrongly warns about
// `std::string&& + ...` (-Warray-bounds) once the standard headers come in through a
// precompiled header.
std::string setting_line(const std::string& value) {
  std::string line(VAR);
  line += '=';
  line += value;
  line += '\n';
  return line;
}
constexpr const char* OTHER = "WAYFARROW_TEST_OTHER";

// Each case sets or unsets the variable in the process and writes each .env only where a value is
// given, then checks the value after one load; an expected nullopt means it stays unset. The
// empty-process case shows that a variable set to "" counts as set, not as missing.
TEST(ConfigLoader, ProcessEnvironmentThenLocalFileThenHomeFile) {
  struct Case {
    const char* name;
    std::optional<std::string> process;
    std::optional<std::string> local;
    std::optional<std::string> home;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"process wins over both files", "process", "local", "home", "process"},
      {"process wins over the local file", "process", "local", std::nullopt, "process"},
      {"process wins over the home file", "process", std::nullopt, "home", "process"},
      {"an empty process value is still set", "", "local", "home", ""},
      {"local file wins over the home file", std::nullopt, "local", "home", "local"},
      {"local file alone", std::nullopt, "local", std::nullopt, "local"},
      {"home file alone", std::nullopt, std::nullopt, "home", "home"},
      {"set nowhere", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The guard is declared inside the loop, so it ends with each case before the next one sets
    // the variable again.
    EnvGuard guard(VAR);
    if (c.process) {
      guard.set(*c.process);
    } else {
      guard.unset();
    }
    // Each case gets new folders, so a file written in one case can never be read in the next.
    TempDir local;
    TempDir home;
    if (c.local) local.write_env(setting_line(*c.local));
    if (c.home) home.write_env(setting_line(*c.home));

    load_configuration(local.path(), home.path());
    EXPECT_EQ(guard.current(), c.expected);
  }
}

// The second and third loads leave VAR at "first" even after both files change. A value set by an
// earlier load counts as a process value, while OTHER, still unset, is taken from the rewritten
// home file.
TEST(ConfigLoader, SecondCallOnlyFillsVariablesStillUnset) {
  EnvGuard var(VAR);
  EnvGuard other(OTHER);
  var.unset();
  other.unset();
  TempDir local;
  TempDir home;
  local.write_env(std::string(VAR) + "=first\n");

  load_configuration(local.path(), home.path());
  ASSERT_EQ(var.current(), "first");
  EXPECT_EQ(other.current(), std::nullopt);

  SCOPED_TRACE("unchanged files: nothing changes");
  load_configuration(local.path(), home.path());
  EXPECT_EQ(var.current(), "first");
  EXPECT_EQ(other.current(), std::nullopt);

  SCOPED_TRACE("the files changed in between: only the new variable is taken");
  local.write_env(std::string(VAR) + "=second\n");
  home.write_env(std::string(OTHER) + "=gained\n" + VAR + "=third\n");
  load_configuration(local.path(), home.path());
  EXPECT_EQ(var.current(), "first");
  EXPECT_EQ(other.current(), "gained");
}

// The folder is passed as both local and home; one read sets VAR, and whatever a second read of
// the same file does, the value stays "shared".
TEST(ConfigLoader, SameDirectoryAsLocalAndHomeIsHarmless) {
  EnvGuard var(VAR);
  var.unset();
  TempDir dir;
  dir.write_env(std::string(VAR) + "=shared\n");
  load_configuration(dir.path(), dir.path());
  EXPECT_EQ(var.current(), "shared");
}

TEST(ConfigLoader, FirstOfTwoAssignmentsInOneFileWins) {
  EnvGuard var(VAR);
  var.unset();
  TempDir local;
  local.write_env(std::string(VAR) + "=one\n" + VAR + "=two\n");
  // Passing {} as home means only the local file can set anything.
  load_configuration(local.path(), {});
  EXPECT_EQ(var.current(), "one");
}

// Covers a folder with no .env, a home path that does not exist, two empty paths, and a .env that
// is a directory. None of these stops the next file being read or prints anything.
TEST(ConfigLoader, MissingOrOddFilesAreSkippedSilently) {
  EnvGuard var(VAR);
  var.unset();
  TempDir empty_local;
  TempDir dir_as_env;
  fs::create_directory(dir_as_env.path() / ".env");
  TempDir home;
  home.write_env(std::string(VAR) + "=home\n");

  ConsoleCapture console;
  SCOPED_TRACE("no files at all");
  load_configuration(empty_local.path(), empty_local.path() / "does-not-exist");
  EXPECT_EQ(var.current(), std::nullopt);

  SCOPED_TRACE("empty paths");
  load_configuration({}, {});
  EXPECT_EQ(var.current(), std::nullopt);

  SCOPED_TRACE("a directory named .env, then a good home file");
  load_configuration(dir_as_env.path(), home.path());
  EXPECT_EQ(var.current(), "home");

  EXPECT_EQ(console.text(), "");
}

// The file holds all 256 byte values, including NUL and a newline, then one line of 10 MiB of 0xff
// bytes. The good lines before and after the junk must both still be read, with no output.
TEST(ConfigLoader, SurvivesBinaryJunkAndATenMegabyteLine) {
  EnvGuard var(VAR);
  EnvGuard other(OTHER);
  var.unset();
  other.unset();

  std::string text = std::string(VAR) + "=before\n";
  for (int byte = 0; byte < 256; ++byte) text.push_back(static_cast<char>(byte));
  text += "\n" + std::string(10U * 1024U * 1024U, '\xff') + "\n";
  text += std::string(OTHER) + "=after\n";
  TempDir local;
  local.write_env(text);

  ConsoleCapture console;
  load_configuration(local.path(), {});
  EXPECT_EQ(var.current(), "before");
  EXPECT_EQ(other.current(), "after");
  EXPECT_EQ(console.text(), "");
}

// With no arguments, the local file is the .env in the current directory and the home file is the
// one in $HOME. VAR comes from the local file, OTHER only from home. The WorkingDirGuard is
// declared last, so it is destroyed first and the old directory is restored before the folders are
// removed.
TEST(ConfigLoader, WithoutArgumentsReadsWorkingDirectoryThenHome) {
  EnvGuard var(VAR);
  EnvGuard other(OTHER);
  EnvGuard home_var("HOME");
  var.unset();
  other.unset();
  TempDir local;
  TempDir home;
  local.write_env(std::string(VAR) + "=local\n");
  home.write_env(std::string(VAR) + "=home\n" + OTHER + "=home\n");
  home_var.set(home.path().string());
  const WorkingDirGuard in_local(local.path());

  load_configuration();
  EXPECT_EQ(var.current(), "local");
  EXPECT_EQ(other.current(), "home");
}

}  // namespace
