// A request's own cancel, over the real libcurl transport: it ends that request at
// once, wherever it waits, and leaves every other request of the client alone.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "game/gemini_gateway/http/curl_transport.hpp"
#include "game/gemini_gateway/http/gemini_rest_client.hpp"
#include "support/loopback_server.hpp"

namespace {

using wayfarrow::gateway::CurlTransport;
using wayfarrow::gateway::GeminiReply;
using wayfarrow::gateway::GeminiRestClient;
using wayfarrow::gateway::HttpLimits;
using wayfarrow::gateway::RequestCancel;
using wayfarrow::testing::LoopbackServer;
using wayfarrow::testing::SilentServer;

constexpr const char* MODEL = "gemini-3-flash-preview";
// The exact error a cancelled GeminiReply carries, both for a request ended while waiting and for
// one refused before sending.
constexpr const char* CANCELLED = "Request cancelled: the reply is no longer needed";

// Limits far beyond the test's patience: only a cancel can end a silent request.
const HttpLimits PATIENT{std::chrono::minutes(10), std::chrono::minutes(10), 1024};

// Each request runs on its own thread against a server that never replies. cancel_first ends the
// first request, and the second_ended flag shows the second is still blocked.
TEST(RequestCancel, ACancelEndsOnlyItsOwnRequest) {
  SilentServer server;
  GeminiRestClient client("key", server.base_url(), std::make_shared<CurlTransport>(PATIENT));
  RequestCancel cancel_first;
  RequestCancel cancel_second;
  GeminiReply first;
  GeminiReply second;
  std::atomic<bool> second_ended{false};
  std::thread first_worker([&] { first = client.generate(MODEL, "event", cancel_first); });
  std::thread second_worker([&] {
    second = client.generate(MODEL, "outcome", cancel_second);
    second_ended = true;
  });
  // Both requests must have reached the server first. Otherwise the cancel would test the
  // refused-before-sending path instead of the mid-wait one.
  server.wait_for_requests(2);

  cancel_first.cancel();
  first_worker.join();
  EXPECT_FALSE(first.ok);
  EXPECT_EQ(first.error, CANCELLED);
  EXPECT_FALSE(second_ended.load()) << "the other request is still waiting for its reply";

  // Under the PATIENT limits only this cancel can end the second request.
  cancel_second.cancel();
  second_worker.join();
  EXPECT_EQ(second.error, CANCELLED);
}

TEST(RequestCancel, LaterRequestsOfTheClientStillGoThrough) {
  LoopbackServer server([](const httplib::Request&, httplib::Response& response) {
    response.set_content(R"({"candidates": [{"content": {"parts": [{"text": "hello"}]}}]})", "application/json");
  });
  GeminiRestClient client("key", server.base_url(), std::make_shared<CurlTransport>());
  RequestCancel cancelled;
  // Cancelling before generate makes the client refuse without sending, as the empty request list
  // confirms.
  cancelled.cancel();
  const GeminiReply refused = client.generate(MODEL, "p", cancelled);
  EXPECT_EQ(refused.error, CANCELLED);
  EXPECT_TRUE(server.requests().empty()) << "a request cancelled beforehand is never sent";

  // No cancel is passed here, and the earlier refused request has left the client usable.
  const GeminiReply answered = client.generate(MODEL, "p");
  EXPECT_TRUE(answered.ok);
  EXPECT_EQ(answered.text, "hello");
}

}  // namespace
