/*
 * Tests for the env-file reader: parse_env_text turns a whole text into an ordered list of
 * name/value entries, and is_valid_env_name checks one name on its own. Most tests are tables of
 * Case rows run through expect_cases, which compares the parsed list for each row with its
 * expected entries. The tables cover the accepted syntax, values taken literally with no
 * expansion, and malformed lines that are dropped while the lines around them are still read. The
 * last tests feed binary bytes and ten-megabyte lines. The PrintTo overload makes failures show
 * entries with long values cut to 40 characters.
 */
#include "core/config/env_file.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace wayfarrow::config {
// Readable failure messages (GoogleTest finds this by the type's namespace).
void PrintTo(const EnvEntry& entry, std::ostream* out) {
  *out << entry.name << "=[" << entry.value.substr(0, 40)
       << (entry.value.size() > 40 ? "...]" : "]");
}
}  // namespace wayfarrow::config

namespace {

using namespace std::string_literals;

using wayfarrow::config::EnvEntry;
using wayfarrow::config::is_valid_env_name;
using wayfarrow::config::parse_env_text;

// One table row: name labels the trace, text is the whole input, and expected is the full list
// parse_env_text must return, in file order with duplicates kept.
struct Case {
  const char* name;
  std::string text;
  std::vector<EnvEntry> expected;
};

// EXPECT_EQ rather than an assertion lets every row run even after one fails, and SCOPED_TRACE
// adds the row's name to any failure, since rows are otherwise anonymous in the loop.
void expect_cases(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(parse_env_text(c.text), c.expected);
  }
}

TEST(EnvFile, ReadsTheAcceptedSyntax) {
  // The rows fix these rules: blanks around name and value are trimmed, and an export prefix
  // followed by blanks or a tab is dropped, yet "export" or "exporter" directly before = is the
  // name itself. One pair of matching quotes is removed with inner blanks kept, and only the first
  // = splits. A # starts a comment only after a blank or after the closing quote. A leading
  // byte-order mark is skipped, and a repeated name yields two entries.
  expect_cases({
      {"plain", "GEMINI_API_KEY=abc123", {{"GEMINI_API_KEY", "abc123"}}},
      {"blanks around name and value", "  NAME \t=  some value \t", {{"NAME", "some value"}}},
      {"export prefix", "export NAME=value", {{"NAME", "value"}}},
      {"export prefix with a tab and extra blanks", "export\t  NAME=value", {{"NAME", "value"}}},
      {"a variable called export", "export=1", {{"export", "1"}}},
      {"a name that starts with export", "exporter=1", {{"exporter", "1"}}},
      {"double quotes removed, inner blanks kept", "NAME=\"  two words \"", {{"NAME", "  two words "}}},
      {"single quotes removed", "NAME='a b'", {{"NAME", "a b"}}},
      {"quotes after blanks", "NAME =   'x'  ", {{"NAME", "x"}}},
      {"other quote kind inside", "A=\"it's\"\nB='say \"hi\"'", {{"A", "it's"}, {"B", "say \"hi\""}}},
      {"empty quoted value", "NAME=\"\"", {{"NAME", ""}}},
      {"empty value", "NAME=", {{"NAME", ""}}},
      {"only the first = splits", "URL=https://x.test/?a=1&b=2", {{"URL", "https://x.test/?a=1&b=2"}}},
      {"comment after a blank ends an unquoted value", "NAME=value # note", {{"NAME", "value"}}},
      {"a # inside a value stays", "NAME=a#b", {{"NAME", "a#b"}}},
      {"a value that is only a comment is empty", "NAME= # note", {{"NAME", ""}}},
      {"comment after a quoted value", "NAME=\"a # b\" # note", {{"NAME", "a # b"}}},
      {"comment lines and blank lines", "# heading\n\n   \n\t# indented\nA=1\n", {{"A", "1"}}},
      {"CRLF line ends", "A=1\r\nB='2'\r\n", {{"A", "1"}, {"B", "2"}}},
      {"no line feed at the end", "A=1\nB=2", {{"A", "1"}, {"B", "2"}}},
      {"byte-order mark before the first name", "\xEF\xBB\xBF" "A=1", {{"A", "1"}}},
      {"UTF-8 in a value", "GREETING=héllo ✓", {{"GREETING", "héllo ✓"}}},
      {"a name set twice is listed twice", "A=1\nA=2", {{"A", "1"}, {"A", "2"}}},
  });
}

// Nothing is expanded or run: the value is exactly the text written in the file.
TEST(EnvFile, NeverExpandsOrRunsAnything) {
  // Each expected value equals the text after = byte for byte, so a backslash followed by n stays
  // two characters, and $, backticks and ; are kept as written.
  expect_cases({
      {"variable reference", "A=$HOME", {{"A", "$HOME"}}},
      {"braced reference in double quotes", "A=\"${HOME}/x\"", {{"A", "${HOME}/x"}}},
      {"command substitution", "A=$(rm -rf /)", {{"A", "$(rm -rf /)"}}},
      {"backticks", "A=`id`", {{"A", "`id`"}}},
      {"escapes stay literal", "A=\"a\\nb\"", {{"A", "a\\nb"}}},
      {"a semicolon does not end the value", "A=1; B=2", {{"A", "1; B=2"}}},
  });
}

