#include "net/gemini_rest_client.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "net/curl_transport.hpp"
#include "support/env_guard.hpp"
#include "support/loopback_server.hpp"

namespace {

using nlohmann::json;
using wayfarrow::gateway::CurlTransport;
using wayfarrow::gateway::GeminiReply;
using wayfarrow::gateway::GeminiRestClient;
using wayfarrow::gateway::HttpLimits;
using wayfarrow::testing::LoopbackServer;
using wayfarrow::testing::SilentServer;

constexpr const char* KEY = "AIzaTESTKEY-0123456789abcdefghijklmnopq";
constexpr const char* MODEL = "gemini-3-flash-preview";

std::string reply_with_parts(const json& parts) {
  return json{{"candidates", json::array({{{"content", {{"role", "model"}, {"parts", parts}}},
                                           {"finishReason", "STOP"}}})}}
      .dump();
}

LoopbackServer::Handler answer(int status, std::string body, std::string content_type = "application/json") {
  return [status, body = std::move(body), content_type = std::move(content_type)](const httplib::Request&,
                                                                                   httplib::Response& response) {
    response.status = status;
    response.set_content(body, content_type.c_str());
  };
}

std::shared_ptr<CurlTransport> transport(HttpLimits limits = {}) {
  return std::make_shared<CurlTransport>(limits);
}

GeminiReply ask(const std::string& base_url, const std::string& prompt = "Tell me a trail event.",
                HttpLimits limits = {}) {
  GeminiRestClient client(KEY, base_url, transport(limits));
  return client.generate(MODEL, prompt);
}

TEST(GeminiRestClient, SendsOnePostWithTheModelTheKeyHeaderAndTheBody) {
  LoopbackServer server(answer(200, reply_with_parts(json::array({{{"text", "{}"}}}))));
  const std::string prompt = "Line one\nLine \"two\" with \xC2\xB1 and a $ sign";

  const GeminiReply reply = ask(server.base_url(), prompt);
  ASSERT_TRUE(reply.ok) << reply.error;

  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  const auto& request = requests.front();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.path, "/v1beta/models/gemini-3-flash-preview:generateContent");
  // The key travels in its header and nowhere in the URL.
  EXPECT_EQ(request.target, request.path);
  EXPECT_EQ(request.target.find(KEY), std::string::npos);
  EXPECT_EQ(request.header("x-goog-api-key"), KEY);
  EXPECT_EQ(request.header("Content-Type"), "application/json");

  const json expected = {
      {"contents", json::array({{{"parts", json::array({{{"text", prompt}}})}}})},
      {"generationConfig",
       {{"responseMimeType", "application/json"}, {"thinkingConfig", {{"thinkingLevel", "low"}}}}},
  };
  EXPECT_EQ(json::parse(request.body), expected);
}

