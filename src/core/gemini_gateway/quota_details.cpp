/*
 * Reads a failed reply's JSON body into QuotaDetails, then turns those into a verdict and a pause
 * length. read_quota_details parses without throwing and finds the error object through
 * service_error. It walks that object's details list, giving each QuotaFailure entry to
 * read_quota_failure and each RetryInfo entry to read_retry_info; these set flags and keep the
 * longest readable retry delay. judge_quota and rate_limit_pause_length then read only the
 * finished QuotaDetails. Anything malformed at any level leaves the matching fields at their
 * defaults.
 */
#include "core/gemini_gateway/quota_details.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

namespace wayfarrow::gateway {

using nlohmann::json;

const json* service_error(const json& body) {
  const json* holder = &body;
  // A one-element array is unwrapped. An array of any other size then fails the object test and
  // yields null.
  if (body.is_array() && body.size() == 1) holder = &body.front();
  if (!holder->is_object()) return nullptr;
  const auto found = holder->find("error");
  if (found == holder->end() || !found->is_object()) return nullptr;
  return &*found;
}

namespace {

// The member `key` of `object` when it is a string.
const std::string* string_member(const json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_string()) return nullptr;
  return &found->get_ref<const std::string&>();
}

// Whether a detail's "@type" names `type` ("type.googleapis.com/google.rpc.RetryInfo").
bool has_type(const json& detail, std::string_view type) {
  const std::string* name = string_member(detail, "@type");
  // Matching on the suffix lets any prefix pass, as in
  // "type.googleapis.com/google.rpc.QuotaFailure". A missing or non-string "@type" matches
  // nothing.
  return name != nullptr && std::string_view(*name).ends_with(type);
}

void read_quota_failure(const json& detail, QuotaDetails& details) {
  const auto violations = detail.find("violations");
  if (violations == detail.end() || !violations->is_array()) return;
  for (const json& violation : *violations) {
    if (!violation.is_object()) continue;
    const std::string* quota_id = string_member(violation, "quotaId");
    if (quota_id == nullptr) continue;
    // One reply can set both flags, through different violations or one quotaId holding both
    // words; judge_quota then lets per-day win.
    if (quota_id->find("PerDay") != std::string::npos) details.per_day = true;
    if (quota_id->find("PerMinute") != std::string::npos) details.per_minute = true;
  }
}

void read_retry_info(const json& detail, QuotaDetails& details) {
  // Set even when retryDelay is absent or unreadable, so a bare RetryInfo still means a rate limit
  // with the default pause length.
  details.retry_info = true;
  const std::string* delay = string_member(detail, "retryDelay");
  if (delay == nullptr) return;
  if (auto seconds = parse_duration_seconds(*delay)) {
    // Two delays in one reply: the longer one counts.
    if (!details.retry_delay_seconds || *seconds > *details.retry_delay_seconds) details.retry_delay_seconds = seconds;
  }
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> parse_duration_seconds(std::string_view text) {
  // The 's' unit is required and stripped first. For example, "10.25s" becomes "10.25", read as 10
  // and then 0.2 and 0.05.
  if (!text.ends_with('s')) return std::nullopt;
  text.remove_suffix(1);
  bool negative = false;
  if (text.starts_with('-')) {
    negative = true;
    text.remove_prefix(1);
  }
  double value = 0.0;
  std::size_t at = 0;
  std::size_t whole_digits = 0;
  for (; at < text.size() && is_digit(text[at]); ++at, ++whole_digits) {
    value = value * 10.0 + (text[at] - '0');  // very long runs grow to a huge value or inf
  }
  // At least one whole digit is required, so ".5s" and "s" are refused; a '.' with no digits after
  // it, as in "3.s", is refused below.
  if (whole_digits == 0) return std::nullopt;
  if (at < text.size() && text[at] == '.') {
    ++at;
    std::size_t fraction_digits = 0;
    double scale = 0.1;
    for (; at < text.size() && is_digit(text[at]); ++at, ++fraction_digits, scale /= 10.0) {
      value += (text[at] - '0') * scale;
    }
    if (fraction_digits == 0) return std::nullopt;
  }
  // Any leftover character, such as a space or a second '.', makes the whole text unreadable.
  if (at != text.size()) return std::nullopt;
  // An infinity from a very long digit run becomes the largest finite double, so later rounding
  // and clamping see a number.
  if (std::isinf(value)) value = std::numeric_limits<double>::max();
  return negative ? -value : value;
}

QuotaDetails read_quota_details(std::string_view error_body) {
  QuotaDetails details;
  // With exceptions off, input that is not JSON gives a discarded value instead of throwing.
  const json body = json::parse(error_body, nullptr, false);
  if (body.is_discarded()) return details;
  const json* error = service_error(body);
  if (error == nullptr) return details;
  const auto list = error->find("details");
  if (list == error->end() || !list->is_array()) return details;
  for (const json& detail : *list) {
    if (!detail.is_object()) continue;
    if (has_type(detail, "google.rpc.QuotaFailure")) read_quota_failure(detail, details);
    // Both tests run on every detail, so one reply can report a quota and a delay together.
    if (has_type(detail, "google.rpc.RetryInfo")) read_retry_info(detail, details);
  }
  return details;
}

QuotaVerdict judge_quota(const QuotaDetails& details) {
  if (details.per_day) return QuotaVerdict::DAY_EXHAUSTED;
  if (details.per_minute || details.retry_info) return QuotaVerdict::RATE_LIMITED;
  return QuotaVerdict::UNKNOWN;
}

std::chrono::seconds rate_limit_pause_length(const QuotaDetails& details) {
  // The negated comparison also catches NaN along with negative delays.
  if (!details.retry_delay_seconds || !(*details.retry_delay_seconds >= 0.0)) return DEFAULT_RATE_LIMIT_PAUSE;
  const double limit = static_cast<double>(MAX_RATE_LIMIT_PAUSE.count());
  // Clamping happens before the cast, so even the largest double converts safely. For example,
  // 10.2 gives 11 s, 500 gives 120 s, and 0 gives ceil 0, raised to 1 s.
  const double seconds = std::min(std::ceil(*details.retry_delay_seconds), limit);
  return std::chrono::seconds{std::max<long long>(1, static_cast<long long>(seconds))};
}

}  // namespace wayfarrow::gateway
