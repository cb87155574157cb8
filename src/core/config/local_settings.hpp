#pragma once
// What a .env file in the working directory may set. A folder the player downloaded can
// hold a .env, and the game reads it only because it is started there, so that file is
// trusted with the game's own settings and nothing else: the key, the model, the
// headless switches and the five cloud settings the launcher reports. Anything else it
// names (GEMINI_BASE_URL, which would send the player's key elsewhere; SSLKEYLOGFILE, a
// proxy, OPENSSL_CONF, SDL's dynamic API or hints ...) is not set, and one console line
// names what was left out, never the values. SDL_AUDIODRIVER is further held to the
// drivers that play sound rather than write it to a file. The environment and the home directory's
// .env may set any name.
//
// Pure functions; config_loader applies them.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace wayfarrow::config {

// Every name the working directory's .env may set.
inline constexpr std::array<std::string_view, 11> LOCAL_FILE_NAMES{
    "GEMINI_API_KEY",
    "GEMINI_MODEL",
    "UI_HEADLESS",
    "CI",
    "SDL_VIDEODRIVER",
    "SDL_AUDIODRIVER",
    "GOOGLE_APPLICATION_CREDENTIALS",
    "GCP_PROJECT_ID",
    "GCS_BUCKET_NAME",
    "OP_SERVICE_ACCOUNT_TOKEN",
    "OP_CONNECT_HOST",
};

// True for a name of LOCAL_FILE_NAMES (names are case-sensitive, as in the environment).
bool allowed_in_local_file(std::string_view name);

// The audio drivers the working directory's .env may name in SDL_AUDIODRIVER: the ones
// that play to the player's own sound system, or to nothing. SDL's "disk" driver (which
// would write the game's sound into a file in that folder) and any other are refused.
inline constexpr std::array<std::string_view, 4> LOCAL_AUDIO_DRIVERS{"pulseaudio", "pipewire", "alsa", "dummy"};

// True when the working directory's .env may give `name` this value: any value for the
// game's own settings, one of LOCAL_AUDIO_DRIVERS (exactly, one name) for SDL_AUDIODRIVER.
bool allowed_local_value(std::string_view name, std::string_view value);

// The warning about the names whose value the working directory's .env could not set
// (only SDL_AUDIODRIVER has such a rule), never the values themselves:
//   Warning: The working directory's .env may set SDL_AUDIODRIVER only to pulseaudio,
//   pipewire, alsa or dummy; ignored
// (one line). Empty for an empty list.
std::string refused_values_line(const std::vector<std::string>& names);

// The warning about the names the working directory's .env was not allowed to set:
//   Warning: The working directory's .env may set only the game's own settings; ignored:
//   ['GEMINI_BASE_URL', 'SSLKEYLOGFILE']
// (one line). At most ten names are listed, then "and N more"; a name longer than 64
// characters is cut short with "...". Empty for an empty list.
std::string refused_names_line(const std::vector<std::string>& names);

}  // namespace wayfarrow::config
