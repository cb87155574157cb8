/*
 * Tests the precedence rules of load_configuration (process environment, then the working
 * directory's .env, then the home .env) and the limits on the working directory's file. That file
 * may set only names in LOCAL_FILE_NAMES, and SDL_AUDIODRIVER only to one of four drivers. The
 * load returns a report of refused names and refused values. configuration_warnings turns that
 * report into warning lines that name variables but never print their values, and
 * print_warnings_once prints them only while a shared atomic flag is unset. AllGuards clears every
 * variable a test may touch.
 */
#include "core/config/config_loader.hpp"

#include "core/config/local_settings.hpp"

#include "support/console_capture.hpp"
#include "support/env_guard.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using wayfarrow::config::load_configuration;
using wayfarrow::testing::ConsoleCapture;
using wayfarrow::testing::EnvGuard;
using wayfarrow::testing::TempDir;
using wayfarrow::testing::WorkingDirGuard;

// Two of the settings the working directory's file may set (the launcher only reports them).
constexpr const char* VAR = "GCS_BUCKET_NAME";
constexpr const char* OTHER = "GCP_PROJECT_ID";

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

// VAR and OTHER are both names the working directory's file may set, so these precedence cases
// never meet a refusal.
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
    EnvGuard guard(VAR);
    if (c.process) {
      guard.set(*c.process);
    } else {
      guard.unset();
    }
    TempDir local;
    TempDir home;
    if (c.local) local.write_env(setting_line(*c.local));
    if (c.home) home.write_env(setting_line(*c.home));

    load_configuration(local.path(), home.path());
    EXPECT_EQ(guard.current(), c.expected);
  }
}

// A value set by the first load counts as a process value later, so the rewritten local file
// cannot replace it. OTHER, still unset, is filled from the home file.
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

// Local and home are the same folder here, and VAR is set whichever way the file is treated.
TEST(ConfigLoader, SameDirectoryAsLocalAndHomeIsHarmless) {
  EnvGuard var(VAR);
  var.unset();
  TempDir dir;
  dir.write_env(std::string(VAR) + "=shared\n");
  load_configuration(dir.path(), dir.path());
  EXPECT_EQ(var.current(), "shared");
}

// Of two assignments in one file only the first is taken; the later "two" is not applied even
// though VAR is then still unset in the process.
TEST(ConfigLoader, FirstOfTwoAssignmentsInOneFileWins) {
  EnvGuard var(VAR);
  var.unset();
  TempDir local;
  local.write_env(std::string(VAR) + "=one\n" + VAR + "=two\n");
  load_configuration(local.path(), {});
  EXPECT_EQ(var.current(), "one");
}

// None of these cases stops a later good file being read, and none of them prints.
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

// The junk lines must not stop the valid lines around them from being read, and nothing is
// printed.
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

// The no-argument form uses the current directory and $HOME; the directory guard is declared last
// so it is restored first.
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

