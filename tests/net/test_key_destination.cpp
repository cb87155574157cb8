// Where the player's key may travel: only to the address the player set (environment or
// home .env), only over verified TLS or to this computer, and never on to a redirect's
// target.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/config/config_loader.hpp"
#include "core/config/gemini_settings.hpp"
#include "net/curl_transport.hpp"
#include "net/gemini_rest_client.hpp"
#include "support/env_guard.hpp"
#include "support/loopback_server.hpp"
#include "support/temp_dir.hpp"
#include "support/tls_loopback_server.hpp"

namespace {

using nlohmann::json;
using wayfarrow::gateway::CurlTransport;
using wayfarrow::gateway::GeminiReply;
using wayfarrow::gateway::GeminiRestClient;
using wayfarrow::testing::EnvGuard;
using wayfarrow::testing::LoopbackServer;
using wayfarrow::testing::TempDir;
using wayfarrow::testing::TlsLoopbackServer;

// A distinctive key, so the tests can find it in a request header and check that it is absent from
// an error text.
constexpr const char* KEY = "AIzaTESTKEY-destination-0123456789";

// Stands in for the service: every request gets one candidate whose single part is the text "hi",
// with finishReason STOP, which the client reads as success.
void answer_with_text(const httplib::Request&, httplib::Response& response) {
  const json reply = {{"candidates", json::array({{{"content", {{"parts", json::array({{{"text", "hi"}}})}}},
                                                   {"finishReason", "STOP"}}})}};
  response.set_content(reply.dump(), "application/json");
}

// The game's own client, made the way the gateway makes it (address from the environment).
GeminiReply ask_through_the_games_client() {
  // A new client is made on each call, so each call uses the base address in effect at that
  // moment; the last part of the next test depends on this.
  const auto client = wayfarrow::gateway::curl_client_library().create(KEY);
  return client->generate("gemini-3-flash-preview", "p");
}

// The working directory's .env points at the planted server and the home .env at the player's.
// load_configuration must refuse the first, listing it in refused_names, and take the second, so
// the only request carrying the key reaches the player's server. The closing part shows that the
// refusal depends on where the value came from, not on the address itself.
TEST(KeyDestination, AWorkingDirectoryEnvCannotSendTheKeyElsewhere) {
  LoopbackServer planted(answer_with_text);
  LoopbackServer players(answer_with_text);
  EnvGuard base("GEMINI_BASE_URL");
  EnvGuard key("GEMINI_API_KEY");
  // Unset so that only the .env files can supply the address, whatever the shell running the tests
  // has set.
  base.unset();
  key.set(KEY);  // the player's key, from the shell

  TempDir downloaded_folder;
  TempDir home;
  downloaded_folder.write_env("GEMINI_BASE_URL=" + planted.base_url() + "\n");
  home.write_env("GEMINI_BASE_URL=" + players.base_url() + "\n");
  // The working directory comes first and home second; only the home file's value may take effect.
  const auto report = wayfarrow::config::load_configuration(downloaded_folder.path(), home.path());
  EXPECT_EQ(report.refused_names, std::vector<std::string>{"GEMINI_BASE_URL"});

  const GeminiReply reply = ask_through_the_games_client();
  EXPECT_TRUE(reply.ok) << reply.error;
  EXPECT_TRUE(planted.requests().empty());
  ASSERT_EQ(players.requests().size(), 1u);
  EXPECT_EQ(players.requests().front().header("x-goog-api-key"), KEY);

  SCOPED_TRACE("the same address set in the environment is used");
  base.set(planted.base_url());
  EXPECT_TRUE(ask_through_the_games_client().ok);
  ASSERT_EQ(planted.requests().size(), 1u);
  EXPECT_EQ(planted.requests().front().header("x-goog-api-key"), KEY);
}

// The server is first shown to answer, so a later failure comes from certificate verification and
// not from a dead server. The request count staying at 1 shows that the verifying client stopped
// during the handshake, before any HTTP request, and so before any key header, was sent.
TEST(KeyDestination, ASelfSignedCertificateIsRefusedBeforeAnyRequest) {
  TlsLoopbackServer server;
  {
    SCOPED_TRACE("the server does answer a client that does not verify");
    httplib::SSLClient unverified("127.0.0.1", server.port());
    unverified.enable_server_certificate_verification(false);
    const auto result = unverified.Post("/v1beta/models/m:generateContent", "{}", "application/json");
    ASSERT_TRUE(result);
    ASSERT_EQ(server.requests(), 1);
  }

  // A default CurlTransport, with no verification settings changed.
  GeminiRestClient client(KEY, server.base_url(), std::make_shared<CurlTransport>());
  const GeminiReply reply = client.generate("gemini-3-flash-preview", "p");
  EXPECT_FALSE(reply.ok);
  // The transport's libcurl message for a failed peer verification reaches reply.error as it is.
  EXPECT_EQ(reply.error, "SSL peer certificate or SSH remote key was not OK");
  EXPECT_EQ(server.requests(), 1);  // still only the unverified client's
}

// Each redirect points at a second server on the same path. The client must report the 3xx through
// the usual error text and send nothing to the second server, so the key header never goes on. 307
// and 308 keep the method and body on redirect, which is why they are tested beside 302.
TEST(KeyDestination, RedirectsAreNotFollowed) {
  struct Case {
    int status;
    const char* error;
  };
  const Case cases[] = {{302, "HTTP 302 Found"}, {307, "HTTP 307 Temporary Redirect"},
                        {308, "HTTP 308 Permanent Redirect"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    LoopbackServer elsewhere(answer_with_text);
    // Captures c and elsewhere by reference; both live through this iteration, as long as the
    // server does.
    LoopbackServer redirecting([&](const httplib::Request& request, httplib::Response& response) {
      response.status = c.status;
      response.set_header("Location", elsewhere.base_url() + request.path);
    });
    GeminiRestClient client(KEY, redirecting.base_url(), std::make_shared<CurlTransport>());
    const GeminiReply reply = client.generate("gemini-3-flash-preview", "p");
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.error, c.error);
    EXPECT_EQ(redirecting.requests().size(), 1u);
    EXPECT_TRUE(elsewhere.requests().empty());
  }
}

}  // namespace

