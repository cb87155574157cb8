#pragma once
// The lifetime of the media libraries. Constructing an SdlSession starts SDL (video,
// events and timer), SDL_ttf and SDL_image (PNG); destroying it shuts them down in
// reverse order. Every SDL object must be released before its session ends, so an
// owner declares the session first. Not copyable or movable; one per GameUI.

namespace wayfarrow::ui {

// Whether the window's frames should go by the video driver's own framebuffer rather
// than an accelerated renderer's texture: on X11 only (shared memory is faster than a
// texture drawn by a software rasteriser); Wayland and KMSDRM have no framebuffer of
// their own. `video_driver` is SDL's name for it, or null.
bool wants_native_framebuffer(const char* video_driver);

// Asks SDL for the native framebuffer where wants_native_framebuffer says so, at the
// lowest priority, so that the player's SDL_FRAMEBUFFER_ACCELERATION stays in force.
// Called once SDL's video has started and before the first window surface is made.
void prefer_native_framebuffer(const char* video_driver);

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
