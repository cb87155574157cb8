/*
 * Checks the text-fitting helpers with a fake measure of 10 pixels per byte. wrap_text breaks text
 * into lines greedily, and one_line turns breaks and tabs into blanks. cut_to_width shortens one
 * line and can end it with an ellipsis, and fit_text combines wrapping and cutting to fill a box
 * with a set number of lines. Words are split on single spaces, so runs of spaces survive as empty
 * words, and each line break uses up exactly one space. Each function takes the measure as an
 * argument, which lets a test record what was measured.
 */
#include "core/layout/text_wrap.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wayfarrow::ui {
namespace {

// Every byte is 10 pixels wide, spaces included.
int fixed_width(std::string_view text) { return static_cast<int>(text.size()) * 10; }

using Lines = std::vector<std::string>;

TEST(WrapText, GreedyLinesKeepWordsWholeAndSpacesAsTheyWere) {
  struct Case {
    const char* name;
    std::string text;
    int max_width;
    Lines expected;
  };
  // A word joins the current line while the line with it measures at most max_width. A word wider
  // than the limit gets a line of its own and is never split.
  const Case cases[] = {
      {"fits on one line", "aaa bbb", 70, {"aaa bbb"}},
      {"a width equal to the limit still fits", "aa bb", 50, {"aa bb"}},
      {"fills greedily", "aa bb cc dd", 50, {"aa bb", "cc dd"}},
      {"one pixel short breaks", "aa bb", 49, {"aa", "bb"}},
      {"a long word in the middle stands alone", "aa bbbbbbbbbb cc", 50, {"aa", "bbbbbbbbbb", "cc"}},
      {"a long word first stands alone", "bbbbbbbbbb cc", 50, {"bbbbbbbbbb", "cc"}},
      {"a long word last stands alone", "aa bbbbbbbbbb", 50, {"aa", "bbbbbbbbbb"}},
      {"the empty text is one empty line", "", 50, {""}},
      {"a run of three spaces survives", "a   b", 100, {"a   b"}},
      // Words are "a", "", "", "b": the empty words join the first line.
      {"a run of spaces breaks after the empty words", "a   b", 30, {"a  ", "b"}},
      {"a leading space stays", " a", 100, {" a"}},
      {"a trailing space stays", "a ", 100, {"a "}},
      {"only spaces", "  ", 100, {"  "}},
      {"a limit below any word puts each word alone", "ab cd", 5, {"ab", "cd"}},
      {"a negative limit puts each word alone", "ab cd", -5, {"ab", "cd"}},
      {"other characters never break", "a-b\x01c", 20, {"a-b\x01c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(wrap_text(c.text, c.max_width, fixed_width), c.expected);
  }
}

TEST(WrapText, JoiningTheLinesWithSpacesGivesBackTheText) {
  const std::string text = "  The  wagon rolls   west across the   plains ";
  // Each break replaces exactly one space, so joining with single spaces gives back any text that
  // has no line breaks or tabs, at every width.
  for (int max_width : {10, 30, 70, 120, 1000}) {
    SCOPED_TRACE(max_width);
    const Lines lines = wrap_text(text, max_width, fixed_width);
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) joined += (i == 0 ? "" : " ") + lines[i];
    EXPECT_EQ(joined, text);
    for (const std::string& line : lines) {
      // A line runs past the limit only when it is a single word.
      if (fixed_width(line) > max_width) {
        EXPECT_EQ(line.find(' '), std::string::npos) << line;
      }
    }
  }
}

TEST(WrapText, MeasuresCandidatesAsTheWordsJoinedBySingleSpaces) {
  std::vector<std::string> measured;
  const auto spy = [&measured](std::string_view piece) {
    measured.emplace_back(piece);
    return fixed_width(piece);
  };
  // Words: "aa", "bb", "", "cc", "dd". After a break the word alone starts the next
  // line without being measured, even the empty word of the double space.
  EXPECT_EQ(wrap_text("aa bb  cc dd", 50, spy), (Lines{"aa bb", " cc", "dd"}));
  // The candidate "aa bb " measures 60 > 50, so the empty word opens the second line. Later " cc
  // dd" also measures 60, so "dd" starts the third line.
  EXPECT_EQ(measured, (std::vector<std::string>{"aa", "aa bb", "aa bb ", " cc", " cc dd"}));
}

TEST(WrapText, LineBreaksStartNewLinesAndTabsReadAsBlanks) {
  struct Case {
    const char* name;
    std::string text;
    int max_width;
    Lines expected;
  };
  // Line breaks split the text into paragraphs first, with \r\n or a lone \r counting as one
  // break, and each paragraph wraps on its own. Breaks at the end add nothing, but an empty
  // paragraph at the start or between others keeps its empty line.
  const Case cases[] = {
      {"a break starts a new line", "river.\nThe water", 1000, {"river.", "The water"}},
      {"\\r\\n is one break", "river.\r\nThe water", 1000, {"river.", "The water"}},
      {"a lone \\r breaks too", "river.\rThe water", 1000, {"river.", "The water"}},
      {"two breaks leave an empty line", "a\n\nb", 1000, {"a", "", "b"}},
      {"\\r\\n twice leaves one empty line", "a\r\n\r\nb", 1000, {"a", "", "b"}},
      {"breaks at the end add nothing", "a\nb\n\r\n", 1000, {"a", "b"}},
      {"a text of breaks only is one empty line", "\n\n", 1000, {""}},
      {"a break at the start leaves an empty first line", "\na", 1000, {"", "a"}},
      {"each paragraph wraps on its own", "aa bb cc\ndd ee", 50, {"aa bb", "cc", "dd ee"}},
      {"a tab is a blank, and breaks a line like one", "aa\tbb", 30, {"aa", "bb"}},
      {"a tab stays as a blank in the line", "aa\tbb", 100, {"aa bb"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(wrap_text(c.text, c.max_width, fixed_width), c.expected);
  }
}

TEST(OneLine, BreaksAndTabsBecomeSingleBlanks) {
  EXPECT_EQ(one_line("River\nCrossing"), "River Crossing");
  EXPECT_EQ(one_line("River\r\nCrossing\tat\rdawn"), "River Crossing at dawn");
  EXPECT_EQ(one_line("plain"), "plain");
}

TEST(CutToWidth, KeepsWhatFitsAndMarksTheCut) {
  // The ellipsis is three bytes, so 30 pixels wide in the fixed-width fake.
  struct Case {
    const char* name;
    std::string line;
    int max_width;
    bool mark_cut;
    std::string expected;
  };
  // Without mark_cut the line is cut only when too wide, and the cut leaves room for the 30-pixel
  // mark: 59 allows 29 for text, so "ab". With mark_cut the mark is always added. Blanks left
  // before the mark are trimmed: "ab    " fits the 60 left of 90, then becomes "ab".
  const Case cases[] = {
      {"a line that fits stays", "abcdef", 60, false, "abcdef"},
      {"a line one pixel too wide is cut", "abcdef", 59, false, "ab\u2026"},
      {"the mark comes even when asked for a line that fits", "abc", 60, true, "abc\u2026"},
      {"asked for the mark, the line makes room for it", "abcdef", 60, true, "abc\u2026"},
      {"blanks at the cut go", "ab    cdefgh", 90, false, "ab\u2026"},
      {"only the mark fits", "abcdef", 30, false, "\u2026"},
      {"not even the mark fits", "abcdef", 29, false, ""},
      {"an empty line fits", "", 0, false, ""},
      // "é" is two bytes: a cut never splits it.
      {"cuts fall between characters", "\u00e9\u00e9\u00e9\u00e9", 60, false, "\u00e9\u2026"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cut_to_width(c.line, c.max_width, fixed_width, c.mark_cut), c.expected);
  }
}

TEST(FitText, TextsThatFitComeOutAsWrapped) {
  for (const std::string text : {"aa bb cc dd", "aa\nbb", "", "aa bb\n\ncc"}) {
    SCOPED_TRACE(text);
    // When the wrapped text has no more lines than allowed, fit_text returns the wrapped lines
    // unchanged.
    EXPECT_EQ(fit_text(text, 50, 4, fixed_width), wrap_text(text, 50, fixed_width));
  }
}

TEST(FitText, KeepsToTheBoxAndEndsACutTextWithTheMark) {
  struct Case {
    const char* name;
    std::string text;
    int max_width;
    int max_lines;
    Lines expected;
  };
  // When there are too many lines, the last kept line gets the mark. "aa bb" plus the mark needs
  // 80 > 60, so it shrinks to "aa ", and the blank is trimmed. An over-wide word inside the box is
  // cut and marked the same way.
  const Case cases[] = {
      {"one line too many: the last shown line is marked", "aa bb cc dd ee", 50, 2, {"aa bb", "cc\u2026"}},
      {"the mark joins a short last line", "aa bb cc", 60, 1, {"aa\u2026"}},
      {"a long word is cut inside the lines", "aa bbbbbbbbbb cc", 50, 3, {"aa", "bb\u2026", "cc"}},
      {"a long word alone, one line", std::string(3000, 'w'), 50, 1, {"ww\u2026"}},
      {"a break past the box is marked", "aa\nbb\ncc", 50, 2, {"aa", "bb\u2026"}},
      {"an empty line past the box is marked too", "aa\n\ncc", 50, 2, {"aa", "\u2026"}},
      {"no lines", "aa", 50, 0, {}},
      {"a negative count is no lines", "aa", 50, -3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Lines lines = fit_text(c.text, c.max_width, c.max_lines, fixed_width);
    EXPECT_EQ(lines, c.expected);
    // Every returned line must fit, and the marked cut ensures this even for a word 3000 bytes
    // long.
    for (const std::string& line : lines) EXPECT_LE(fixed_width(line), c.max_width) << line;
  }
}

TEST(FitText, LongTextsStayInsideTheirBoxes) {
  std::string narrative;
  for (int i = 0; i < 300; ++i) narrative += "The river runs high. ";
  for (const int lines : {1, 2, 7, 17}) {
    SCOPED_TRACE(lines);
    const Lines fitted = fit_text(narrative, 400, lines, fixed_width);
    // Three hundred sentences overflow even 17 lines of 400 pixels, so the result always fills the
    // box and its last line ends with the mark.
    ASSERT_EQ(fitted.size(), static_cast<std::size_t>(lines));
    for (const std::string& line : fitted) EXPECT_LE(fixed_width(line), 400);
    EXPECT_TRUE(fitted.back().ends_with("\u2026")) << fitted.back();
  }
}

}  // namespace
}  // namespace wayfarrow::ui
