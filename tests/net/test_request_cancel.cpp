// A request's own cancel, over the real libcurl transport: it ends that request at
// once, wherever it waits, and leaves every other request of the client alone.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>

#include "net/curl_transport.hpp"
#include "net/gemini_rest_client.hpp"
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
constexpr const char* CANCELLED = "Request cancelled: the reply is no longer needed";

// Limits far beyond the test's patience: only a cancel can end a silent request.
const HttpLimits PATIENT{std::chrono::minutes(10), std::chrono::minutes(10), 1024};

TEST(RequestCancel, ACancelEndsOnlyItsOwnRequest) {
  SilentServer server;
  GeminiRestClient client("key", server.base_url(), std::make_shared<CurlTransport>(PATIENT));
  RequestCancel cancel_first;
  RequestCancel cancel_second;
  auto first = std::async(std::launch::async, [&] { return client.generate(MODEL, "event", cancel_first); });
  auto second = std::async(std::launch::async, [&] { return client.generate(MODEL, "outcome", cancel_second); });
  // Declared after the futures, so it runs before they wait: a failing test still ends.
  struct CancelBothAtExit {
    RequestCancel& a;
    RequestCancel& b;
    ~CancelBothAtExit() {
      a.cancel();
      b.cancel();
    }
  } cancel_both_at_exit{cancel_first, cancel_second};
  server.wait_for_requests(2);

  cancel_first.cancel();
  ASSERT_EQ(first.wait_for(std::chrono::seconds(30)), std::future_status::ready) << "the cancel did not end it";
  const GeminiReply first_reply = first.get();
  EXPECT_FALSE(first_reply.ok);
  EXPECT_EQ(first_reply.error, CANCELLED);
  // A cancel that reached the other request too would end it within moments of the
  // first; a second is ample for that to show. Only its own cancel may end it.
  EXPECT_EQ(second.wait_for(std::chrono::seconds(1)), std::future_status::timeout)
      << "the other request ended with the first";

  cancel_second.cancel();
  ASSERT_EQ(second.wait_for(std::chrono::seconds(30)), std::future_status::ready) << "the cancel did not end it";
  EXPECT_EQ(second.get().error, CANCELLED);
}

TEST(RequestCancel, LaterRequestsOfTheClientStillGoThrough) {
  LoopbackServer server([](const httplib::Request&, httplib::Response& response) {
    response.set_content(R"({"candidates": [{"content": {"parts": [{"text": "hello"}]}}]})", "application/json");
  });
  GeminiRestClient client("key", server.base_url(), std::make_shared<CurlTransport>());
  RequestCancel cancelled;
  cancelled.cancel();
  const GeminiReply refused = client.generate(MODEL, "p", cancelled);
  EXPECT_EQ(refused.error, CANCELLED);
  EXPECT_TRUE(server.requests().empty()) << "a request cancelled beforehand is never sent";

  const GeminiReply answered = client.generate(MODEL, "p");
  EXPECT_TRUE(answered.ok);
  EXPECT_EQ(answered.text, "hello");
}

}  // namespace
