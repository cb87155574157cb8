// Every byte a terminal could act on is written out visibly; everything else passes as
// it is.

#include "core/base/printable_text.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/base/console.hpp"
#include "support/console_capture.hpp"

namespace wayfarrow::base {
namespace {

using namespace std::string_literals;

// Each escaped byte is written as backslash, 'x' and two lowercase hex digits. Invalid UTF-8 is
// escaped byte by byte: stray, truncated, overlong, surrogate and past U+10FFFF sequences. C1
// controls U+0080 to U+009F are escaped even in valid two-byte form. For "\xc3(" only the lead
// byte is escaped and "(" is kept.
TEST(PrintableText, EscapesEachKindOfDangerousByte) {
  struct Case {
    const char* name;
    std::string text;
    std::string printed;
  };
  // The NUL case uses the s suffix, so the string really holds the NUL; a plain literal would end
  // at "a".
  const Case cases[] = {
      {"ESC of a window-title sequence", "a\x1b]0;owned\x07z", "a\\x1b]0;owned\\x07z"},
      {"a CSI sequence started by ESC [", "\x1b[2J", "\\x1b[2J"},
      {"NUL", "a\0b"s, "a\\x00b"},
      {"carriage return and line feed", "one\r\ntwo", "one\\x0d\\x0atwo"},
      {"backspace and the last C0 control", "\x08\x1f", "\\x08\\x1f"},
      {"DEL", "x\x7fy", "x\\x7fy"},
      {"C1 CSI, U+009B", "\xc2\x9b" "31m", "\\xc2\\x9b31m"},
      {"C1 OSC and the first C1, U+009D and U+0080", "\xc2\x9d\xc2\x80", "\\xc2\\x9d\\xc2\\x80"},
      {"a lone C1 byte, not UTF-8", "\x9b" "2J", "\\x9b2J"},
      {"a stray continuation byte", "a\x80z", "a\\x80z"},
      {"a lead byte cut off at the end", "ab\xe2\x9c", "ab\\xe2\\x9c"},
      {"a lead byte followed by ASCII", "\xc3(", "\\xc3("},
      {"an overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
      {"an overlong three-byte form", "\xe0\x80\xaf", "\\xe0\\x80\\xaf"},
      {"a UTF-16 surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"past U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"a byte never used in UTF-8", "\xff", "\\xff"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(printable_text(c.text), c.printed);
  }
}

// Tab is a C0 control that passes through unchanged. So do a backslash already written as text,
// no-break space U+00A0 just past the C1 range, emoji with variation selectors, and code points up
// to U+10FFFF.
TEST(PrintableText, LeavesTheGamesOwnTextsAsTheyAre) {
  const std::string texts[] = {
      "",
      "[Event] Generated: River Crossing",
      "column\tafter a tab",
      "a backslash \\x1b written out stays as it is",
      "  \u2713 GCP Project ID: my-project",
      "  \u2139\uFE0F  No environment variables configured (copy .env.example to .env)",
      "\U0001F680 Wayfarrow - Ontology Management & Cloud Tools",
      "Caf\u00e9 \u00a0no-break space, \u00a9, \u00ff and U+00A0 just past the C1 range",
      "\u200d\ufeff\uffff and \U0010FFFF, the last code point",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    EXPECT_EQ(printable_text(text), text);
  }
}

// console_line runs every line through printable_text itself, so captured lines show the escapes,
// while valid UTF-8 such as the emoji line is unchanged.
TEST(PrintableText, TheConsoleWritesEveryLineThroughIt) {
  testing::ConsoleCapture console;
  console_line("title \x1b]52;c;Y2xpcA==\x07 done \xc2\x9b");
  console_line("\U0001F3AE Starting Wayfarrow Game...");
  EXPECT_EQ(console.lines(), (std::vector<std::string>{"title \\x1b]52;c;Y2xpcA==\\x07 done \\xc2\\x9b",
                                                      "\U0001F3AE Starting Wayfarrow Game..."}));
}

}  // namespace
}  // namespace wayfarrow::base
