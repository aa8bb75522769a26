#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontend/pixel_buffer.h"

namespace frontend {

// What stands behind a window on the X11 side.
struct X11Handles {
  int connection;  // the descriptor
  unsigned long window;
};

// An SDL window shown from a PixelBuffer of its own size, with no renderer:
// the buffer is copied to the window's surface.
class PixelWindow {
 public:
  // Nothing when SDL cannot make the window (SDL_GetError says why).
  static std::unique_ptr<PixelWindow> open(const std::string& title, int width, int height,
                                           Uint32 flags);
  ~PixelWindow();
  PixelWindow(const PixelWindow&) = delete;
  PixelWindow& operator=(const PixelWindow&) = delete;

  Uint32 id() const { return SDL_GetWindowID(window_); }
  PixelBuffer& buffer() { return buffer_; }
  // Shows the buffer as it now stands; again after an expose.
  void present();
  // Shows these areas of the buffer.
  void present(const std::vector<Rect>& areas);
  void set_title(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }
  // Brings the window to the front with the keyboard.
  void raise_and_focus();
  // Nothing unless SDL runs on X11.
  std::optional<X11Handles> x11_handles() const;

 private:
  PixelWindow(int width, int height);

  SDL_Window* window_ = nullptr;
  PixelBuffer buffer_;
  SDL_Surface* source_ = nullptr;  // the buffer's pixels, as SDL sees them
};

}  // namespace frontend
