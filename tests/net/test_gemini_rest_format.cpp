/*
 * Tests the request and reply helpers for the Gemini REST format, each through a table of cases
 * with SCOPED_TRACE naming the row that fails. generate_content_text pulls the reply text out of a
 * generateContent body. It returns nullopt for bodies of odd shape, throws a runtime_error naming
 * the block or finish reason when the body gives one, and throws on anything that is not JSON.
 * generate_content_body builds the request body, adding a thinking level only for some model
 * names. http_error_text turns a failed HTTP response into one line, from the error body when it
 * can and from the status line otherwise.
 */
#include "net/gemini_rest_format.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace {

using wayfarrow::gateway::generate_content_body;
using wayfarrow::gateway::generate_content_text;
using wayfarrow::gateway::http_error_text;
using wayfarrow::gateway::HttpResponse;

// Every row is a shape the parser must tolerate without throwing. Parts that are not objects with
// a string text are skipped, the rest are joined in order ("ab"), and an empty string still counts
// as text, so it gives "" and not nullopt.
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
    // Without the trace, a failed EXPECT_EQ would not say which row of the table failed.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(generate_content_text(c.body), c.text);
  }
}

// When no text is found, a block reason, or a finish reason other than STOP, becomes a
// runtime_error naming it. A reason that is absent, null or STOP leaves the plain nullopt. A block
// reason that is not a plain name, or not a string at all, is reported as "unreadable", so raw
// bytes from the body never reach the message.
TEST(GenerateContentText, ARepliesWithoutTextSaysWhyWhenTheReplyDoes) {
  struct Case {
    const char* name;
    const char* body;
    const char* error;  // nullptr: no error, the text is absent
  };
  const Case cases[] = {
      {"blocked prompt", R"({"promptFeedback": {"blockReason": "SAFETY"}})",
       "Gemini blocked the prompt (blockReason SAFETY)"},
      {"blocked with empty candidates", R"({"candidates": [], "promptFeedback": {"blockReason": "OTHER"}})",
       "Gemini blocked the prompt (blockReason OTHER)"},
      {"block reason that is no plain name", R"({"promptFeedback": {"blockReason": "A\u001b[31m 429 quota"}})",
       "Gemini blocked the prompt (blockReason unreadable)"},
      {"block reason of another type", R"({"promptFeedback": {"blockReason": 7}})",
       "Gemini blocked the prompt (blockReason unreadable)"},
      {"stopped early", R"({"candidates": [{"finishReason": "MAX_TOKENS"}]})",
       "Gemini's reply ended without text (finishReason MAX_TOKENS)"},
      {"stopped early with only thoughts",
       R"({"candidates": [{"content": {"parts": [{"text": "hm", "thought": true}]}, "finishReason": "SAFETY"}]})",
       "Gemini's reply ended without text (finishReason SAFETY)"},
      {"finished normally without text", R"({"candidates": [{"finishReason": "STOP"}]})", nullptr},
      {"no finish reason", R"({"candidates": [{"content": {}}]})", nullptr},
      {"null reasons", R"({"candidates": [{"finishReason": null}], "promptFeedback": {"blockReason": null}})", nullptr},
      {"feedback without a block", R"({"promptFeedback": {"safetyRatings": []}})", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.error == nullptr) {
      EXPECT_EQ(generate_content_text(c.body), std::nullopt);
      continue;
    }
    // try/catch is used rather than EXPECT_THROW because the message text is compared too;
    // ADD_FAILURE records a row that threw nothing.
    try {
      generate_content_text(c.body);
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), c.error);
    }
  }
}

// Both a MAX_TOKENS finish and a SAFETY block reason are present here, yet nothing is thrown: the
// reasons are checked only when no text was found.
TEST(GenerateContentText, ATextIsReadWhateverTheReasons) {
  // A cut-short text still goes to the parser, which judges it.
  EXPECT_EQ(generate_content_text(
                R"({"candidates": [{"content": {"parts": [{"text": "{\"a\""}]}, "finishReason": "MAX_TOKENS"}],
                    "promptFeedback": {"blockReason": "SAFETY"}})"),
            "{\"a\"");
}

// The two lower-case "gemini-3" names get thinkingLevel low. "Gemini-3-flash" (different case) and
// "learnlm-gemini-3" (the name appears later, not at the start) get only responseMimeType, like
// 2.5.
TEST(GenerateContentBody, AThinkingLevelOnlyForGemini3Models) {
  struct Case {
    const char* model;
    const char* generation_config;
  };
  const Case cases[] = {
      {"gemini-3-flash-preview",
       R"({"responseMimeType":"application/json","thinkingConfig":{"thinkingLevel":"low"}})"},
      {"gemini-3-pro", R"({"responseMimeType":"application/json","thinkingConfig":{"thinkingLevel":"low"}})"},
      {"gemini-2.5-flash", R"({"responseMimeType":"application/json"})"},
      {"Gemini-3-flash", R"({"responseMimeType":"application/json"})"},
      {"learnlm-gemini-3", R"({"responseMimeType":"application/json"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    const std::string body = generate_content_body(c.model, "prompt");
    // The body is compared byte for byte, so key order and the lack of whitespace are part of what
    // is tested.
    EXPECT_EQ(body, std::string(R"({"contents":[{"parts":[{"text":"prompt"}]}],"generationConfig":)") +
                        c.generation_config + "}");
  }
}

// Unlike valid JSON of the wrong shape, which gives nullopt, text that is not JSON (the empty
// string included) is an error.
TEST(GenerateContentText, ABodyThatIsNotJsonIsAnError) {
  EXPECT_THROW(generate_content_text("not json"), std::runtime_error);
  EXPECT_THROW(generate_content_text(""), std::runtime_error);
}

// A string status is appended after the code ("HTTP 500 INTERNAL"), and a message alone follows a
// colon ("HTTP 500: boom"). Fields of the wrong type, or a top-level array of two errors, fall
// back to code plus reason phrase. With no reason phrase, as over HTTP/2, only "HTTP 429" remains,
// and the non-JSON body adds nothing.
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