TEST(GeminiRestClient, ReadsTheReplyTextFromTheFirstCandidate) {
  struct Case {
    const char* name;
    std::string body;
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {"parts joined in order",
       reply_with_parts(json::array({{{"text", "{\"a\": "}}, {{"text", "1}"}}})), "{\"a\": 1}"},
      {"thought parts skipped",
       reply_with_parts(json::array({{{"text", "thinking aloud"}, {"thought", true}},
                                     {{"thoughtSignature", "c2ln"}},
                                     {{"text", "answer"}, {"thought", false}}})),
       "answer"},
      {"only thoughts", reply_with_parts(json::array({{{"text", "hmm"}, {"thought", true}}})), std::nullopt},
      {"no parts", R"({"candidates": [{"content": {"role": "model"}}]})", std::nullopt},
      {"finished without text", R"({"candidates": [{"content": {"parts": []}, "finishReason": "STOP"}]})",
       std::nullopt},
      {"second candidate ignored",
       R"({"candidates": [{"content": {"parts": [{"text": "first"}]}}, {"content": {"parts": [{"text": "second"}]}}]})",
       "first"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackServer server(answer(200, c.body));
    const GeminiReply reply = ask(server.base_url());
    ASSERT_TRUE(reply.ok) << reply.error;
    EXPECT_EQ(reply.text, c.text);
  }
}

TEST(GeminiRestClient, TurnsErrorStatusesIntoTextsWithCodeStatusAndMessage) {
  struct Case {
    const char* name;
    int status;
    std::string body;
    std::string content_type;
    std::string error;
  };
  const Case cases[] = {
      {"429 quota", 429,
       R"({"error": {"code": 429, "message": "You exceeded your current quota, please check your plan and billing details. Please retry in 10.2s.", "status": "RESOURCE_EXHAUSTED", "details": []}})",
       "application/json",
       "HTTP 429 RESOURCE_EXHAUSTED: You exceeded your current quota, please check your plan and billing "
       "details. Please retry in 10.2s."},
      {"400 wrapped in an array", 400,
       R"([{"error": {"code": 400, "message": "API key not valid. Please pass a valid API key.", "status": "INVALID_ARGUMENT"}}])",
       "application/json", "HTTP 400 INVALID_ARGUMENT: API key not valid. Please pass a valid API key."},
      {"500 plain text from a proxy", 500, "upstream exploded", "text/plain", "HTTP 500 Internal Server Error"},
      {"503 html", 503, "<html><body>Service Unavailable</body></html>", "text/html",
       "HTTP 503 Service Unavailable"},
      {"404 JSON without an error object", 404, R"({"oops": true})", "application/json", "HTTP 404 Not Found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackServer server(answer(c.status, c.body, c.content_type));
    const GeminiReply reply = ask(server.base_url());
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.error, c.error);
  }
}

TEST(GeminiRestClient, AClosedPortFailsWithCurlsDescription) {
  const GeminiReply reply = ask("http://127.0.0.1:" + std::to_string(wayfarrow::testing::closed_port()));
  EXPECT_FALSE(reply.ok);
  // Only libcurl's description: no port that could hold the digits of a quota error.
  EXPECT_EQ(reply.error, "Couldn't connect to server");
}

TEST(GeminiRestClient, GivesUpOnAServerThatNeverAnswers) {
  SilentServer server;
  const HttpLimits limits{std::chrono::milliseconds(1000), std::chrono::milliseconds(1000), 1024};
  const GeminiReply reply = ask(server.base_url(), "prompt", limits);
  EXPECT_FALSE(reply.ok);
  // Without the elapsed milliseconds, which could read "1429" and pass for a quota error.
  EXPECT_EQ(reply.error, "Timeout was reached");
}

TEST(GeminiRestClient, RefusesAReplyBodyLargerThanTheLimit) {
  // The real limit, 4 MiB: once with a declared length, once streamed in chunks.
  const std::string oversized(wayfarrow::gateway::MAX_REPLY_BYTES + 1, ' ');
  const std::string expected = "Reply body larger than 4194304 bytes";
  {
    SCOPED_TRACE("with Content-Length");
    LoopbackServer server(answer(200, oversized));
    const GeminiReply reply = ask(server.base_url());
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.error, expected);
  }
  {
    SCOPED_TRACE("chunked");
    LoopbackServer server([&](const httplib::Request&, httplib::Response& response) {
      response.set_chunked_content_provider("application/json", [&](size_t offset, httplib::DataSink& sink) {
        if (offset >= oversized.size()) {
          sink.done();
          return true;
        }
        const size_t size = std::min<size_t>(64 * 1024, oversized.size() - offset);
        return sink.write(oversized.data() + offset, size);
      });
    });
    const GeminiReply reply = ask(server.base_url());
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.error, expected);
  }
  {
    SCOPED_TRACE("exactly at the limit is read");
    std::string body = reply_with_parts(json::array({{{"text", "ok"}}}));
    body.resize(wayfarrow::gateway::MAX_REPLY_BYTES, ' ');  // trailing blanks are still JSON
    LoopbackServer server(answer(200, body));
    const GeminiReply reply = ask(server.base_url());
    ASSERT_TRUE(reply.ok) << reply.error;
    EXPECT_EQ(reply.text, "ok");
  }
}

TEST(GeminiRestClient, NeverPutsTheKeyIntoAnErrorText) {
  // A proxy that quotes the request's headers back in its error body.
  LoopbackServer server([](const httplib::Request& request, httplib::Response& response) {
    const std::string key = request.get_header_value("x-goog-api-key");
    response.status = 400;
    response.set_content(json{{"error", {{"status", "INVALID_ARGUMENT"}, {"message", "bad key " + key + "!"}}}}.dump(),
                         "application/json");
  });
  const GeminiReply reply = ask(server.base_url());
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.error.find(KEY), std::string::npos) << reply.error;
  EXPECT_EQ(reply.error, "HTTP 400 INVALID_ARGUMENT: bad key [redacted]!");
}

TEST(GeminiRestClient, AnUnreadableSuccessBodyIsAnError) {
  LoopbackServer server(answer(200, "<html>captive portal</html>", "text/html"));
  const GeminiReply reply = ask(server.base_url());
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.error, "Reply is not JSON");
}

