#pragma once
// What a 429 reply's error details say about the limit that was hit. The service
// answers 429 RESOURCE_EXHAUSTED both when the day's quota is spent and when a
// per-minute rate limit is reached, and tells the two apart only in `error.details`: a
// google.rpc.QuotaFailure whose violations name the quota (a quotaId holding "PerDay"
// or "PerMinute") and a google.rpc.RetryInfo whose retryDelay ("22s", "10.2s") says
// when to ask again. A spent day's quota switches Gemini off for the run; a rate limit
// only pauses it (rate_limit_pause.hpp).
//
// The body comes from the network: anything at all is read without throwing, and
// whatever cannot be read counts as not said. Pure functions, safe from any thread.

#include <chrono>
#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace wayfarrow::gateway {

struct QuotaDetails {
  // A QuotaFailure violation names a per-day quota.
  bool per_day = false;
  // A QuotaFailure violation names a per-minute quota.
  bool per_minute = false;
  // A RetryInfo detail is there.
  bool retry_info = false;
  // Its retryDelay in seconds, when that is a duration text ("22s", "10.2s", "-3s");
  // absent when missing, not a text or not a duration. Very long delays read as a
  // large number, never as an overflow.
  std::optional<double> retry_delay_seconds;

  bool operator==(const QuotaDetails&) const = default;
};

// The "error" object of a service error body, bare or wrapped in a one-element array;
// null when the body holds none.
const nlohmann::json* service_error(const nlohmann::json& body);

// The details of a failed reply's body: the service's error object, bare or wrapped in a
// one-element array. A body that is not JSON, or holds no details, says nothing.
QuotaDetails read_quota_details(std::string_view error_body);

// A protobuf duration text: optional '-', digits, optional '.' and digits, then 's'.
// Absent for anything else.
std::optional<double> parse_duration_seconds(std::string_view text);

// What a 429 with these details means.
enum class QuotaVerdict {
  DAY_EXHAUSTED,  // some per-day quota is spent: Gemini is off for the rest of the run
  RATE_LIMITED,   // a per-minute limit or a retry delay: Gemini pauses for a while
  UNKNOWN         // the details say neither: the error text decides, as for any error
};

QuotaVerdict judge_quota(const QuotaDetails& details);

// The longest and the default length of a rate-limit pause.
inline constexpr std::chrono::seconds MAX_RATE_LIMIT_PAUSE{120};
inline constexpr std::chrono::seconds DEFAULT_RATE_LIMIT_PAUSE{60};

// How long Gemini rests after a rate limit: the retry delay rounded up to whole seconds,
// at least 1 s and at most two minutes; one minute when the delay is missing, negative
// or unreadable.
std::chrono::seconds rate_limit_pause_length(const QuotaDetails& details);

}  // namespace wayfarrow::gateway
