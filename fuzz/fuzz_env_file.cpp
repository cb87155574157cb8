// Fuzzes the .env reader with arbitrary file texts, then judges every value as the game
// would: the working directory's allow-list, the GEMINI_BASE_URL check and the model id
// check. Besides crashes, hangs, leaks and sanitizer reports, it stops on:
//   - an entry the environment could not hold (a bad name, a NUL or a line break in a
//     value);
//   - a base URL accepted for plain http:// whose host, as libcurl reads the URL, is not
//     this computer: the key would leave it unencrypted;
//   - a model id with a byte that could bend the request's path.

#include <curl/curl.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/env_file.hpp"
#include "core/config/gemini_settings.hpp"
#include "core/config/local_settings.hpp"

namespace {

struct UrlFree {
  CURLU* url;
  ~UrlFree() { curl_url_cleanup(url); }
};

std::string lower(std::string_view text) {
  std::string result(text);
  for (auto& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

bool is_loopback_host(std::string_view host) {
  if (host == "[::1]" || lower(host) == "localhost") return true;
  // libcurl writes IPv4 addresses in dotted decimal.
  return host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string_view::npos;
}

// For a base URL the check accepted with plain http://: the host libcurl would connect to.
void check_against_curl(const std::string& url) {
  if (lower(std::string_view(url).substr(0, 7)) != "http://") return;

  const UrlFree handle{curl_url()};
  if (handle.url == nullptr) return;
  // A URL libcurl cannot read fails the request before anything is sent.
  if (curl_url_set(handle.url, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return;
  char* host = nullptr;
  if (curl_url_get(handle.url, CURLUPART_HOST, &host, 0) != CURLUE_OK) return;
  const bool loopback = is_loopback_host(host);
  curl_free(host);
  if (!loopback) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wayfarrow::config;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  std::vector<std::string> refused;
  for (const auto& entry : parse_env_text(text)) {
    if (!is_valid_env_name(entry.name)) std::abort();
    if (entry.value.find_first_of(std::string_view("\0\n", 2)) != std::string::npos) std::abort();
    if (!allowed_in_local_file(entry.name)) refused.push_back(entry.name);

    if (check_base_url(entry.value) == BaseUrlCheck::ACCEPTED) check_against_curl(entry.value);
    if (is_model_id(entry.value) && entry.value.find_first_of("/?#%\\ ") != std::string::npos) std::abort();
  }
  const std::string line = refused_names_line(refused);
  if (line.find('\n') != std::string::npos) std::abort();
  return 0;
}
