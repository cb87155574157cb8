#pragma once
// The one crossing between the sound thread's calls into SDL's audio and the end of SDL
// itself. SDL_InitSubSystem, SDL_OpenAudioDevice and their undoing run on the sound
// thread, never on the main thread, so a sound server that does not answer holds no
// frame; but SDL_Quit on the main thread must not run while the sound thread is inside
// one of those calls. The sound thread passes this gate around each such call; SDL's
// session closes it before SDL_Quit and leaves SDL running (the process is ending
// anyway) when a thread is still inside, stuck in a driver that never answered.
// Safe from any thread.

namespace wayfarrow::ui {

// Before an SDL audio call: false, and the call must not be made, while SDL is being
// shut down.
bool enter_sdl_audio();
// After it.
void leave_sdl_audio();

// Before SDL_Quit: true when no thread is inside an SDL audio call, and none may enter
// until reopen_sdl_audio(); false when one is inside (SDL must then be left running).
bool close_sdl_audio();
void reopen_sdl_audio();

// How many threads are inside an SDL audio call now (tests).
int sdl_audio_callers();

}  // namespace wayfarrow::ui
