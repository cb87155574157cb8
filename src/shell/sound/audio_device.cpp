#include "shell/sound/audio_device.hpp"

#include <dlfcn.h>

#include <cstring>

#include "core/sound/sound_cue.hpp"

namespace wayfarrow::ui {

namespace {

std::string sdl_reason() {
  const char* error = SDL_GetError();
  return error != nullptr && error[0] != '\0' ? std::string(error) : std::string("SDL gave no reason");
}

void ignore_alsa_message(const char*, int, const char*, int, const char*, ...) {}

// libasound writes its own complaints to standard error while SDL tries it (on a machine
// without a sound device: "ALSA lib pcm.c:...: Unknown PCM default"), which a player
// reads as the game's error; the game's own "Sound: off (...)" line says why there is no
// sound, so the library's are silenced. SDL loads the library at run time, and this asks
// the same copy; where it is not installed there is nothing to silence.
void silence_alsa_messages() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  static const bool silenced = [] {
    // Kept loaded for the rest of the process: the handler stays in place.
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return false;
    const auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"));
    return set != nullptr && set(&ignore_alsa_message) == 0;
  }();
  static_cast<void>(silenced);
}

}  // namespace

std::variant<std::unique_ptr<AudioDevice>, std::string> AudioDevice::open(const Request& request) {
  silence_alsa_messages();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return "no audio driver: " + sdl_reason();
  const char* driver = SDL_GetCurrentAudioDriver();
  if (driver == nullptr || (std::strcmp(driver, "dummy") == 0 && !request.allow_dummy_driver)) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::string("the audio driver is dummy");
  }
  SDL_AudioSpec wanted{};
  wanted.freq = sound::SOUND_SAMPLE_RATE;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = sound::SOUND_CHANNELS;
  wanted.samples = static_cast<Uint16>(request.buffer_samples);
  wanted.callback = request.callback;
  wanted.userdata = request.userdata;
  SDL_AudioSpec obtained{};
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(
      request.device_name ? request.device_name->c_str() : nullptr, 0, &wanted, &obtained, 0);
  if (device == 0) {
    std::string reason = "cannot open the audio device: " + sdl_reason();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return reason;
  }
  return std::unique_ptr<AudioDevice>(new AudioDevice(device));
}

AudioDevice::~AudioDevice() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::start() {
  if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

}  // namespace wayfarrow::ui
