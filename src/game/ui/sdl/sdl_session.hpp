#pragma once
// The lifetime of the media libraries. Constructing an SdlSession starts SDL (video,
// events and timer), SDL_ttf and SDL_image (PNG); destroying it shuts them down in
// reverse order. Every SDL object must be released before its session ends, so an
// owner declares the session first. Not copyable or movable; one per GameUI.

namespace wayfarrow::ui {

class SdlSession {
 public:
  // Throws SdlError when a library fails to start; what was started is shut again.
  SdlSession();
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  SdlSession(SdlSession&&) = delete;
  SdlSession& operator=(SdlSession&&) = delete;
};

}  // namespace wayfarrow::ui
