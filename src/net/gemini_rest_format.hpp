#pragma once
// The wire format of Gemini's generate-content call: the request body the game sends,
// the text it reads out of a reply, and the error text it makes of a failed status.
// Pure functions with no network; the REST client (gemini_rest_client.hpp) uses them.

#include <optional>
#include <string>
#include <string_view>

#include "net/http_transport.hpp"

namespace wayfarrow::gateway {

// True for the models that take generationConfig.thinkingConfig.thinkingLevel: the ids
// that start with "gemini-3".
bool takes_thinking_level(std::string_view model);

// {"contents":[{"parts":[{"text": prompt}]}], "generationConfig": {...}}. The config asks
// for bare JSON and, for a model that takes one, a low thinking level, so replies come
// back clean and quickly; other models get no thinkingConfig, which they would refuse.
// Bytes of the prompt that are not UTF-8 are replaced rather than failing the request.
std::string generate_content_body(std::string_view model, std::string_view prompt);

// The text of a 2xx reply body: the text parts of the first candidate joined in order,
// skipping parts marked "thought": true. Without text, it throws std::runtime_error
// saying why when the reply does: "Gemini blocked the prompt (blockReason SAFETY)" or
// "Gemini's reply ended without text (finishReason MAX_TOKENS)" (any finishReason but
// STOP); otherwise the text is absent (no candidates, no parts, no text part). Throws
// std::runtime_error "Reply is not JSON" when the body is not JSON at all.
std::optional<std::string> generate_content_text(std::string_view reply_body);

// The error text of a reply whose status is not 2xx: "HTTP 429 RESOURCE_EXHAUSTED: You
// exceeded your current quota..." from the service's error body (a bare object or one
// wrapped in a one-element array), or "HTTP 502 Bad Gateway" from the status line when
// the body says nothing readable.
std::string http_error_text(const HttpResponse& response);

}  // namespace wayfarrow::gateway
