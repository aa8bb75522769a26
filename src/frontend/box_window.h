#pragma once

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <optional>

#include "frontend/box_request.h"
#include "frontend/message_box.h"
#include "frontend/pixel_window.h"

namespace frontend {

// A message box as a window of its own, kept above all other windows and
// owned by none, with the keyboard on its default button.
class BoxWindow {
 public:
  // Nothing when the window cannot be made.
  static std::unique_ptr<BoxWindow> open(const BoxRequest& request);

  Uint32 id() const { return window_->id(); }
  // An event for this window; the button chosen, once one is.
  std::optional<std::size_t> handle(const SDL_Event& event);

 private:
  explicit BoxWindow(const BoxRequest& request);
  void repaint();
  std::optional<std::size_t> handle_key(const SDL_Keysym& key);

  std::unique_ptr<PixelWindow> window_;
  MessageBox box_;
};

}  // namespace frontend
