// The best ten journeys: their order, ties, the eleventh journey, and the file that
// keeps them, refused whole when anything in it is wrong.

#include "core/journey/best_journeys.hpp"

#include <gtest/gtest.h>

namespace wayfarrow::journey {
namespace {

// The journey ends on the given day of September 1850, with 2 of 4 surviving after 120 days, and
// counts as won only when the score is above 1000.
BestJourney scored(std::int64_t score, int day = 1) {
  return BestJourney{score, state::CalendarDate{1850, 9, day}, 2, 4, 120, score > 1000};
}

std::vector<std::int64_t> scores(const std::vector<BestJourney>& best) {
  std::vector<std::int64_t> out;
  for (const auto& j : best) out.push_back(j.score);
  return out;
}

TEST(BestJourneys, HighestFirstTiesBehindTheEarlierAndTheEleventhLeftOut) {
  std::vector<BestJourney> best;
  // add_best_journey returns the index where the journey landed, or nullopt when it was kept out.
  EXPECT_EQ(add_best_journey(best, scored(500)), 0u);
  EXPECT_EQ(add_best_journey(best, scored(900)), 0u);
  EXPECT_EQ(add_best_journey(best, scored(700)), 1u);
  // A tie goes below the journey that made the score first.
  EXPECT_EQ(add_best_journey(best, scored(700, 2)), 2u);
  // The first 700 keeps slot 1 and the later tie sits at slot 2, told apart by their end days.
  EXPECT_EQ(best[1].ended.day, 1);
  EXPECT_EQ(best[2].ended.day, 2);
  for (int s : {100, 200, 300, 400, 600, 800}) add_best_journey(best, scored(s));
  ASSERT_EQ(best.size(), 10u);
  EXPECT_EQ(scores(best), (std::vector<std::int64_t>{900, 800, 700, 700, 600, 500, 400, 300, 200, 100}));
  // The eleventh: below the tenth, or tying it, stays out and changes nothing.
  EXPECT_EQ(add_best_journey(best, scored(50)), std::nullopt);
  EXPECT_EQ(add_best_journey(best, scored(100)), std::nullopt);
  EXPECT_EQ(best.size(), 10u);
  EXPECT_EQ(best.back().score, 100);
  // One above the tenth pushes it out.
  EXPECT_EQ(add_best_journey(best, scored(150)), 9u);
  EXPECT_EQ(best.back().score, 150);
  EXPECT_EQ(add_best_journey(best, scored(5000)), 0u);
  EXPECT_EQ(best.size(), 10u);
}

TEST(BestJourneys, TheFileReadsBackWhatWasWritten) {
  std::vector<BestJourney> best;
  for (std::int64_t s : {4210, 1200, 1200, 35}) add_best_journey(best, scored(s));
  // The last row is edited after insertion into a lost journey with no survivors, so a zero count
  // also round-trips. Its score is still the lowest, so the order holds.
  best[3].victory = false;
  best[3].survivors = 0;
  const std::string text = serialise_best_journeys(best);
  EXPECT_EQ(text.substr(0, text.find('\n')), BEST_JOURNEYS_HEADER);
  EXPECT_NE(text.find("4210 1850-09-01 2 4 120 won\n"), std::string::npos);
  // The parser returns an optional list, which compares equal to the original list when every
  // field survived the text form.
  EXPECT_EQ(parse_best_journeys(text), best);
  std::string header_only(BEST_JOURNEYS_HEADER);
  header_only += '\n';
  // A header with no rows is a valid, empty list, not a failure.
  EXPECT_EQ(parse_best_journeys(header_only), std::vector<BestJourney>{});
  // The display row uses thousands commas, an abbreviated month, survivors over party size, and
  // two spaces between fields.
  EXPECT_EQ(best_journey_row(best[0]), "4,210  Sep 1, 1850  2/4 lived  120 days");
}

TEST(BestJourneys, ADamagedFileIsRefusedWhole) {
  std::string head(BEST_JOURNEYS_HEADER);
  head += '\n';
  const std::string good = "4210 1850-09-01 2 4 120 won\n";
  std::string eleven = head;
  for (int i = 0; i < 11; ++i) eleven += good;
  struct Case {
    const char* what;
    std::string text;
  };
  // Any single flaw makes the whole file parse to nullopt rather than keeping its good rows. The
  // NUL case is built with an explicit length of 29 so that the std::string constructor keeps the
  // embedded zero byte instead of stopping at it.
  const Case cases[] = {
      {"empty", ""},
      {"no header", good},
      {"other header", "wayfarrow best journeys 2\n" + good},
      {"no final line feed", head + "4210 1850-09-01 2 4 120 won"},
      {"carriage returns", "wayfarrow best journeys 1\r\n" + good},
      {"eleven rows", eleven},
      {"out of order", head + "10 1850-09-01 2 4 120 won\n" + good},
      {"more survivors than party", head + "4210 1850-09-01 5 4 120 won\n"},
      {"a bad date", head + "4210 1850-02-30 2 4 120 won\n"},
      {"a sign", head + "-4210 1850-09-01 2 4 120 won\n"},
      {"a leading zero", head + "04210 1850-09-01 2 4 120 won\n"},
      {"a huge number", head + "99999999999999999999 1850-09-01 2 4 120 won\n"},
      {"two spaces", head + "4210  1850-09-01 2 4 120 won\n"},
      {"a field short", head + "4210 1850-09-01 2 4 120\n"},
      {"an unknown end", head + "4210 1850-09-01 2 4 120 maybe\n"},
      {"a NUL", head + std::string("4210 1850-09-01 2 4 120 won\0\n", 29)},
      {"a blank line", head + good + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case must fail outright; a partial list would fail this check too.
    EXPECT_EQ(parse_best_journeys(c.text), std::nullopt);
  }
}

}  // namespace
}  // namespace wayfarrow::journey
