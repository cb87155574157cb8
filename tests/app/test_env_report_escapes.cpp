// The environment report prints the values of variables that a .env file in any folder
// may set; whatever bytes they hold, nothing reaches the terminal that it could act on.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/env_report.hpp"
#include "support/console_capture.hpp"
#include "support/env_guard.hpp"

namespace {

using wayfarrow::launcher::check_environment;
using wayfarrow::testing::ConsoleCapture;
using wayfarrow::testing::EnvGuard;

// Each of the four value-printing variables is paired with each of the eight values, one variable
// set per round.
TEST(EnvReportEscapes, EveryKindOfControlByteIsPrintedVisibly) {
  struct Variable {
    const char* name;
    const char* line_start;
  };
  // The token is absent because its value is never printed; line_start is the text its check line
  // carries before the value.
  const Variable variables[] = {
      {"GOOGLE_APPLICATION_CREDENTIALS", "  \u2713 GCP Credentials: "},
      {"GCP_PROJECT_ID", "  \u2713 GCP Project ID: "},
      {"GCS_BUCKET_NAME", "  \u2713 GCS Bucket: "},
      {"OP_CONNECT_HOST", "  \u2713 1Password Connect Host: "},
  };
  struct Value {
    const char* kind;
    std::string value;
    std::string printed;
  };
  // In the expected text each control byte, DEL, both bytes of the two-byte C1 form and each byte
  // that is not valid UTF-8 appear as a backslash, x and two lowercase hex digits, while the
  // accented letter and the emoji pass through unchanged.
  const Value values[] = {
      {"ESC and BEL of a title change", "p\x1b]2;owned\x07q", "p\\x1b]2;owned\\x07q"},
      {"a clipboard write", "\x1b]52;c;ZWNobyBoaQ==\x1b\\", "\\x1b]52;c;ZWNobyBoaQ==\\x1b\\"},
      {"a CSI sequence", "\x1b[31mred", "\\x1b[31mred"},
      {"carriage return hiding the start", "real\rfake", "real\\x0dfake"},
      {"DEL", "a\x7f", "a\\x7f"},
      {"the C1 control CSI", "\xc2\x9b" "2J", "\\xc2\\x9b2J"},
      {"a byte that is not UTF-8", "\x9b" "2J\xff", "\\x9b2J\\xff"},
      {"accents and emoji stay", "caf\u00e9-\U0001F332", "caf\u00e9-\U0001F332"},
  };
  std::array<EnvGuard, 5> guards{EnvGuard("GOOGLE_APPLICATION_CREDENTIALS"), EnvGuard("GCP_PROJECT_ID"),
                                 EnvGuard("GCS_BUCKET_NAME"), EnvGuard("OP_SERVICE_ACCOUNT_TOKEN"),
                                 EnvGuard("OP_CONNECT_HOST")};
  // All five start unset, so only the variable under test adds a line.
  for (auto& guard : guards) guard.unset();
  for (const Variable& variable : variables) {
    for (const Value& value : values) {
      SCOPED_TRACE(std::string(variable.name) + ", " + value.kind);
      EnvGuard guard(variable.name);
      guard.set(value.value);
      ConsoleCapture console;
      check_environment();
      const std::vector<std::string> lines = console.lines();
      // The three lines are the blank, the heading and the variable's own line; ASSERT ends the
      // round before lines[2] could be read past the end.
      ASSERT_EQ(lines.size(), 3u);
      EXPECT_EQ(lines[2], variable.line_start + value.printed);
    }
  }
}

}  // namespace
