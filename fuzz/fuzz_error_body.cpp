// Fuzzes the reader of a failed request's reply: the first two bytes give the status
// code, the rest is the body (the service's error object, a proxy's page, anything).
// The error text must always start with the code, and reading must never crash, hang,
// leak or trip a sanitizer.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/gemini_gateway/http/gemini_rest_format.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  wayfarrow::gateway::HttpResponse response;
  response.status = static_cast<long>((data[0] << 8) | data[1]);
  response.reason = "Reason Phrase";
  response.body.assign(reinterpret_cast<const char*>(data + 2), size - 2);

  const std::string text = wayfarrow::gateway::http_error_text(response);
  if (!text.starts_with("HTTP " + std::to_string(response.status))) std::abort();
  return 0;
}