TEST(GeminiRestClient, AnEmptyKeyIsSentAsAnEmptyHeader) {
  // Read off the wire: the test server library drops headers without a value.
  SilentServer server;
  GeminiRestClient client("", server.base_url(), transport());
  std::thread worker([&] { client.generate(MODEL, "p"); });
  const std::string request = server.wait_for_request();
  client.request_shutdown();
  worker.join();
  EXPECT_NE(request.find("\r\nx-goog-api-key:\r\n"), std::string::npos) << request;
}

TEST(GeminiRestClient, AKeyWithALineBreakIsRefusedAtCreation) {
  // It could not travel in a header without splitting it.
  EXPECT_THROW(GeminiRestClient("abc\r\nX-Injected: 1", "http://127.0.0.1:1", transport()), std::invalid_argument);
}

TEST(GeminiRestClient, ServesTwoThreadsAtOnce) {
  LoopbackServer server([](const httplib::Request& request, httplib::Response& response) {
    const json body = json::parse(request.body);
    const std::string prompt = body["contents"][0]["parts"][0]["text"];
    response.set_content(reply_with_parts(json::array({{{"text", "echo " + prompt}}})), "application/json");
  });
  GeminiRestClient client(KEY, server.base_url(), transport());
  GeminiReply from_worker;
  std::thread worker([&] {
    for (int i = 0; i < 10; ++i) from_worker = client.generate(MODEL, "event");
  });
  GeminiReply from_main;
  for (int i = 0; i < 10; ++i) from_main = client.generate(MODEL, "resolution");
  worker.join();
  EXPECT_EQ(from_worker.text, "echo event");
  EXPECT_EQ(from_main.text, "echo resolution");
  EXPECT_EQ(server.requests().size(), 20u);
}

TEST(GeminiRestClient, ShutdownAbandonsARequestInFlightAndRefusesLaterOnes) {
  SilentServer server;
  // Limits far beyond the test's patience: only the shutdown can end the request.
  const HttpLimits limits{std::chrono::minutes(10), std::chrono::minutes(10), 1024};
  GeminiRestClient client(KEY, server.base_url(), transport(limits));

  GeminiReply in_flight;
  std::thread worker([&] { in_flight = client.generate(MODEL, "event"); });
  server.wait_for_request();
  client.request_shutdown();
  worker.join();
  EXPECT_FALSE(in_flight.ok);
  EXPECT_EQ(in_flight.error, "Request abandoned: the game is shutting down");

  const GeminiReply later = client.generate(MODEL, "resolution");
  EXPECT_FALSE(later.ok);
  EXPECT_EQ(later.error, "Request abandoned: the game is shutting down");
}

TEST(GeminiRestClient, TheBaseUrlComesFromTheEnvironmentWhenSet) {
  wayfarrow::testing::EnvGuard base("GEMINI_BASE_URL");
  struct Case {
    const char* name;
    std::optional<std::string> value;
    std::string expected;
  };
  const Case cases[] = {
      {"unset", std::nullopt, "https://generativelanguage.googleapis.com"},
      {"empty", "", "https://generativelanguage.googleapis.com"},
      {"set", "http://127.0.0.1:8080", "http://127.0.0.1:8080"},
      {"https anywhere", "https://proxy.example/gemini", "https://proxy.example/gemini"},
      {"plain http elsewhere is refused", "http://192.0.2.7:8080", "https://generativelanguage.googleapis.com"},
      {"not http at all", "ftp://127.0.0.1", "https://generativelanguage.googleapis.com"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.value) {
      base.set(*c.value);
    } else {
      base.unset();
    }
    EXPECT_EQ(wayfarrow::gateway::gemini_base_url(), c.expected);
  }
}

TEST(GeminiRestClient, TheGamesClientTalksToTheServerNamedByTheEnvironment) {
  LoopbackServer server(answer(200, reply_with_parts(json::array({{{"text", "hello"}}}))));
  wayfarrow::testing::EnvGuard base("GEMINI_BASE_URL");
  base.set(server.base_url() + "/");  // a trailing slash does not double up in the path

  const auto library = wayfarrow::gateway::curl_client_library();
  EXPECT_EQ(library.name, "libcurl");
  ASSERT_TRUE(library.available());
  const auto client = library.create(KEY);
  const GeminiReply reply = client->generate("some-other-model", "p");
  EXPECT_EQ(reply.text, "hello");
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests().front().path, "/v1beta/models/some-other-model:generateContent");
}

}  // namespace
