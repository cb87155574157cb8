/*
 * Sends one generate-content request per call through a shared HttpTransport and turns the outcome
 * into a GeminiReply; generate() never lets an exception out. The constructor rejects a bad key or
 * a null transport and trims trailing slashes from the base URL, so endpoint() can append its path
 * directly. generate() posts the request, turns a non-2xx status into failure text (with quota
 * details on a 429) and parses a 2xx body. Every failure text passes through without_key() first.
 */
#include "net/gemini_rest_client.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "core/config/gemini_settings.hpp"
#include "core/gemini_gateway/quota_details.hpp"
#include "net/curl_transport.hpp"
#include "net/gemini_rest_format.hpp"

namespace wayfarrow::gateway {

namespace {

constexpr std::string_view REDACTED = "[redacted]";

// Only bytes below 0x20 and DEL count, so bytes of 0x80 and above (UTF-8) pass.
bool has_control_character(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
  });
}

}  // namespace

GeminiRestClient::GeminiRestClient(std::string api_key, std::string base_url,
                                   std::shared_ptr<HttpTransport> transport)
    : api_key_(std::move(api_key)), base_url_(std::move(base_url)), transport_(std::move(transport)) {
  if (has_control_character(api_key_)) {
    throw std::invalid_argument("The API key holds control characters");
  }
  if (!transport_) throw std::invalid_argument("No network transport");
  while (!base_url_.empty() && base_url_.back() == '/') base_url_.pop_back();
}

std::string GeminiRestClient::endpoint(std::string_view model) const {
  std::string url = base_url_;
  url += "/v1beta/models/";
  url += model;
  url += ":generateContent";
  return url;
}

std::string GeminiRestClient::without_key(std::string text) const {
  if (api_key_.empty()) return text;
  // The search resumes just past the inserted marker, so the marker is never searched again: for
  // key "ABC", "xABCy" becomes "x[redacted]y", and the next search starts at index 11.
  for (auto at = text.find(api_key_); at != std::string::npos; at = text.find(api_key_, at + REDACTED.size())) {
    text.replace(at, api_key_.size(), REDACTED);
  }
  return text;
}

GeminiReply GeminiRestClient::generate(std::string_view model, std::string_view prompt,
                                       const RequestCancel& cancel) {
  try {
    HttpRequest request;
    request.url = endpoint(model);
    request.headers = {{"Content-Type", "application/json"}, {"x-goog-api-key", api_key_}};
    request.body = generate_content_body(model, prompt);

    HttpResult result = transport_->post(request, cancel);
    // No response means the exchange failed (timeout, cancel, shutdown), and that text is scrubbed
    // too.
    if (!result.response) return GeminiReply::failed(without_key(std::move(result.transport_error)));

    const HttpResponse& response = *result.response;
    if (response.status < 200 || response.status > 299) {
      // A 429 says in its details whether a day's quota or a minute's limit was hit.
      QuotaDetails quota = response.status == 429 ? read_quota_details(response.body) : QuotaDetails{};
      return GeminiReply::failed(without_key(http_error_text(response)), quota);
    }
    // The text may be absent when the reply held no text part and gave no reason for it.
    return GeminiReply::answered(generate_content_text(response.body));
  } catch (const std::exception& error) {
    return GeminiReply::failed(without_key(error.what()));
  }
}

void GeminiRestClient::request_shutdown() { transport_->request_shutdown(); }

std::string gemini_base_url() { return config::gemini_base_url_setting(); }

std::shared_ptr<GeminiClient> make_gemini_client(const std::string& api_key) {
  return std::make_shared<GeminiRestClient>(api_key, gemini_base_url(), std::make_shared<CurlTransport>());
}

GeminiClientLibrary curl_client_library() { return GeminiClientLibrary{"libcurl", make_gemini_client}; }

}  // namespace wayfarrow::gateway
