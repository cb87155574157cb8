#pragma once
// The Gemini client as the gateway sees it: send the prompt to a named model, wait, and
// get the reply's text back (which may be missing) or a failure with a text. Nothing
// else of the service is visible here, so the gateway's tests can use an in-process
// fake and the real client (net/gemini_rest_client.hpp, over libcurl) stays out of the
// core library.
//
// Threading: the prefetch worker asks for events while the main thread asks for
// resolutions, so generate() must be safe from two threads at once. The gateway holds
// its client through a shared_ptr and keeps a copy for the length of each request.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/gemini_gateway/quota_details.hpp"
#include "core/gemini_gateway/request_cancel.hpp"

namespace wayfarrow::gateway {

// The end of one generate-content request.
struct GeminiReply {
  // False when the request failed; `error` then says why.
  bool ok = false;
  // The reply's text when the service answered; absent when the reply carried none
  // (no candidates, no parts, or parts without text).
  std::optional<std::string> text;
  // What went wrong, for example "HTTP 429 RESOURCE_EXHAUSTED: You exceeded your current
  // quota...". Never holds the API key.
  std::string error;
  // For a 429: what its error details say about the limit (nothing known otherwise).
  QuotaDetails quota;

  static GeminiReply answered(std::optional<std::string> reply_text) {
    return GeminiReply{true, std::move(reply_text), {}, {}};
  }
  static GeminiReply failed(std::string error_text, QuotaDetails quota_details = {}) {
    return GeminiReply{false, std::nullopt, std::move(error_text), quota_details};
  }
};

class GeminiClient {
 public:
  virtual ~GeminiClient() = default;

  // Sends `prompt` as the contents of a generate-content request to `model` and waits
  // for the reply, or gives the request up as soon as `cancel` is set (a failed reply).
  // Never throws: every failure comes back as a failed reply.
  virtual GeminiReply generate(std::string_view model, std::string_view prompt, const RequestCancel& cancel) = 0;

  // The same for a request nobody cancels.
  GeminiReply generate(std::string_view model, std::string_view prompt) {
    const RequestCancel never;
    return generate(model, prompt, never);
  }

  // Gives up any request in flight at once and fails every later one; the game calls
  // it when quitting so that it never waits for the network. Safe from any thread.
  virtual void request_shutdown() = 0;

 protected:
  GeminiClient() = default;
  GeminiClient(const GeminiClient&) = default;
  GeminiClient& operator=(const GeminiClient&) = default;
};

// Makes a client from the API key; throws (any std::exception) when it cannot.
using GeminiClientFactory = std::function<std::shared_ptr<GeminiClient>(const std::string& api_key)>;

// The client library the program was built with: its name, which the fallback warning
// names, and how to make a client. A library without a factory is not available, and
// the gateway then runs on its deck alone. The game passes the libcurl client library
// (net/gemini_rest_client.hpp: curl_client_library()).
struct GeminiClientLibrary {
  std::string name = "libcurl";
  GeminiClientFactory create;

  // Whether Gemini can be used by this program at all.
  bool available() const { return static_cast<bool>(create); }
};

}  // namespace wayfarrow::gateway
