/*
 * Checks the console report that check_environment prints for five environment variables. The
 * report is always a blank line and the heading, followed by one check line per set variable in a
 * fixed order, or by a hint line when none is set. The fixture unsets all five through EnvGuards
 * before each test, so the shell's own values never reach the report. report() captures the lines
 * that one call prints. The token is reported only as configured, and one test checks that its
 * value never shows.
 */
#include "app/env_report.hpp"

#include "support/console_capture.hpp"
#include "support/env_guard.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using wayfarrow::launcher::check_environment;
using wayfarrow::testing::ConsoleCapture;
using wayfarrow::testing::EnvGuard;

// The line after the blank that opens every report.
const std::string HEADING = "📋 Environment Configuration:";
// Two blanks, U+2139, U+FE0F, two blanks, the text.
const std::string HINT =
    "  \xE2\x84\xB9\xEF\xB8\x8F  No environment variables configured (copy .env.example to .env)";

// Starts every test with the five reported variables unset, whatever the shell had.
class EnvReport : public ::testing::Test {
 protected:
  EnvReport() {
    // Unsetting here means each TEST_F starts with none of the five set, whatever order the tests
    // run in.
    for (auto& guard : guards_) guard.unset();
  }

  // The accessors index guards_ in the order the array is built.
  EnvGuard& credentials() { return guards_[0]; }
  EnvGuard& project() { return guards_[1]; }
  EnvGuard& bucket() { return guards_[2]; }
  EnvGuard& token() { return guards_[3]; }
  EnvGuard& connect_host() { return guards_[4]; }

  // The capture covers this call alone; the expected vectors show that the first captured line is
  // empty.
  std::vector<std::string> report() {
    ConsoleCapture console;
    check_environment();
    return console.lines();
  }

 private:
  // This order matches the indexes the accessors use and the indexes in
  // OneVariableSetReplacesTheHint's cases.
  std::array<EnvGuard, 5> guards_{EnvGuard("GOOGLE_APPLICATION_CREDENTIALS"),
                                  EnvGuard("GCP_PROJECT_ID"), EnvGuard("GCS_BUCKET_NAME"),
                                  EnvGuard("OP_SERVICE_ACCOUNT_TOKEN"),
                                  EnvGuard("OP_CONNECT_HOST")};
};

TEST_F(EnvReport, NoneSetGivesHeadingAndHint) {
  EXPECT_EQ(report(), (std::vector<std::string>{"", HEADING, HINT}));
}

// Five empty values give the same output as five unset ones: the hint, with no check lines.
TEST_F(EnvReport, EmptyValuesCountAsNotSet) {
  credentials().set("");
  project().set("");
  bucket().set("");
  token().set("");
  connect_host().set("");
  EXPECT_EQ(report(), (std::vector<std::string>{"", HEADING, HINT}));
}

TEST_F(EnvReport, AllSetInTableOrderWithoutTheToken) {
  // Set out of order: the report's order is its own.
  connect_host().set("https://connect.example");
  token().set("ops_SECRET_TOKEN_VALUE");
  bucket().set("trail-bucket");
  project().set("wayfarrow-dev");
  credentials().set("/keys/sa.json");

  // The token's line is the only one that carries no value.
  const auto lines = report();
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "",
                       HEADING,
                       "  ✓ GCP Credentials: /keys/sa.json",
                       "  ✓ GCP Project ID: wayfarrow-dev",
                       "  ✓ GCS Bucket: trail-bucket",
                       "  ✓ 1Password Service Account configured",
                       "  ✓ 1Password Connect Host: https://connect.example",
                   }));
}

TEST_F(EnvReport, OneVariableSetReplacesTheHint) {
  struct Case {
    const char* name;
    int index;
    std::string expected_line;
  };
  const Case cases[] = {
      {"credentials", 0, "  ✓ GCP Credentials: value-x"},
      {"project", 1, "  ✓ GCP Project ID: value-x"},
      {"bucket", 2, "  ✓ GCS Bucket: value-x"},
      {"token", 3, "  ✓ 1Password Service Account configured"},
      {"connect host", 4, "  ✓ 1Password Connect Host: value-x"},
  };
  EnvGuard* all[] = {&credentials(), &project(), &bucket(), &token(), &connect_host()};
  // Each case sets one variable, expects its single line in place of the hint, then unsets it so
  // the next case again starts with none set.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    all[c.index]->set("value-x");
    EXPECT_EQ(report(), (std::vector<std::string>{"", HEADING, c.expected_line}));
    all[c.index]->unset();
  }
}

TEST_F(EnvReport, TokenValueIsNeverPrinted) {
  // A token that shares text with the labels must not leak either, in any part.
  token().set("ops_eyJ-1Password-configured-Service");
  project().set("p");
  ConsoleCapture console;
  check_environment();
  const std::string text = console.text();
  // The search runs over the whole text rather than line by line, so a fragment of the value in
  // any line fails the test.
  EXPECT_EQ(text.find("ops_eyJ"), std::string::npos);
  EXPECT_EQ(text.find("1Password-configured"), std::string::npos);
  // The fixed configured line still appears, ending in a newline.
  EXPECT_NE(text.find("  ✓ 1Password Service Account configured\n"), std::string::npos);
}

}  // namespace
