#pragma once
// SDL's audio for the game's sound: the audio subsystem started and one output device
// opened for 16-bit mono at 44,100 Hz (SDL converts to what the hardware wants), whose
// callback mixes. Destroying it closes the device (SDL waits for a running callback to
// end) and stops the subsystem. Both steps can wait on a sound server, so they are made
// on the sound thread only, each inside the audio gate (audio_gate.hpp).
//
// SDL's dummy driver plays nothing: the game does not open it unless asked to (the
// benchmark, the tests), since it would only cost a thread mixing for no one.

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace wayfarrow::ui {

class AudioDevice {
 public:
  struct Request {
    SDL_AudioCallback callback = nullptr;
    void* userdata = nullptr;
    // Open this device rather than the default one (tests).
    std::optional<std::string> device_name;
    bool allow_dummy_driver = false;
    int buffer_samples = 1024;
  };

  // Starts the subsystem and opens the device, paused. The reason, for the player,
  // when there is no sound to be had.
  static std::variant<std::unique_ptr<AudioDevice>, std::string> open(const Request& request);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // The callback starts being called.
  void start();
  // SDL is going away by itself (its gate was closed): nothing is closed here.
  void abandon() { device_ = 0; subsystem_ = false; }

 private:
  explicit AudioDevice(SDL_AudioDeviceID device) : device_(device) {}

  SDL_AudioDeviceID device_ = 0;
  bool subsystem_ = true;
};

}  // namespace wayfarrow::ui
