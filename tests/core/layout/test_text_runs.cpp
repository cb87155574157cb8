/*
 * Checks decode_utf8, append_utf8 and split_into_runs. split_into_runs decodes a string, gives
 * each character to the first of two glyph faces that has it, and groups neighbouring characters
 * of the same face into runs re-encoded as UTF-8. The two faces are given as predicates, so the
 * tests fix exactly which characters each face can draw.
 */
#include "core/layout/text_runs.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wayfarrow::ui {
namespace {

TEST(DecodeUtf8, KeepsWellFormedSequencesAndDropsEveryBadByte) {
  struct Case {
    const char* name;
    std::string bytes;
    std::u32string expected;
  };
  // Bad bytes are dropped, and decoding resumes at the next byte, so a sequence cut off by ASCII
  // loses only its own bytes. Overlong forms, surrogates and values past U+10FFFF leave nothing
  // behind.
  const Case cases[] = {
      {"ascii", "Day 2", U"Day 2"},
      {"two, three and four bytes", "\xC3\xA9\xE2\x9C\x93\xF0\x9F\x8E\xB2", U"\u00E9\u2713\U0001F3B2"},
      {"the last code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
      {"a stray continuation byte", "a\x80" "b", U"ab"},
      {"bytes that never start a sequence", "a\xFF\xFE\xC0\xC1" "b", U"ab"},
      {"an overlong slash", "\xC0\xAF" "x", U"x"},
      {"an overlong three-byte form", "\xE0\x80\xAF" "x", U"x"},
      {"a surrogate", "\xED\xA0\x80" "x", U"x"},
      {"past U+10FFFF", "\xF4\x90\x80\x80" "x", U"x"},
      {"a sequence cut off at the end", "ok\xE2\x82", U"ok"},
      {"a sequence cut off by ascii", "\xE2\x82" "A", U"A"},
      {"a NUL byte is a character", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decode_utf8(c.bytes), c.expected);
  }
}

TEST(DecodeUtf8, AppendUtf8RoundTripsAtEveryLengthBoundary) {
  // These are the first and last code points of each UTF-8 length, from one to four bytes.
  for (const char32_t code_point : {U'\u0000', U'\u007F', U'\u0080', U'\u07FF', U'\u0800', U'\uFFFF',
                                    U'\U00010000', U'\U0010FFFF'}) {
    SCOPED_TRACE(static_cast<unsigned>(code_point));
    std::string bytes;
    append_utf8(bytes, code_point);
    EXPECT_EQ(decode_utf8(bytes), std::u32string(1, code_point));
  }
}

// The main face draws plain ASCII, the fallback face the dice, the stopwatch and the
// check mark; nothing else exists.
bool main_has(char32_t c) { return c >= 0x20 && c < 0x7F; }
bool fallback_has(char32_t c) { return c == 0x1F3B2 || c == 0x23F1 || c == 0x2713; }

// The default bound of 100 characters is longer than any case text, so only the bound test sees
// runs being cut.
std::vector<TextRun> split(std::string_view text, std::size_t max_run_length = 100) {
  return split_into_runs(text, main_has, fallback_has, max_run_length);
}

TEST(SplitIntoRuns, GivesEachCharacterToTheFirstFaceThatHasIt) {
  using F = GlyphFace;
  struct Case {
    const char* name;
    std::string text;
    std::vector<TextRun> expected;
  };
  // The main face is tried first, then the fallback. A character neither face has, a control
  // character, a variation selector or a zero-width joiner is dropped without ending the current
  // run. So characters on both sides of a dropped one still share a run.
  const Case cases[] = {
      {"plain text is one run", "Roll the dice", {{F::MAIN, "Roll the dice"}}},
      {"an emoji then text", "\xF0\x9F\x8E\xB2 Roll", {{F::FALLBACK, "\xF0\x9F\x8E\xB2"}, {F::MAIN, " Roll"}}},
      {"text around a symbol", "a\xE2\x9C\x93" "b",
       {{F::MAIN, "a"}, {F::FALLBACK, "\xE2\x9C\x93"}, {F::MAIN, "b"}}},
      {"neighbouring fallback characters share a run", "\xE2\x9C\x93\xE2\x9C\x93",
       {{F::FALLBACK, "\xE2\x9C\x93\xE2\x9C\x93"}}},
      {"the variation selector after the stopwatch is dropped", "\xE2\x8F\xB1\xEF\xB8\x8F 5",
       {{F::FALLBACK, "\xE2\x8F\xB1"}, {F::MAIN, " 5"}}},
      {"zero-width joiners are dropped", "\xE2\x9C\x93\xE2\x80\x8D\xE2\x9C\x93",
       {{F::FALLBACK, "\xE2\x9C\x93\xE2\x9C\x93"}}},
      {"characters no face has are dropped", "a\xE4\xB8\xAD" "b", {{F::MAIN, "ab"}}},
      {"control characters are dropped", "a\x01" "b\x1B" "c\x7F" "d\xC2\x85" "e", {{F::MAIN, "abcde"}}},
      // On one line a break or a tab keeps the words apart: "river.The" was a fault.
      {"a break or a tab reads as a blank", "river.\nThe\tcold\rwater", {{F::MAIN, "river. The cold water"}}},
      {"\\r\\n reads as one blank", "river.\r\nThe", {{F::MAIN, "river. The"}}},
      {"invalid bytes are dropped", "a\xFF" "b\xC0", {{F::MAIN, "ab"}}},
      {"the empty text has no runs", "", {}},
      {"nothing drawable has no runs", "\xEF\xB8\x8F\x01\xE4\xB8\xAD", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(split(c.text), c.expected);
  }
}

TEST(SplitIntoRuns, LongStretchesAreCutIntoBoundedRuns) {
  // With a bound of 3, the seven characters give runs of 3, 3 and 1.
  const std::vector<TextRun> runs = split("abcdefg", 3);
  EXPECT_EQ(runs, (std::vector<TextRun>{{GlyphFace::MAIN, "abc"}, {GlyphFace::MAIN, "def"}, {GlyphFace::MAIN, "g"}}));

  // The bound counts characters, not bytes: a multi-byte character is never split.
  const std::string checks = "\xE2\x9C\x93\xE2\x9C\x93\xE2\x9C\x93";
  const std::vector<TextRun> symbol_runs = split(checks, 2);
  ASSERT_EQ(symbol_runs.size(), 2u);
  EXPECT_EQ(symbol_runs[0].text, "\xE2\x9C\x93\xE2\x9C\x93");
  EXPECT_EQ(symbol_runs[1].text, "\xE2\x9C\x93");

  // A bound of 0 still makes progress, one character per run.
  EXPECT_EQ(split("ab", 0).size(), 2u);
}

}  // namespace
}  // namespace wayfarrow::ui
