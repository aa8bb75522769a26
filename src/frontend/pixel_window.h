#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "frontend/pixel_buffer.h"

namespace frontend {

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
  // The descriptor of the X11 connection behind the window; -1 unless SDL
  // runs on X11.
  int x11_descriptor() const;

 private:
  PixelWindow(SDL_Window* window, int width, int height);

  SDL_Window* window_;
  PixelBuffer buffer_;
  SDL_Surface* source_ = nullptr;  // the buffer's pixels, as SDL sees them
};

}  // namespace frontend
