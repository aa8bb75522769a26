/*
 * Shows a MessageBox in a PixelWindow and turns SDL events into its key, letter and mouse calls.
 * open() builds the box first, since its measured width and height size the window, then paints,
 * raises and focuses it. handle() returns a button index once an event chooses one, and repaints
 * when an event only moved the focus.
 */
#include "frontend/box_window.h"

#include "frontend/memory_guard.h"

namespace frontend {

std::unique_ptr<BoxWindow> BoxWindow::open(const BoxRequest& request) {
  // The window last: a refusal of memory then has no window to take down.
  std::unique_ptr<BoxWindow> made(new BoxWindow(request));
  made->window_ = PixelWindow::open(std::string(request.caption), made->box_.width(),
                                    made->box_.height(), SDL_WINDOW_ALWAYS_ON_TOP);
  if (!made->window_) return nullptr;
  made->repaint();
  made->window_->raise_and_focus();
  // The box is on show from here, so a deadline left running by an earlier refusal of memory must
  // not end the process while the user reads.
  lift_memory_deadline();
  return made;
}

BoxWindow::BoxWindow(const BoxRequest& request)
    : box_(request.text, {request.buttons.begin(), request.buttons.end()}) {}

void BoxWindow::repaint() {
  box_.paint(window_->buffer());
  window_->present();
}

std::optional<std::size_t> BoxWindow::handle(const SDL_Event& event) {
  const auto focus = box_.focus();
  std::optional<std::size_t> chosen;
  switch (event.type) {
    case SDL_KEYDOWN:
      chosen = handle_key(event.key.keysym);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) box_.press_mouse(event.button.x, event.button.y);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        chosen = box_.release_mouse(event.button.x, event.button.y);
      }
      break;
    case SDL_WINDOWEVENT:
      // Its close button does nothing: the box offers no way out but its buttons.
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) window_->present();
      break;
    default:
      break;
  }
  // Comparing with the focus before the event saves needless painting: Tab in a box with one
  // button gives (0 + 1) % 1 = 0, so nothing is redrawn.
  if (!chosen && box_.focus() != focus) repaint();
  return chosen;
}

std::optional<std::size_t> BoxWindow::handle_key(const SDL_Keysym& key) {
  const bool shift = (key.mod & KMOD_SHIFT) != 0;
  switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
      return box_.press(MessageBox::Key::accept);
    case SDLK_TAB:
      return box_.press(shift ? MessageBox::Key::previous : MessageBox::Key::next);
    case SDLK_RIGHT:
    case SDLK_DOWN:
      return box_.press(MessageBox::Key::next);
    case SDLK_LEFT:
    case SDLK_UP:
      return box_.press(MessageBox::Key::previous);
    default:
      // SDL's keycodes for letters are the lower-case ASCII codes, so the cast keeps the value,
      // and Shift makes no difference.
      if (key.sym >= SDLK_a && key.sym <= SDLK_z) {
        return box_.press_letter(static_cast<char>(key.sym));
      }
      return std::nullopt;
  }
}

}  // namespace frontend
