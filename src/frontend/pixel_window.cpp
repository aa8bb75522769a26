/*
 * Owns an SDL window and the pixel buffer shown in it. source_ is an SDL surface laid over the
 * buffer's own memory, so whatever is painted into the buffer is what the next present() copies to
 * the window. When either the window or the surface cannot be made, open() returns nothing and the
 * destructor releases the one that was.
 */
#include "frontend/pixel_window.h"

#include <SDL_syswm.h>

namespace frontend {

std::unique_ptr<PixelWindow> PixelWindow::open(const std::string& title, int width, int height,
                                               Uint32 flags) {
  // The buffer first: when it is refused memory, no window is left behind.
  std::unique_ptr<PixelWindow> made(new PixelWindow(width, height));
  made->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, flags);
  if (made->window_ == nullptr || made->source_ == nullptr) return nullptr;
  return made;
}

PixelWindow::PixelWindow(int width, int height) : buffer_(width, height) {
  // Pixels are 0x00RRGGBB, which is SDL's RGB888.
  source_ = SDL_CreateRGBSurfaceWithFormatFrom(buffer_.data(), width, height, 32,
                                               width * static_cast<int>(sizeof(Pixel)),
                                               SDL_PIXELFORMAT_RGB888);
}

PixelWindow::~PixelWindow() {
  // SDL_FreeSurface accepts null, and it leaves the pixels alone because the surface was made over
  // existing memory; buffer_ frees them after this body has run.
  SDL_FreeSurface(source_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

void PixelWindow::present() {
  // SDL invalidates the window surface when the window is resized, so it is fetched for each call
  // and not kept.
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (target == nullptr) return;
  SDL_BlitSurface(source_, nullptr, target, nullptr);
  SDL_UpdateWindowSurface(window_);
}

void PixelWindow::present(const std::vector<Rect>& areas) {
  if (areas.empty()) return;
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (target == nullptr) return;
  std::vector<SDL_Rect> rects;
  for (const Rect& area : areas) {
    SDL_Rect rect{area.x, area.y, area.width, area.height};
    // SDL writes the clipped rectangle back through the destination argument, so rects receives
    // the areas really drawn.
    SDL_BlitSurface(source_, &rect, target, &rect);
    rects.push_back(rect);
  }
  SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

std::optional<X11Handles> PixelWindow::x11_handles() const {
  SDL_SysWMinfo info;
  // SDL reads the version to learn which layout of the struct the caller has, so it must be set
  // before the query.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window_, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return std::nullopt;
  }
  return X11Handles{ConnectionNumber(info.info.x11.display), info.info.x11.window};
}

void PixelWindow::raise_and_focus() {
  SDL_RaiseWindow(window_);
  SDL_SetWindowInputFocus(window_);
}

}  // namespace frontend