namespace more {

using wayfarrow::config::configuration_warnings;
using wayfarrow::config::LOCAL_FILE_NAMES;
using wayfarrow::config::print_warnings_once;
using wayfarrow::config::refused_names_line;

// Names a planted .env might use to read or redirect the player's traffic or to load code.
const std::vector<std::string> PLANTED_NAMES = {
    "GEMINI_BASE_URL", "SSLKEYLOGFILE", "HTTPS_PROXY", "http_proxy", "OPENSSL_CONF",
    "SDL_DYNAMIC_API", "SDL_VIDEO_X11_VISUALID", "LD_PRELOAD", "gemini_api_key",
};

// Guards (and clears) every name a test below may set.
struct AllGuards {
  AllGuards() {
    // Guards every allowed name, every planted name, HOME and a test-only name. All of them start
    // unset except HOME, which keeps its value until a test sets it itself.
    for (const auto name : LOCAL_FILE_NAMES) add(std::string(name));
    for (const auto& name : PLANTED_NAMES) add(name);
    add("HOME");
    add("WAYFARROW_TEST_ANY_NAME");
  }
  void add(const std::string& name) {
    guards.push_back(std::make_unique<EnvGuard>(name));
    if (name != "HOME") guards.back()->unset();
  }
  std::vector<std::unique_ptr<EnvGuard>> guards;
};

// Returns nullopt for an unset variable, so unset and empty stay apart.
std::optional<std::string> env(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value ? std::optional<std::string>(value) : std::nullopt;
}

// Writes a value for each allowed name, then for each planted name, with GEMINI_BASE_URL written
// twice. Allowed names are set and planted ones are not. refused_names follows the file's order
// and lists each name once. The lowercase http_proxy and gemini_api_key are refused while
// GEMINI_API_KEY is accepted in a later test, so names are matched case for case.
TEST(ConfigLoader, TheWorkingDirectorysFileSetsOnlyTheGamesOwnSettings) {
  const AllGuards guards;
  TempDir local;
  TempDir home;
  std::string text;
  // SDL_AUDIODRIVER takes only a driver's name (its own test below).
  auto local_value = [](std::string_view name) {
    // SDL_AUDIODRIVER gets a driver it accepts, so it is never refused for its value here.
    return name == "SDL_AUDIODRIVER" ? std::string("alsa") : "local-" + std::string(name);
  };
  for (const auto name : LOCAL_FILE_NAMES) text += std::string(name) + "=" + local_value(name) + "\n";
  for (std::size_t i = 0; i < PLANTED_NAMES.size(); ++i) {
    text += PLANTED_NAMES[i] + "=planted-value-" + std::to_string(i) + "\n";
  }
  text += "GEMINI_BASE_URL=planted-value-again\n";  // named twice, listed once
  local.write_env(text);

  ConsoleCapture console;
  const auto report = load_configuration(local.path(), home.path());
  for (const auto name : LOCAL_FILE_NAMES) EXPECT_EQ(env(std::string(name)), local_value(name)) << name;
  for (const auto& name : PLANTED_NAMES) EXPECT_EQ(env(name), std::nullopt) << name;
  EXPECT_EQ(report.refused_names, PLANTED_NAMES);
  // The load itself prints nothing; the warning line names the names and no value.
  EXPECT_EQ(console.text(), "");
  const auto lines = configuration_warnings(report);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0],
            "Warning: The working directory's .env may set only the game's own settings; ignored: "
            "['GEMINI_BASE_URL', 'SSLKEYLOGFILE', 'HTTPS_PROXY', 'http_proxy', 'OPENSSL_CONF', "
            "'SDL_DYNAMIC_API', 'SDL_VIDEO_X11_VISUALID', 'LD_PRELOAD', 'gemini_api_key']");
  // The warning names only the variables; none of the planted values appears in it.
  EXPECT_EQ(lines[0].find("planted-value"), std::string::npos);
}

// The working directory's .env may name only a driver that plays sound (or none) in
// SDL_AUDIODRIVER; SDL's disk driver would write the game's sound into that folder.
TEST(ConfigLoader, TheWorkingDirectorysFileNamesOnlyAudioDriversThatPlay) {
  struct Case {
    const char* value;
    bool taken;
  };
  // A driver is taken only on an exact, lowercase match of pulseaudio, pipewire, alsa or dummy. An
  // empty value, a list, another case or any other driver is refused.
  const Case cases[] = {
      {"pulseaudio", true}, {"pipewire", true}, {"alsa", true},         {"dummy", true},
      {"disk", false},      {"", false},        {"pulseaudio,disk", false}, {"DISK", false},
      {"Alsa", false},      {"alsa disk", false},   {"jack", false},        {"sndio", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const AllGuards guards;
    TempDir local;
    TempDir home;
    local.write_env(std::string("SDL_AUDIODRIVER=") + c.value + "\nGCP_PROJECT_ID=local-project\n");
    // A refused value goes to refused_values, not refused_names, and the rest of the file is still
    // read.
    const auto report = load_configuration(local.path(), home.path());
    EXPECT_EQ(env("GCP_PROJECT_ID"), "local-project") << "the rest of the file is read";
    EXPECT_TRUE(report.refused_names.empty());
    if (c.taken) {
      EXPECT_EQ(env("SDL_AUDIODRIVER"), c.value);
      EXPECT_TRUE(configuration_warnings(report).empty());
    } else {
      EXPECT_EQ(env("SDL_AUDIODRIVER"), std::nullopt);
      EXPECT_EQ(report.refused_values, std::vector<std::string>{"SDL_AUDIODRIVER"});
      const auto lines = configuration_warnings(report);
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0],
                "Warning: The working directory's .env may set SDL_AUDIODRIVER only to pulseaudio, pipewire, "
                "alsa or dummy; ignored");
    }
  }
  // The home file is the player's own: any driver, the disk included.
  const AllGuards guards;
  TempDir local;
  TempDir home;
  // The home file may set the disk driver; only the working directory's file has the driver list
  // applied.
  home.write_env("SDL_AUDIODRIVER=disk\n");
  const auto report = load_configuration(local.path(), home.path());
  EXPECT_EQ(env("SDL_AUDIODRIVER"), "disk");
  EXPECT_TRUE(report.refused_values.empty());
}

