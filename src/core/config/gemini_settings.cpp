#include "core/config/gemini_settings.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace wayfarrow::config {

namespace {

constexpr std::size_t MAX_MODEL_ID_LENGTH = 100;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Bytes are passed to std::tolower through unsigned char, so bytes above 0x7f arrive as
// non-negative values.
bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && starts_with_ignoring_case(a, b);
}

// A decimal number 0 to 255 without leading zeros (a leading zero reads as octal to
// some parsers, and so would name another address).
bool is_plain_octet(std::string_view part) {
  if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), is_digit)) return false;
  if (part.size() > 1 && part.front() == '0') return false;
  // At most three digits reach here, so std::stoi cannot overflow; "256" passes the digit checks
  // and is refused only by this comparison.
  return std::stoi(std::string(part)) <= 255;
}

// 127.a.b.c written as four plain decimal numbers.
bool is_loopback_ipv4(std::string_view host) {
  int parts = 0;
  while (true) {
    const auto dot = host.find('.');
    // With no dot left, dot is npos and substr takes the whole rest as the last part; an empty
    // part, as in "127..1" or after a trailing dot, fails is_plain_octet.
    const std::string_view part = host.substr(0, dot);
    if (!is_plain_octet(part)) return false;
    if (parts == 0 && part != "127") return false;
    ++parts;
    if (dot == std::string_view::npos) break;
    host.remove_prefix(dot + 1);
  }
  return parts == 4;
}

bool is_port(std::string_view port) {
  return !port.empty() && port.size() <= 5 && std::all_of(port.begin(), port.end(), is_digit);
}

// The authority of a plain http:// URL (what lies between "//" and the path) names this
// computer: a loopback host, then nothing or ":port".
bool is_loopback_authority(std::string_view authority) {
  std::string_view rest;
  if (authority.starts_with('[')) {
    const auto close = authority.find(']');
    // Only the literal "::1" between the brackets is accepted; "[::1]:8080" leaves rest as
    // ":8080", and other spellings of the same address are refused.
    if (close == std::string_view::npos || authority.substr(1, close - 1) != "::1") return false;
    rest = authority.substr(close + 1);
  } else {
    const auto colon = authority.find(':');
    const std::string_view host = authority.substr(0, colon);
    if (!equals_ignoring_case(host, "localhost") && !is_loopback_ipv4(host)) return false;
    rest = colon == std::string_view::npos ? std::string_view{} : authority.substr(colon);
  }
  // Whatever follows the host must be nothing or a colon and one to five digits: "localhost:8080"
  // passes, "localhost:" and "localhost:80x" do not.
  return rest.empty() || (rest.front() == ':' && is_port(rest.substr(1)));
}

bool has_control_or_blank(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
  });
}

// The variable's value, or nothing when it is unset or empty.
std::optional<std::string> setting(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

}  // namespace

BaseUrlCheck check_base_url(std::string_view url) {
  constexpr std::string_view HTTPS = "https://";
  constexpr std::string_view HTTP = "http://";
  // Any byte at or below 0x20, or DEL, anywhere in the URL, spaces included, refuses it before the
  // scheme is looked at.
  if (has_control_or_blank(url)) return BaseUrlCheck::NOT_HTTP;
  if (starts_with_ignoring_case(url, HTTPS)) {
    return url.size() > HTTPS.size() ? BaseUrlCheck::ACCEPTED : BaseUrlCheck::NOT_HTTP;
  }
  if (!starts_with_ignoring_case(url, HTTP)) return BaseUrlCheck::NOT_HTTP;

  const std::string_view after_scheme = url.substr(HTTP.size());
  const std::string_view authority = after_scheme.substr(0, after_scheme.find_first_of("/?#"));
  return is_loopback_authority(authority) ? BaseUrlCheck::ACCEPTED : BaseUrlCheck::PLAIN_HTTP_NOT_LOOPBACK;
}

bool is_model_id(std::string_view model) {
  if (model.empty() || model.size() > MAX_MODEL_ID_LENGTH) return false;
  return std::all_of(model.begin(), model.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || is_digit(c) || c == '.' || c == '_' || c == '-';
  });
}

std::string gemini_base_url_setting() {
  const auto value = setting("GEMINI_BASE_URL");
  // A refused value falls back here without a word; gemini_base_url_warning reads the variable
  // again to report it.
  if (!value || check_base_url(*value) != BaseUrlCheck::ACCEPTED) return std::string(DEFAULT_GEMINI_BASE_URL);
  return *value;
}

std::string gemini_model_setting() {
  const auto value = setting("GEMINI_MODEL");
  if (!value || !is_model_id(*value)) return std::string(DEFAULT_GEMINI_MODEL);
  return *value;
}

std::optional<std::string> gemini_base_url_warning() {
  const auto value = setting("GEMINI_BASE_URL");
  if (!value) return std::nullopt;
  const std::string using_default = "; using " + std::string(DEFAULT_GEMINI_BASE_URL);
  switch (check_base_url(*value)) {
    case BaseUrlCheck::ACCEPTED:
      return std::nullopt;
    case BaseUrlCheck::NOT_HTTP:
      return "Warning: GEMINI_BASE_URL is not an https:// address" + using_default;
    case BaseUrlCheck::PLAIN_HTTP_NOT_LOOPBACK:
      return "Warning: GEMINI_BASE_URL may use plain http:// only for this computer "
             "(127.0.0.1, ::1, localhost)" + using_default;
  }
  // Reached only for a BaseUrlCheck value outside the three enumerators.
  return std::nullopt;
}

std::optional<std::string> gemini_model_warning() {
  const auto value = setting("GEMINI_MODEL");
  if (!value || is_model_id(*value)) return std::nullopt;
  return "Warning: GEMINI_MODEL is not a model id (1 to 100 letters, digits, '.', '_' or '-'); using " +
         std::string(DEFAULT_GEMINI_MODEL);
}

}  // namespace wayfarrow::config
