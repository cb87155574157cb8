// Graves: the newest fifty kept, passed in route order, their words with the epitaph
// escaped, the epitaph's length and characters, and the file refused whole when damaged.

#include "core/journey/graves.hpp"

#include <gtest/gtest.h>

#include "core/journey/epitaph.hpp"

namespace wayfarrow::journey {
namespace {

// Every field but the mile and the name is fixed, so the expected words below depend only on those
// two. The date 1850-06-09 is written as "June 9".
Grave grave_at(std::int64_t mile, std::string name = "John") {
  return Grave{std::move(name), "cholera", state::CalendarDate{1850, 6, 9}, mile, "Rest easy, brother."};
}

// Sixty graves are kept at miles 0 to 59. A front of N10 and a back of N59 mean fifty remain, with
// the oldest dropped first and the rest left in the order they were kept.
TEST(Graves, TheNewestFiftyAreKept) {
  std::vector<Grave> graves;
  for (int i = 0; i < 60; ++i) keep_grave(graves, grave_at(i, "N" + std::to_string(i)));
  ASSERT_EQ(graves.size(), MAX_GRAVES);
  EXPECT_EQ(graves.front().name, "N10");
  EXPECT_EQ(graves.back().name, "N59");
}

// The range given to graves_passed leaves out its start and includes its end. So for 100 to 200,
// AtStart at 100 is left out and Second at 200 is included. For 300 to 400, the only grave, at
// 300, sits on the excluded start, so the result is empty.
TEST(Graves, ADayPassesTheGravesOnItsMilesInRouteOrder) {
  std::vector<Grave> graves;
  // Kept in the order they were made, not by mile.
  for (auto [mile, name] : std::vector<std::pair<int, const char*>>{
           {300, "Late"}, {120, "First"}, {200, "Second"}, {120, "FirstToo"}, {100, "AtStart"}}) {
    keep_grave(graves, grave_at(mile, name));
  }
  std::vector<std::string> names;
  // graves_passed returns pointers into the vector, so the names are copied out before the vector
  // changes.
  for (const Grave* g : graves_passed(graves, 100, 200)) names.push_back(g->name);
  // Graves come back sorted by mile, and graves at the same mile keep the order they were kept in.
  // That puts First before FirstToo at 120, and both before Second at 200.
  EXPECT_EQ(names, (std::vector<std::string>{"First", "FirstToo", "Second"}))
      << "above the day's start, up to and with its end, oldest first at one mile";
  EXPECT_TRUE(graves_passed(graves, 300, 400).empty());
  EXPECT_EQ(graves_passed(graves, 0, 2000).size(), 5u);
}

TEST(Graves, TheWordsAndTheLineWithTheEpitaphEscaped) {
  Grave g = grave_at(412);
  EXPECT_EQ(grave_words(g), "John, died of cholera, June 9. Rest easy, brother.");
  EXPECT_EQ(grave_passed_line(g), "A grave by the trail: \"John, died of cholera, June 9. Rest easy, brother.\"");
  // Without a cause the words drop "of cholera". Without an epitaph they end at the date.
  g.cause.clear();
  g.epitaph.clear();
  EXPECT_EQ(grave_words(g), "John, died June 9.");
  g.epitaph = "Said \"go\" \\ went";
  EXPECT_EQ(grave_passed_line(g), "A grave by the trail: \"John, died June 9. Said \\\"go\\\" \\\\ went\"");
  // The bell byte 0x07 is written as the four characters \x07 rather than as raw.
  g.epitaph = "bell\x07";
  EXPECT_EQ(grave_passed_line(g), "A grave by the trail: \"John, died June 9. bell\\x07\"")
      << "a control character from a hand-edited file is written out";
}

TEST(Epitaph, AtMostFortyPrintableCharacters) {
  // typed_into stops at forty characters, whatever the input's length. With thirty-nine already
  // typed, only "y" of "yz" fits.
  EXPECT_EQ(typed_into("", std::string(50, 'x')), std::string(40, 'x'));
  EXPECT_EQ(typed_into(std::string(39, 'x'), "yz"), std::string(39, 'x') + "y");
  // Characters, not bytes: forty accented letters are eighty bytes.
  std::string accents;
  for (int i = 0; i < 45; ++i) accents += "\u00E9";
  EXPECT_EQ(printable_length(typed_into("", accents)), 40u);
  // Controls, tabs, DEL, C1 controls and broken UTF-8 are left out.
  EXPECT_EQ(typed_into("", "a\tb\nc\x7f" "d\xc2\x85" "e\xff" "f\xe2\x82"), "abcdef");
  // The accented letter is two bytes, and both are removed together. An empty string stays empty.
  EXPECT_EQ(without_last_char("caf\u00E9"), "caf");
  EXPECT_EQ(without_last_char(""), "");
  EXPECT_TRUE(is_printable_text("Rest easy, brother.", MAX_EPITAPH_CHARS));
  EXPECT_FALSE(is_printable_text(std::string(41, 'x'), MAX_EPITAPH_CHARS));
  EXPECT_FALSE(is_printable_text("tab\there", MAX_EPITAPH_CHARS));
  EXPECT_FALSE(is_printable_text("\xed\xa0\x80", MAX_EPITAPH_CHARS)) << "a surrogate";
  EXPECT_FALSE(is_printable_text("\xc0\xaf", MAX_EPITAPH_CHARS)) << "an overlong form";
}

// keep_grave drops the tab and newline, raises the negative mile to 0 and cuts the sixty-letter
// epitaph to forty. The kept grave then survives a write and read unchanged.
TEST(Graves, KeptGravesAreMadeFitForTheFile) {
  std::vector<Grave> graves;
  keep_grave(graves, Grave{"Jo\thn", "cho\nlera", {1850, 6, 9}, -5, std::string(60, 'e')});
  ASSERT_EQ(graves.size(), 1u);
  EXPECT_EQ(graves[0].name, "John");
  EXPECT_EQ(graves[0].cause, "cholera");
  EXPECT_EQ(graves[0].mile, 0);
  EXPECT_EQ(graves[0].epitaph, std::string(40, 'e'));
  EXPECT_EQ(parse_graves(serialise_graves(graves)), graves);
}

TEST(Graves, TheFileReadsBackAndADamagedOneIsRefusedWhole) {
  std::vector<Grave> graves;
  keep_grave(graves, grave_at(412));
  keep_grave(graves, Grave{"Mary", "", {1851, 2, 28}, 0, ""});
  // The round trip also covers an empty cause, an empty epitaph and mile 0.
  EXPECT_EQ(parse_graves(serialise_graves(graves)), graves);

  const std::string head = std::string(GRAVES_HEADER) + "\n";
  std::string fifty_one = head;
  // Each of these rows is valid alone. The file is refused only because it holds one grave more
  // than are kept.
  for (int i = 0; i < 51; ++i) fifty_one += "1\t1850-06-09\tJohn\t\t\n";
  struct Case {
    const char* what;
    std::string text;
  };
  // Each case carries a single fault. The "cut short" case keeps 20 bytes of the row: 4 for
  // "412\t", 11 for the date and its tab, and 5 for "John\t". That leaves no cause, no epitaph and
  // no final newline.
  const Case cases[] = {
      {"empty", ""},
      {"no header", "412\t1850-06-09\tJohn\tcholera\tRest.\n"},
      {"a field more", head + "412\t1850-06-09\tJohn\tcholera\tRest.\textra\n"},
      {"a field less", head + "412\t1850-06-09\tJohn\tcholera\n"},
      {"no name", head + "412\t1850-06-09\t\tcholera\tRest.\n"},
      {"a long epitaph", head + "412\t1850-06-09\tJohn\tcholera\t" + std::string(41, 'x') + "\n"},
      {"broken UTF-8", head + "412\t1850-06-09\tJo\xffhn\tcholera\tRest.\n"},
      {"a mile too far", head + "100001\t1850-06-09\tJohn\tcholera\tRest.\n"},
      {"a bad month", head + "412\t1850-13-09\tJohn\tcholera\tRest.\n"},
      {"fifty-one graves", fifty_one},
      {"cut short", (head + "412\t1850-06-09\tJohn\tcholera\tRest.\n").substr(0, head.size() + 20)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Any fault yields no list at all, rather than the rows read before it.
    EXPECT_EQ(parse_graves(c.text), std::nullopt);
  }
}

}  // namespace
}  // namespace wayfarrow::journey
