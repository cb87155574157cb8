#include "shell/sound/audio_device.hpp"

#include <cstring>

#include "core/sound/sound_cue.hpp"

namespace wayfarrow::ui {

namespace {

std::string sdl_reason() {
  const char* error = SDL_GetError();
  return error != nullptr && error[0] != '\0' ? std::string(error) : std::string("SDL gave no reason");
}

}  // namespace

std::variant<std::unique_ptr<AudioDevice>, std::string> AudioDevice::open(const Request& request) {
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
