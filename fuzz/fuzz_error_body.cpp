// Fuzzes the reader of a failed request's reply: the first two bytes give the status
// code, the rest is the body (the service's error object, a proxy's page, anything).
// The error text must always start with the code; the details of a 429 must always give
// a pause within its bounds; and reading must never crash, hang, leak or trip a
// sanitizer.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/gemini_gateway/quota_details.hpp"
#include "net/gemini_rest_format.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  wayfarrow::gateway::HttpResponse response;
  response.status = static_cast<long>((data[0] << 8) | data[1]);
  response.reason = "Reason Phrase";
  response.body.assign(reinterpret_cast<const char*>(data + 2), size - 2);

  const std::string text = wayfarrow::gateway::http_error_text(response);
  if (!text.starts_with("HTTP " + std::to_string(response.status))) std::abort();

  namespace gw = wayfarrow::gateway;
  const gw::QuotaDetails details = gw::read_quota_details(response.body);
  const std::chrono::seconds pause = gw::rate_limit_pause_length(details);
  if (pause < std::chrono::seconds{1} || pause > gw::MAX_RATE_LIMIT_PAUSE) std::abort();
  // A named per-day quota always wins over a per-minute one.
  if (details.per_day && gw::judge_quota(details) != gw::QuotaVerdict::DAY_EXHAUSTED) std::abort();
  return 0;
}