TEST(ConfigLoader, TheHomeFileMaySetAnyName) {
  const AllGuards guards;
  TempDir local;
  TempDir home;
  local.write_env("GEMINI_BASE_URL=http://127.0.0.1:1\n");
  home.write_env("GEMINI_BASE_URL=http://127.0.0.1:2\nWAYFARROW_TEST_ANY_NAME=home\n");
  // The local entry is refused and never sets the variable, so the lookup reaches the home file,
  // whose value is taken.
  const auto report = load_configuration(local.path(), home.path());
  // The local file's address is refused, so the home file's is taken, not overridden.
  EXPECT_EQ(env("GEMINI_BASE_URL"), "http://127.0.0.1:2");
  EXPECT_EQ(env("WAYFARROW_TEST_ANY_NAME"), "home");
  EXPECT_EQ(report.refused_names, std::vector<std::string>{"GEMINI_BASE_URL"});
}

TEST(ConfigLoader, StartedInTheHomeDirectoryItsFileIsTheHomeFile) {
  TempDir home;
  fs::create_directory(home.path() / "game");
  TempDir elsewhere;
  fs::create_directory_symlink(home.path(), elsewhere.path() / "link-to-home");
  home.write_env("GEMINI_BASE_URL=http://127.0.0.1:3\nWAYFARROW_TEST_ANY_NAME=home\n");

  struct Case {
    const char* name;
    fs::path working_dir;
    bool counts_as_home;
  };
  // A working directory that is the home folder counts as home: the same path, a trailing dot, or
  // a link to it. Then its file may set any name and nothing is refused. A subfolder is a local
  // folder, so the comparison is by folder rather than path text.
  const Case cases[] = {
      {"the same path", home.path(), true},
      {"with a trailing dot", home.path() / ".", true},
      {"through a link", elsewhere.path() / "link-to-home", true},
      {"a folder inside home is not home", home.path() / "game", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const AllGuards guards;
    // Only the subfolder gets its own copy, so there is a local file with a name to refuse.
    if (!c.counts_as_home) fs::copy_file(home.path() / ".env", c.working_dir / ".env");
    const auto report = load_configuration(c.working_dir, home.path());
    // Either way the home file sets everything; only a real local file is refused names.
    EXPECT_EQ(env("GEMINI_BASE_URL"), "http://127.0.0.1:3");
    EXPECT_EQ(report.refused_names.empty(), c.counts_as_home);
  }
}

TEST(ConfigLoader, TheProgramsLoadWarnsOnceAboutRefusedNamesAndValuesWithoutTheValues) {
  // The launcher's load, then the gateway's: the lines come once, from the first load.
  const AllGuards guards;
  TempDir local;
  TempDir home;
  local.write_env("SSLKEYLOGFILE=/tmp/secret-keylog-path\nGEMINI_API_KEY=AIza-secret-key\n"
                  "GEMINI_MODEL=../../secret-model-path\n");
  home.write_env("GEMINI_BASE_URL=http://secret-host.example:8080\n");

  ConsoleCapture console;
  std::atomic<bool> printed{false};
  // Both loads share one flag, so only the first prints. The output is the refused name, then the
  // base-URL warning for plain http to another host, then the model warning for an id with
  // slashes. Neither fallback line contains the rejected value.
  print_warnings_once(load_configuration(local.path(), home.path()), printed);
  print_warnings_once(load_configuration(local.path(), home.path()), printed);
  const std::vector<std::string> expected = {
      "Warning: The working directory's .env may set only the game's own settings; ignored: ['SSLKEYLOGFILE']",
      "Warning: GEMINI_BASE_URL may use plain http:// only for this computer (127.0.0.1, ::1, localhost); "
      "using https://generativelanguage.googleapis.com",
      "Warning: GEMINI_MODEL is not a model id (1 to 100 letters, digits, '.', '_' or '-'); using "
      "gemini-3-flash-preview",
  };
  EXPECT_EQ(console.lines(), expected);
  EXPECT_EQ(console.text().find("secret"), std::string::npos) << console.text();
}

TEST(ConfigLoader, StartedInTheHomeDirectoryOnlyTheRefusedValuesAreWarnedAbout) {
  const AllGuards guards;
  TempDir home;
  home.write_env("GEMINI_BASE_URL=ftp://secret.example\nGEMINI_MODEL=gemini 3\nSSLKEYLOGFILE=/tmp/secret\n");
  const auto report = load_configuration(home.path(), home.path());
  EXPECT_EQ(env("SSLKEYLOGFILE"), "/tmp/secret");
  EXPECT_EQ(configuration_warnings(report),
            (std::vector<std::string>{
                "Warning: GEMINI_BASE_URL is not an https:// address; using https://generativelanguage.googleapis.com",
                "Warning: GEMINI_MODEL is not a model id (1 to 100 letters, digits, '.', '_' or '-'); using "
                "gemini-3-flash-preview"}));
}

TEST(ConfigLoader, NothingToWarnAboutPrintsNothing) {
  const AllGuards guards;
  TempDir local;
  TempDir home;
  // A model id made of letters, digits, '.' and '-' is accepted, and an https address on any host
  // is accepted as the base URL.
  local.write_env("GEMINI_MODEL=gemini-2.5-flash\n");
  home.write_env("GEMINI_BASE_URL=https://proxy.example/gemini\n");
  ConsoleCapture console;
  std::atomic<bool> printed{false};
  print_warnings_once(load_configuration(local.path(), home.path()), printed);
  EXPECT_EQ(console.text(), "");
  // The flag stays false when there was nothing to print.
  EXPECT_FALSE(printed.load());
}

TEST(ConfigLoader, APlantedFileWithAMillionNamesIsReadInOnePass) {
  // Refused names are kept once each without a search through the list so far, which
  // would hold the start of the game for hours (the test's time-out catches that; the
  // read takes seconds, bench/env_file_bench measures it).
  TempDir local;
  std::string text;
  constexpr int NAMES = 1'000'000;
  text.reserve(NAMES * 16U);
  // Names PLANTED_0 to PLANTED_999999, then PLANTED_0 again. refused_names must hold each name
  // once in file order.
  for (int i = 0; i < NAMES; ++i) text += "PLANTED_" + std::to_string(i) + "=x\n";
  text += "PLANTED_0=again\n";
  local.write_env(text);
  const auto report = load_configuration(local.path(), {});
  ASSERT_EQ(report.refused_names.size(), static_cast<std::size_t>(NAMES));
  EXPECT_EQ(report.refused_names.back(), "PLANTED_999999");
  // The line lists the first ten names, PLANTED_0 to PLANTED_9, then the remaining 1,000,000 − 10
  // = 999990 as a count.
  EXPECT_TRUE(refused_names_line(report.refused_names).ends_with("'PLANTED_9'] and 999990 more"));
}

TEST(ConfigLoader, AnUnsetOrEmptyHomeNeverMakesTheWorkingDirectoryTheHome) {
  // An empty HOME taken as a path is "", and "" / ".env" is the working directory's
  // file: read as the home file, a planted GEMINI_BASE_URL would be taken. The account's
  // home directory stands in for HOME instead (whatever that holds, it is not this
  // folder).
  struct Case {
    const char* name;
    std::optional<std::string> home;
  };
  const Case cases[] = {{"HOME unset", std::nullopt}, {"HOME empty", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const AllGuards guards;
    EnvGuard home_variable("HOME");
    if (c.home) {
      home_variable.set(*c.home);
    } else {
      home_variable.unset();
    }
    TempDir local;
    local.write_env("GEMINI_BASE_URL=http://127.0.0.1:9/planted\nGEMINI_MODEL=local-model\n");
    const WorkingDirGuard in_local(local.path());
    // The capture keeps the warnings for the refused address out of the test output.
    ConsoleCapture console;
    wayfarrow::config::load_configuration();
    EXPECT_NE(env("GEMINI_BASE_URL"), "http://127.0.0.1:9/planted");
    EXPECT_EQ(env("GEMINI_MODEL"), "local-model") << "the working directory's own settings are read";
  }
}

// At most ten names are listed, followed by "and N more". A name longer than 64 characters is cut
// to 64 and followed by "...": 65 A's become 64 A's and "...". An empty list gives an empty line,
// meaning no warning.
TEST(RefusedNamesLine, ListsAtMostTenNamesAndCutsLongOnes) {
  const std::string prefix = "Warning: The working directory's .env may set only the game's own settings; ignored: ";
  std::vector<std::string> twelve;
  for (int i = 0; i < 12; ++i) twelve.push_back("N" + std::to_string(i));
  struct Case {
    const char* name;
    std::vector<std::string> names;
    std::string line;
  };
  const Case cases[] = {
      {"none", {}, ""},
      {"one", {"SSLKEYLOGFILE"}, prefix + "['SSLKEYLOGFILE']"},
      {"twelve", twelve, prefix + "['N0', 'N1', 'N2', 'N3', 'N4', 'N5', 'N6', 'N7', 'N8', 'N9'] and 2 more"},
      {"a very long name", {std::string(65, 'A')}, prefix + "['" + std::string(64, 'A') + "...']"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(refused_names_line(c.names), c.line);
  }
}

}  // namespace more

}  // namespace
