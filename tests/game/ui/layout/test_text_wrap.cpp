#include "game/ui/layout/text_wrap.hpp"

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
      {"other characters never break", "a-b\tc\nd", 20, {"a-b\tc\nd"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(wrap_text(c.text, c.max_width, fixed_width), c.expected);
  }
}

TEST(WrapText, JoiningTheLinesWithSpacesGivesBackTheText) {
  const std::string text = "  The  wagon rolls   west across the   plains ";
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
  EXPECT_EQ(measured, (std::vector<std::string>{"aa", "aa bb", "aa bb ", " cc", " cc dd"}));
}

}  // namespace
}  // namespace wayfarrow::ui
