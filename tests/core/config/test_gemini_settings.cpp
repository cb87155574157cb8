/*
 * Tests for the Gemini configuration checks. check_base_url sorts an address into accepted, plain
 * http to a host that is not loopback, or not http at all, and is_model_id limits what a model
 * name may hold. The setting functions read GEMINI_BASE_URL and GEMINI_MODEL from the environment
 * and fall back to defaults for refused values. The matching warning functions report each
 * refusal. EnvGuard holds both variables in the last test so each row can set or unset them in
 * turn.
 */
#include "core/config/gemini_settings.hpp"

#include "support/env_guard.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using wayfarrow::config::BaseUrlCheck;
using wayfarrow::config::check_base_url;
using wayfarrow::config::is_model_id;
using wayfarrow::testing::EnvGuard;

TEST(GeminiSettings, BaseUrlsTheKeyMayGoTo) {
  struct Case {
    std::string url;
    BaseUrlCheck check;
  };
  // https is accepted for any host, with the scheme in any case. Plain http is accepted only for
  // localhost in any case, a canonical dotted 127.x.y.z, or [::1], each with an optional numeric
  // port. An @ or backslash before the host, a trailing dot, octal, hex, short or single-number
  // IPv4 forms, IPv4-mapped IPv6, and empty, doubled or six-digit ports all fall to
  // PLAIN_HTTP_NOT_LOOPBACK rather than being treated as malformed.
  const Case cases[] = {
      {"https://generativelanguage.googleapis.com", BaseUrlCheck::ACCEPTED},
      {"HTTPS://proxy.example:8443/gemini", BaseUrlCheck::ACCEPTED},
      {"http://127.0.0.1", BaseUrlCheck::ACCEPTED},
      {"http://127.0.0.1:8080/", BaseUrlCheck::ACCEPTED},
      {"HTTP://127.255.0.9:1/prefix?x#y", BaseUrlCheck::ACCEPTED},
      {"http://localhost:9000", BaseUrlCheck::ACCEPTED},
      {"http://LocalHost", BaseUrlCheck::ACCEPTED},
      {"http://[::1]:8080/v", BaseUrlCheck::ACCEPTED},
      {"http://[::1]", BaseUrlCheck::ACCEPTED},
      // Plain http to anywhere else, or to a loopback address written in a form that
      // parsers may read differently.
      {"http://generativelanguage.googleapis.com", BaseUrlCheck::PLAIN_HTTP_NOT_LOOPBACK},
      {"http://10.0.0.1:8080", BaseUrlCheck::PLAIN_HTTP_NOT_LOOPBACK},
      {"http://128.0.0.1", BaseUrlCheck::PLAIN_HTTP_NOT_LOOPBACK},
      {"http://127.0.0.1@evil.example", BaseUrlCheck::PLAIN_HTTP_NOT_LOOPBACK},
      {"http://user@127.0.0.1", BaseUrlCheck::PLAIN_HTTP_NOT_LOOPBACK},
      {"http://evil.example\\@127.0.0.1", BaseUrlCheck::PLAIN_HTTP_NOT_LOOPBACK},
      {"http://127.0.0.1.evil.example", BaseUrlCheck::PLAIN_HTTP_NOT_LOOPBACK},
      {"http://localhost.evil.example", BaseUrlCheck::PLAIN_HTTP_NOT_LOOPBACK},
      {"http://localhost.", BaseUrlCheck::PLAIN_HTTP_NOT_LOOPBACK},
      {"http://0177.0.0.1", BaseUrlCheck::PLAIN_HTTP_NOT_LOOPBACK},
      {"http://127.0.0.01", BaseUrlCheck::PLAIN_HTTP_NOT_LOOPBACK},
      {"http://127.0.0.256", BaseUrlCheck::PLAIN_HTTP_NOT_LOOPBACK},
      {"http://127.1", BaseUrlCheck::PLAIN_HTTP_NOT_LOOPBACK},
      {"http://2130706433", BaseUrlCheck::PLAIN_HTTP_NOT_LOOPBACK},
      {"http://0x7f.0.0.1", BaseUrlCheck::PLAIN_HTTP_NOT_LOOPBACK},
      {"http://[::ffff:127.0.0.1]", BaseUrlCheck::PLAIN_HTTP_NOT_LOOPBACK},
      {"http://[::1]evil", BaseUrlCheck::PLAIN_HTTP_NOT_LOOPBACK},
      {"http://[::1", BaseUrlCheck::PLAIN_HTTP_NOT_LOOPBACK},
      {"http://127.0.0.1:80:80", BaseUrlCheck::PLAIN_HTTP_NOT_LOOPBACK},
      {"http://127.0.0.1:123456", BaseUrlCheck::PLAIN_HTTP_NOT_LOOPBACK},
      {"http://127.0.0.1:", BaseUrlCheck::PLAIN_HTTP_NOT_LOOPBACK},
      {"http://", BaseUrlCheck::PLAIN_HTTP_NOT_LOOPBACK},
      // Not an http(s) address at all.
      {"", BaseUrlCheck::NOT_HTTP},
      {"https://", BaseUrlCheck::NOT_HTTP},
      {"127.0.0.1:8080", BaseUrlCheck::NOT_HTTP},
      {"//127.0.0.1", BaseUrlCheck::NOT_HTTP},
      {"ftp://127.0.0.1", BaseUrlCheck::NOT_HTTP},
      {"file:///etc/passwd", BaseUrlCheck::NOT_HTTP},
      {"https://a b.example", BaseUrlCheck::NOT_HTTP},
      {"http://127.0.0.1/\r\nX-Injected: 1", BaseUrlCheck::NOT_HTTP},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(check_base_url(c.url), c.check);
  }
}

