#pragma once
// The one crossing between the sound thread's calls into SDL's audio and the end of SDL
// itself. SDL_InitSubSystem, SDL_OpenAudioDevice and their undoing run on the sound
// thread, never on the main thread, so a sound server that does not answer holds no
// frame; but SDL_Quit on the main thread must not run while the sound thread is inside
// one of those calls. The sound thread passes this gate around each such call; SDL's
// session closes it before SDL_Quit and leaves SDL running (the process is ending
// anyway) when a thread is still inside, stuck in a driver that never answered.
//
// SDL's subsystem switches (SDL_InitSubSystem, SDL_QuitSubSystem) are not safe from two
// threads at once, so the main thread makes its own (the gamepads') alone in the gate:
// it never waits for a driver, and leaves such a switch to SDL_Quit or to the end of
// the process when a sound thread is inside.
// Safe from any thread.

namespace wayfarrow::ui {

// Before an SDL audio call: false, and the call must not be made, while SDL is being
// shut down.
bool enter_sdl_audio();
// After it.
void leave_sdl_audio();

// Before an SDL subsystem switch of the main thread: true when no other thread is
// inside and SDL is not being shut down; until leave_sdl_alone(), others entering wait.
// False at once otherwise, and the call must not be made.
bool enter_sdl_alone();
void leave_sdl_alone();

// Before SDL_Quit: true when no thread is inside an SDL audio call, and none may enter
// until reopen_sdl_audio(); false when one is inside (SDL must then be left running).
bool close_sdl_audio();
void reopen_sdl_audio();

// How many threads are inside an SDL audio call now (tests).
int sdl_audio_callers();

}  // namespace wayfarrow::ui
