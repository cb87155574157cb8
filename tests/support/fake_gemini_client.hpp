#pragma once
// An in-process Gemini client for the gateway's tests: it hands out scripted replies in
// order (the last one again once the script runs out), or lets a responder answer from
// the prompt, and records the model and prompt of every request. Safe from two
// threads, like the real client.

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/gemini_gateway/gemini_client.hpp"

namespace wayfarrow::testing {

class FakeGeminiClient final : public gateway::GeminiClient {
 public:
  struct Request {
    std::string model;
    std::string prompt;
  };

  // Queues a reply with this text (or with no text at all).
  void answer(std::optional<std::string> text) { push(gateway::GeminiReply::answered(std::move(text))); }
  // Queues a failed request with this error text.
  void fail(std::string error) { push(gateway::GeminiReply::failed(std::move(error))); }

  using Responder = std::function<gateway::GeminiReply(std::string_view prompt)>;

  // Answers every request from its prompt instead of the script.
  void respond_with(Responder responder) {
    const std::lock_guard lock(mutex_);
    responder_ = std::move(responder);
  }

  using gateway::GeminiClient::generate;
  gateway::GeminiReply generate(std::string_view model, std::string_view prompt,
                                const gateway::RequestCancel&) override {
    const std::lock_guard lock(mutex_);
    requests_.push_back(Request{std::string(model), std::string(prompt)});
    if (responder_) return responder_(prompt);
    if (replies_.empty()) return gateway::GeminiReply::failed("no scripted reply");
    gateway::GeminiReply reply = replies_.front();
    if (replies_.size() > 1) replies_.pop_front();
    return reply;
  }

  void request_shutdown() override {
    const std::lock_guard lock(mutex_);
    shutdown_requested_ = true;
  }

  std::vector<Request> requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
  }
  bool shutdown_requested() const {
    const std::lock_guard lock(mutex_);
    return shutdown_requested_;
  }

 private:
  void push(gateway::GeminiReply reply) {
    const std::lock_guard lock(mutex_);
    replies_.push_back(std::move(reply));
  }

  mutable std::mutex mutex_;
  std::deque<gateway::GeminiReply> replies_;
  Responder responder_;
  std::vector<Request> requests_;
  bool shutdown_requested_ = false;
};

// A client library that hands out `client` and remembers the key it was given.
struct FakeClientLibrary {
  std::shared_ptr<FakeGeminiClient> client = std::make_shared<FakeGeminiClient>();
  std::shared_ptr<std::vector<std::string>> keys_given = std::make_shared<std::vector<std::string>>();

  gateway::GeminiClientLibrary library() const {
    return gateway::GeminiClientLibrary{
        "libcurl", [client = client, keys = keys_given](const std::string& key) -> std::shared_ptr<gateway::GeminiClient> {
          keys->push_back(key);
          return client;
        }};
  }
};

// A client library whose factory fails with `error`.
inline gateway::GeminiClientLibrary failing_client_library(std::string error) {
  return gateway::GeminiClientLibrary{"libcurl", [error = std::move(error)](const std::string&)
                                                      -> std::shared_ptr<gateway::GeminiClient> {
                                        throw std::runtime_error(error);
                                      }};
}

}  // namespace wayfarrow::testing