TEST(GeminiSettings, ModelIds) {
  struct Case {
    std::string model;
    bool valid;
  };
  // Accepted ids here are 1 to 100 characters drawn from letters, digits, dot, dash and
  // underscore, so 101 characters is one too many. Slash, blank, ?, %, # and non-ASCII bytes are
  // refused.
  const Case cases[] = {
      {"gemini-3-flash-preview", true},
      {"gemini-2.5-flash", true},
      {"Gemini_1.0-pro", true},
      {"..", true},  // harmless: the path segment is "..:generateContent"
      {std::string(100, 'a'), true},
      {std::string(101, 'a'), false},
      {"", false},
      {"../../v1/files", false},
      {"models/gemini-3", false},
      {"gemini 3", false},
      {"gemini-3?key=x", false},
      {"gemini-3%2f..", false},
      {"gemini-3#x", false},
      {"gemini-\xC3\xBC", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    EXPECT_EQ(is_model_id(c.model), c.valid);
  }
}

// Every refused row puts "secret" in its values, so any warning that echoed a value back would
// fail the find check at the end. Empty values act like unset ones: defaults and no warning.
TEST(GeminiSettings, RefusedValuesFallBackToTheDefaultsWithAWarningThatNeverQuotesThem) {
  EnvGuard base("GEMINI_BASE_URL");
  EnvGuard model("GEMINI_MODEL");
  // The default base address; the default model id appears inline in the rows.
  const std::string url_default = "https://generativelanguage.googleapis.com";
  struct Case {
    const char* name;
    std::optional<std::string> base;
    std::optional<std::string> model;
    std::string base_setting;
    std::string model_setting;
    bool base_warned;
    bool model_warned;
  };
  const Case cases[] = {
      {"unset", std::nullopt, std::nullopt, url_default, "gemini-3-flash-preview", false, false},
      {"empty: ignored quietly", "", "", url_default, "gemini-3-flash-preview", false, false},
      {"accepted", "http://127.0.0.1:8080", "gemini-2.5-flash", "http://127.0.0.1:8080", "gemini-2.5-flash", false,
       false},
      {"refused", "http://secret.example", "../secret", url_default, "gemini-3-flash-preview", true, true},
      {"refused, not http", "secret://x", "secret model", url_default, "gemini-3-flash-preview", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both variables are rewritten on every row, so no value carries over from the row before.
    c.base ? base.set(*c.base) : base.unset();
    c.model ? model.set(*c.model) : model.unset();
    EXPECT_EQ(wayfarrow::config::gemini_base_url_setting(), c.base_setting);
    EXPECT_EQ(wayfarrow::config::gemini_model_setting(), c.model_setting);
    const auto base_warning = wayfarrow::config::gemini_base_url_warning();
    const auto model_warning = wayfarrow::config::gemini_model_warning();
    EXPECT_EQ(base_warning.has_value(), c.base_warned);
    EXPECT_EQ(model_warning.has_value(), c.model_warned);
    // Base and model warnings are checked the same way; an absent warning is skipped because its
    // presence was already compared above.
    for (const auto& warning : {base_warning, model_warning}) {
      if (warning) {
        EXPECT_EQ(warning->find("secret"), std::string::npos) << *warning;
      }
    }
  }
}

}  // namespace