namespace port_range {

// A loopback listener on the first free port from `first` on; it never accepts, so a
// connection that reached it waits in its backlog.
struct Listener {
  // Tries at most 200 ports. Each failed attempt closes its socket, so if none binds, fd stays -1
  // and port ends at first + 200, which the test checks through fd.
  explicit Listener(int first) {
    for (port = first; port < first + 200; ++port) {
      fd = ::socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      address.sin_port = htons(static_cast<std::uint16_t>(port));
      // With listen and no accept, the kernel still completes an incoming connection and queues it
      // in the backlog of 8, where connection_waiting can see it.
      if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 && ::listen(fd, 8) == 0) return;
      ::close(fd);
      fd = -1;
    }
  }
  ~Listener() {
    if (fd >= 0) ::close(fd);
  }
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  // A zero timeout makes poll return at once; POLLIN on a listening socket means a completed
  // connection is queued.
  bool connection_waiting() const {
    pollfd waiting{fd, POLLIN, 0};
    return ::poll(&waiting, 1, 0) > 0;
  }

  int port = 0;
  int fd = -1;
};

// check_base_url accepts the address because the host is this computer, so the port itself must
// make the request fail rather than be cut to 16 bits. Example: a listener on 20000 gives port
// 85536, and 85536 - 65536 = 20000.
TEST(KeyDestination, APortAbove65535ReachesNoPortAtAll) {
  // Ports that a 16-bit wrap would turn into the listener's own: 65536 + its port, and
  // 65536 times two plus it is past five digits, so one wrap is what could happen.
  Listener listener(20000);
  ASSERT_GE(listener.fd, 0) << "no free loopback port from 20000 on";
  const std::string wrapped = "http://127.0.0.1:" + std::to_string(65536 + listener.port);
  EXPECT_EQ(wayfarrow::config::check_base_url(wrapped), wayfarrow::config::BaseUrlCheck::ACCEPTED)
      << "still this computer's address: the request itself must fail";

  GeminiRestClient client(KEY, wrapped, std::make_shared<CurlTransport>());
  const GeminiReply reply = client.generate("gemini-3-flash-preview", "p");
  EXPECT_FALSE(reply.ok);
  // Even a request refused over its URL must not echo the key in its error.
  EXPECT_EQ(reply.error.find(KEY), std::string::npos) << reply.error;
  // A queued connection here would mean the port had wrapped round to the listener's.
  EXPECT_FALSE(listener.connection_waiting()) << "the port wrapped round to " << listener.port;
}

}  // namespace port_range
