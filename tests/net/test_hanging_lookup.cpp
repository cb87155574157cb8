// libcurl resolves host names on a thread of its own, and taking a request apart can
// wait for that thread. A request whose lookup hangs must still end at once when it is
// cancelled or the game quits, and so must the game's quitting around it.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>

#include "core/gemini_gateway/gemini_gateway.hpp"
#include "core/runner/game_controller.hpp"
#include "hanging_resolver.hpp"
#include "net/curl_transport.hpp"
#include "net/gemini_rest_client.hpp"
#include "support/console_capture.hpp"

namespace {

using namespace std::chrono_literals;
using wayfarrow::gateway::CurlTransport;
using wayfarrow::gateway::GeminiReply;
using wayfarrow::gateway::GeminiRestClient;
using wayfarrow::gateway::HttpLimits;
using wayfarrow::gateway::RequestCancel;
using wayfarrow::testing::HANGING_HOST;

const std::string HANGING_URL = std::string("http://") + HANGING_HOST + ":8080";
// Limits far beyond the test's patience: only a cancel can end the request.
const HttpLimits PATIENT{std::chrono::minutes(10), std::chrono::minutes(10), 1024};

// Guards against a deadlock only: a request that does not end fails the test instead
// of hanging it.
constexpr auto DEADLOCK_GUARD = 30s;

// Declared after a future, it releases the lookups before the future waits for its
// request: a test that fails still ends.
struct ReleaseLookupsFirst {
  ~ReleaseLookupsFirst() { wayfarrow::testing::release_hanging_lookups(); }
};

class HangingLookup : public ::testing::Test {
 protected:
  // The resolver threads left behind end before the next test (and the process) does.
  void TearDown() override { wayfarrow::testing::release_hanging_lookups(); }
};

TEST_F(HangingLookup, ACancelledRequestEndsWithoutWaitingForTheLookup) {
  GeminiRestClient client("key", HANGING_URL, std::make_shared<CurlTransport>(PATIENT));
  RequestCancel cancel;
  auto request = std::async(std::launch::async, [&] { return client.generate("m", "p", cancel); });
  const ReleaseLookupsFirst release_first;
  wayfarrow::testing::wait_for_hanging_lookup();
  cancel.cancel();
  ASSERT_EQ(request.wait_for(DEADLOCK_GUARD), std::future_status::ready) << "the request waited for the lookup";
  const GeminiReply reply = request.get();
  EXPECT_EQ(reply.error, "Request cancelled: the reply is no longer needed");
}

TEST_F(HangingLookup, QuittingTheGameDoesNotWaitForTheLookup) {
  wayfarrow::testing::ConsoleCapture console;
  auto transport = std::make_shared<CurlTransport>(PATIENT);
  auto gateway = std::make_shared<wayfarrow::gateway::GeminiGateway>(
      "key", wayfarrow::gateway::GeminiClientLibrary{"libcurl", [transport](const std::string& key) {
               return std::make_shared<GeminiRestClient>(key, HANGING_URL, transport);
             }});
  auto quit = std::async(std::launch::async, [gateway] {
    wayfarrow::runner::GameController game(gateway);  // its first prefetch hangs in the lookup
    wayfarrow::testing::wait_for_hanging_lookup();
    game.shut_down();
    // The cancelled worker ends by itself too, with the lookup still stuck (it usually
    // has within shut_down's grace; on a busy machine it may take longer).
    return game.mailbox().wait_for_workers(DEADLOCK_GUARD);
  });
  const ReleaseLookupsFirst release_first;
  ASSERT_EQ(quit.wait_for(2 * DEADLOCK_GUARD), std::future_status::ready) << "quitting waited for the lookup";
  EXPECT_TRUE(quit.get()) << "the worker itself waited for the lookup";
}

}  // namespace
