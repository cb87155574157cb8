/*
 * Tests Number, which holds either a whole int64 or a real. The tests cover its printed text, its
 * reading from JSON, at_most against an int64, and is_zero. The cases sit at both ends of the
 * int64 range and at reals near 2^63, where rounding to double decides the result.
 */
#include "core/events/number.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using wayfarrow::events::Number;
using nlohmann::json;

// The int64 limits, used for the edge cases in every test below.
constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t MIN = std::numeric_limits<std::int64_t>::min();

TEST(Number, PrintsWholeNumbersAsWholeAndRealsInShortestForm) {
  struct Case {
    Number number;
    const char* text;
  };
  // Whole values print as integers, and a real that is whole, such as 25.0, prints as "25". Very
  // large reals such as 1e308 print in exponent form.
  const Case cases[] = {
      {Number(25), "25"},       {Number(-3), "-3"},         {Number(0), "0"},
      {Number(MAX), "9223372036854775807"},                 {Number(MIN), "-9223372036854775808"},
      {Number(2.5), "2.5"},     {Number(25.0), "25"},       {Number(-0.125), "-0.125"},
      {Number(1e308), "1e+308"}, {Number(0.1), "0.1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.number.to_text(), c.text);
  }
}

TEST(Number, FromJsonKeepsIntegersExactAndRejectsNonNumbers) {
  EXPECT_EQ(Number::from_json(json(25)), Number(25));
  EXPECT_TRUE(Number::from_json(json(25))->is_whole());
  EXPECT_EQ(Number::from_json(json::parse("9223372036854775807")), Number(MAX));
  EXPECT_EQ(Number::from_json(json(2.5)), Number(2.5));
  // Beyond the signed range an unsigned integer becomes a real rather than wrapping.
  const auto huge = Number::from_json(json::parse("18446744073709551615"));
  ASSERT_TRUE(huge.has_value());
  EXPECT_FALSE(huge->is_whole());
  // 2^64 - 1 is about 1.84e19, above the int64 maximum, so it can only be kept as a real.
  EXPECT_GT(huge->as_real(), 1.8e19);
  // null, a boolean, a numeric string, an array and an object each yield an empty optional.
  for (const json& not_number : {json(nullptr), json(true), json("25"), json::array({1}), json::object()}) {
    SCOPED_TRACE(not_number.dump());
    EXPECT_FALSE(Number::from_json(not_number).has_value());
  }
}

// at_most(have) is true when the number is no greater than have. 2^63 as a real against MAX must
// be false even though MAX rounds to 2^63 as a double. 9223372036854774784.0 is 2^63 - 1024, the
// largest double below 2^63, so one less fails and equal passes.
TEST(Number, AtMostComparesExactlyAtTheEdges) {
  struct Case {
    const char* name;
    Number need;
    std::int64_t have;
    bool met;
  };
  const Case cases[] = {
      {"equal whole", Number(25), 25, true},
      {"one short", Number(25), 24, false},
      {"real just above", Number(24.000001), 24, false},
      {"real just below", Number(23.999999), 24, true},
      {"negative real", Number(-0.5), 0, true},
      {"-1.5 against -2", Number(-1.5), -2, false},
      {"max whole", Number(MAX), MAX, true},
      {"2^63 real", Number(9223372036854775808.0), MAX, false},
      {"1e308", Number(1e308), MAX, false},
      {"-1e308", Number(-1e308), MIN, true},
      {"-2^63 real", Number(-9223372036854775808.0), MIN, true},
      {"largest real below 2^63", Number(9223372036854774784.0), 9223372036854774783, false},
      {"largest real below 2^63, met", Number(9223372036854774784.0), 9223372036854774784, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.need.at_most(c.have), c.met);
  }
}

TEST(Number, ZeroIsZeroInEitherForm) {
  EXPECT_TRUE(Number(0).is_zero());
  EXPECT_TRUE(Number(0.0).is_zero());
  // Negative zero also counts as zero.
  EXPECT_TRUE(Number(-0.0).is_zero());
  EXPECT_FALSE(Number(0.4).is_zero());
  EXPECT_FALSE(Number(-1).is_zero());
}

}  // namespace
