#include "shell/window_frame_fit.hpp"

#include <thread>

#include "core/layout/window_fit.hpp"

namespace wayfarrow::ui {

WindowFrameFit::WindowFrameFit(SDL_Window* window, Size canvas)
    : window_(window), canvas_(canvas), shown_at_(Clock::now()) {
  FrameBorders borders;
  // SDL reports a frame only where it can learn one (X11 with a window manager).
  if (window_ == nullptr ||
      SDL_GetWindowBordersSize(window_, &borders.top, &borders.left, &borders.bottom, &borders.right) != 0) {
    pending_ = false;
  }
}

void WindowFrameFit::wait_for_frame() {
  const Clock::time_point until = shown_at_ + FIRST_WAIT;
  while (pending_) {
    if (check() || !pending_ || Clock::now() >= until) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

bool WindowFrameFit::check() {
  if (!pending_) return false;
  // The window manager's answer arrives as an event; SDL reads the frame from it.
  SDL_PumpEvents();
  FrameBorders borders;
  SDL_GetWindowBordersSize(window_, &borders.top, &borders.left, &borders.bottom, &borders.right);
  const bool framed = borders.top > 0 || borders.left > 0 || borders.bottom > 0 || borders.right > 0;
  if (!framed) {
    if (Clock::now() - shown_at_ >= GIVE_UP_AFTER) pending_ = false;
    return false;
  }
  pending_ = false;
  if ((SDL_GetWindowFlags(window_) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) != 0) return false;
  const int display = SDL_GetWindowDisplayIndex(window_);
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
    return false;
  }
  const Rect place = place_framed_window(canvas_, Rect{usable.x, usable.y, usable.w, usable.h}, borders);
  Size size;
  SDL_GetWindowSize(window_, &size.w, &size.h);
  Point position;
  SDL_GetWindowPosition(window_, &position.x, &position.y);
  // A window smaller than the start size (the canvas's own, on a large desktop) keeps
  // its size: only one that would reach off the desktop shrinks.
  const bool shrink = place.w < size.w;
  const Size wanted = shrink ? Size{place.w, place.h} : size;
  const bool inside = position.x - borders.left >= usable.x && position.y - borders.top >= usable.y &&
                      position.x + wanted.w + borders.right <= usable.x + usable.w &&
                      position.y + wanted.h + borders.bottom <= usable.y + usable.h;
  if (!shrink && inside) return false;
  if (shrink) SDL_SetWindowSize(window_, wanted.w, wanted.h);
  if (!inside || shrink) SDL_SetWindowPosition(window_, place.x + (place.w - wanted.w) / 2, place.y + (place.h - wanted.h) / 2);
  return true;
}

}  // namespace wayfarrow::ui
