#pragma once
// The game's Gemini client: Gemini's public REST API, generate-content, over an
// HttpTransport (libcurl in the game). One request per call, no retries.
//
//   POST {base}/v1beta/models/{model}:generateContent
//   x-goog-api-key: {key}
//
// The key travels only in that header: it never goes into the URL, and any text the
// client hands back has it blotted out, whatever the server put into its error body.
// {base} is GEMINI_BASE_URL when that is set, not empty and accepted (https://, or plain
// http:// to this computer only, for loopback test servers; config/gemini_settings.hpp),
// else https://generativelanguage.googleapis.com. Redirects are never followed, so the
// key goes nowhere else.
//
// Threading: generate() is safe from two threads at once as long as the transport is
// (the libcurl one is). Ownership: the gateway holds the client through a shared_ptr,
// and the client holds its transport the same way.

#include <memory>
#include <string>
#include <string_view>

#include "core/config/gemini_settings.hpp"
#include "core/gemini_gateway/gemini_client.hpp"
#include "net/http_transport.hpp"

namespace wayfarrow::gateway {

inline constexpr std::string_view DEFAULT_GEMINI_BASE_URL = config::DEFAULT_GEMINI_BASE_URL;

class GeminiRestClient final : public GeminiClient {
 public:
  // Throws std::invalid_argument when the key holds control characters, which could not
  // travel in a header; the gateway reports that and stays off line.
  GeminiRestClient(std::string api_key, std::string base_url, std::shared_ptr<HttpTransport> transport);

  using GeminiClient::generate;
  GeminiReply generate(std::string_view model, std::string_view prompt, const RequestCancel& cancel) override;
  void request_shutdown() override;

  // The URL of a generate-content request for `model` (holds no key).
  std::string endpoint(std::string_view model) const;

 private:
  // `text` with every occurrence of the key replaced.
  std::string without_key(std::string text) const;

  std::string api_key_;
  std::string base_url_;
  std::shared_ptr<HttpTransport> transport_;
};

// GEMINI_BASE_URL when set, not empty and accepted, else the service's own address.
// Prints nothing: the launcher's load has warned about a refused value.
std::string gemini_base_url();

// The client the game uses: the REST client at gemini_base_url() over a libcurl
// transport with the real limits (10 s to connect, 30 s in all, 4 MiB of reply).
std::shared_ptr<GeminiClient> make_gemini_client(const std::string& api_key);

// The libcurl client library for the gateway's construction: the controller passes
// curl_client_library() to GeminiGateway.
GeminiClientLibrary curl_client_library();

}  // namespace wayfarrow::gateway
