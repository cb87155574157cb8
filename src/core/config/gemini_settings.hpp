#pragma once
// The two Gemini settings besides the key, and what values they may take.
//
// GEMINI_BASE_URL decides where the player's key is sent, so it is held to addresses the
// key may safely go to: any https:// address (TLS is verified), or plain http:// to this
// computer only (127.0.0.0/8, ::1, localhost), for a local test server. GEMINI_MODEL goes
// into the request's path, so it must be a model id: 1 to 100 letters, digits, '.', '_'
// and '-'. A value that fails is not used (the default is), and the launcher's load
// prints one warning naming the setting, never its value. An empty value is ignored.
//
// Pure checks over texts, plus readers of the environment; safe from any thread once
// the launcher has loaded the configuration.

#include <optional>
#include <string>
#include <string_view>

namespace wayfarrow::config {

inline constexpr std::string_view DEFAULT_GEMINI_BASE_URL = "https://generativelanguage.googleapis.com";
// A preview that may be retired; GEMINI_MODEL names its successor without a rebuild.
inline constexpr std::string_view DEFAULT_GEMINI_MODEL = "gemini-3-flash-preview";

enum class BaseUrlCheck {
  ACCEPTED,
  // Not an http:// or https:// address at all.
  NOT_HTTP,
  // Plain http:// to a host that is not this computer (or not plainly written).
  PLAIN_HTTP_NOT_LOOPBACK,
};

// Judges a base URL. For http://, the host must be written plainly as 127.a.b.c (decimal,
// no leading zeros), [::1] or localhost, optionally with a numeric port, and the address
// must hold no user name ('@'), so every URL parser reads the same host out of it.
BaseUrlCheck check_base_url(std::string_view url);

// True for a model id: 1 to 100 ASCII letters, digits, '.', '_' and '-'.
bool is_model_id(std::string_view model);

// The address requests go to: GEMINI_BASE_URL when set, not empty and accepted, else
// the default. Prints nothing.
std::string gemini_base_url_setting();

// The model every request names: GEMINI_MODEL when set, not empty and a model id, else
// the default. Prints nothing.
std::string gemini_model_setting();

// The warning for a refused GEMINI_BASE_URL / GEMINI_MODEL now in the environment, or
// nothing when the value is unset, empty or accepted. The value itself is never quoted.
std::optional<std::string> gemini_base_url_warning();
std::optional<std::string> gemini_model_warning();

}  // namespace wayfarrow::config
