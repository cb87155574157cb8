/*
 * Checks two readers of the Gemini REST format against tables of cases. generate_content_text
 * pulls the reply text out of a generateContent body, and http_error_text turns a failed HTTP
 * response into one line of error text. Each table row names itself through SCOPED_TRACE, so a
 * failure points straight at its case.
 */
#include "game/gemini_gateway/http/gemini_rest_format.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace {

using wayfarrow::gateway::generate_content_text;
using wayfarrow::gateway::http_error_text;
using wayfarrow::gateway::HttpResponse;

// Every malformed shape gives std::nullopt instead of an exception. In a list of parts, only
// object parts whose "text" is a string are kept, joined in order. A part is dropped only when its
// "thought" is exactly true, so "yes" and false both keep their text and give "ab".
TEST(GenerateContentText, OddlyShapedRepliesHaveNoTextInsteadOfFailing) {
  struct Case {
    const char* name;
    const char* body;
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {"top level is a list", R"([1, 2])", std::nullopt},
      {"candidates is an object", R"({"candidates": {"content": {}}})", std::nullopt},
      {"empty candidates", R"({"candidates": []})", std::nullopt},
      {"candidate is a text", R"({"candidates": ["hello"]})", std::nullopt},
      {"content is null", R"({"candidates": [{"content": null}]})", std::nullopt},
      {"parts is a text", R"({"candidates": [{"content": {"parts": "hi"}}]})", std::nullopt},
      {"parts of other types are skipped",
       R"({"candidates": [{"content": {"parts": [7, null, {"text": 5}, {"text": "kept"}]}}]})", "kept"},
      {"a thought flag that is not true keeps the part",
       R"({"candidates": [{"content": {"parts": [{"text": "a", "thought": "yes"}, {"text": "b", "thought": false}]}}]})",
       "ab"},
      {"an empty text part is still a text", R"({"candidates": [{"content": {"parts": [{"text": ""}]}}]})", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(generate_content_text(c.body), c.text);
  }
}

// Only a body that fails to parse as JSON throws std::runtime_error, and the empty string counts
// as such a body.
TEST(GenerateContentText, ABodyThatIsNotJsonIsAnError) {
  EXPECT_THROW(generate_content_text("not json"), std::runtime_error);
  EXPECT_THROW(generate_content_text(""), std::runtime_error);
}

// A string message gives "HTTP 500: boom" and a string status gives "HTTP 500 INTERNAL". When
// neither is a usable string, the text falls back to code plus reason phrase. An empty reason
// leaves just "HTTP 429", with no trailing space.
TEST(HttpErrorText, UsesWhateverTheErrorBodyOffersElseTheStatusLine) {
  struct Case {
    const char* name;
    HttpResponse response;
    const char* text;
  };
  const Case cases[] = {
      {"status without message", {500, "Internal Server Error", R"({"error": {"status": "INTERNAL"}})"},
       "HTTP 500 INTERNAL"},
      {"message without status", {500, "Internal Server Error", R"({"error": {"message": "boom"}})"},
       "HTTP 500: boom"},
      {"error of the wrong type", {502, "Bad Gateway", R"({"error": "upstream"})"}, "HTTP 502 Bad Gateway"},
      {"fields of the wrong type", {502, "Bad Gateway", R"({"error": {"status": 5, "message": []}})"},
       "HTTP 502 Bad Gateway"},
      {"array of two is not the wrapped form", {429, "Too Many Requests",
                                               R"([{"error": {"status": "A"}}, {"error": {"status": "B"}}])"},
       "HTTP 429 Too Many Requests"},
      {"no reason phrase (HTTP/2)", {429, "", "quota gone"}, "HTTP 429"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(http_error_text(c.response), c.text);
  }
}

}  // namespace