TEST(EnvFile, SkipsMalformedLinesAndKeepsTheRest) {
  // Each bad line sits before or between good ones, so a row checks both that the bad line yields
  // no entry and that reading resumes on the next line. The NUL rows use the s suffix because a
  // plain literal would end at the NUL and drop the rest. Pure junk gives an empty list, not an
  // error.
  expect_cases({
      {"no equals sign", "A=1\njust words\nB=2", {{"A", "1"}, {"B", "2"}}},
      {"export without assignment", "export A\nB=2", {{"B", "2"}}},
      {"empty name", "=value\nB=2", {{"B", "2"}}},
      {"name starting with a digit", "1A=x\nB=2", {{"B", "2"}}},
      {"name with a dash", "MY-NAME=x\nB=2", {{"B", "2"}}},
      {"name with a blank inside", "MY NAME=x\nB=2", {{"B", "2"}}},
      {"name with a dot", "a.b=x\nB=2", {{"B", "2"}}},
      {"unclosed double quote", "A=\"open\nB=2", {{"B", "2"}}},
      {"unclosed single quote", "A='open\nB=2", {{"B", "2"}}},
      {"text after the closing quote", "A=\"x\"y\nB=2", {{"B", "2"}}},
      {"NUL byte in a value", "A=x\0y\nB=2"s, {{"B", "2"}}},
      {"NUL byte in a quoted value", "A='x\0y'\nB=2"s, {{"B", "2"}}},
      {"only junk", "\x01\x02\xff\xfe", {}},
  });
}

TEST(EnvFile, NameRules) {
  struct NameCase {
    const char* name;
    bool valid;
  };
  // Valid names use letters, digits and underscore with no leading digit, and a lone underscore
  // counts. The empty name, a non-ASCII letter, blanks, a dash and = are refused.
  const NameCase cases[] = {
      {"GEMINI_API_KEY", true}, {"_", true},    {"_1", true},     {"a1b2", true},
      {"", false},              {"1", false},   {"9LIVES", false}, {"A-B", false},
      {"A=B", false},           {"Ä", false},   {"A B", false},    {" A", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(is_valid_env_name(c.name), c.valid);
  }
  // The explicit length of 3 keeps the NUL inside the view; a plain literal would stop after A and
  // test the valid name A instead.
  EXPECT_FALSE(is_valid_env_name(std::string_view("A\0B", 3)));
}

TEST(EnvFile, SurvivesBinaryJunkBetweenGoodLines) {
  std::string text = "FIRST=1\n";
  // Every byte value, several times over, with stray line ends and quotes among them.
  for (int round = 0; round < 4; ++round) {
    // Each round appends bytes 0 through 255, among them line feeds, carriage returns, quotes, =
    // and #. The expected result says none of the resulting junk lines yields an entry.
    for (int byte = 0; byte < 256; ++byte) text.push_back(static_cast<char>(byte));
  }
  // The leading line feed ends the last junk line, so LAST=2 starts a line of its own.
  text += "\nLAST=2\n";
  EXPECT_EQ(parse_env_text(text), (std::vector<EnvEntry>{{"FIRST", "1"}, {"LAST", "2"}}));
}

TEST(EnvFile, SurvivesATenMegabyteLine) {
  // 10 × 1024 × 1024 = 10485760 bytes.
  const std::size_t ten_mb = 10U * 1024U * 1024U;

  SCOPED_TRACE("a line of junk with no equals sign");
  const std::string junk = "A=1\n" + std::string(ten_mb, 'x') + "\nB=2";
  EXPECT_EQ(parse_env_text(junk), (std::vector<EnvEntry>{{"A", "1"}, {"B", "2"}}));

  // Traces stack within one scope, so a failure further down also shows the earlier trace text.
  SCOPED_TRACE("a huge value is read whole");
  const std::string huge = "BIG=" + std::string(ten_mb, 'v') + "\nB=2";
  const auto entries = parse_env_text(huge);
  // This is an assertion so that entries[0] and entries[1] below are never read from a shorter
  // vector.
  ASSERT_EQ(entries.size(), 2U);
  EXPECT_EQ(entries[0].name, "BIG");
  EXPECT_EQ(entries[0].value.size(), ten_mb);
  EXPECT_EQ(entries[1], (EnvEntry{"B", "2"}));

  SCOPED_TRACE("a huge unclosed quote");
  const std::string open_quote = "Q=\"" + std::string(ten_mb, 'q') + "\nB=2";
  // The unclosed quote runs to the end of its line and that whole line is dropped, yet B=2 on the
  // next line is still read.
  EXPECT_EQ(parse_env_text(open_quote), (std::vector<EnvEntry>{{"B", "2"}}));
}

}  // namespace
