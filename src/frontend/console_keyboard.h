#pragma once

#include <SDL.h>

#include <string_view>

#include "console/run_control.h"
#include "frontend/x11_key.h"

namespace frontend {

// The console window's keys on their way into the run. One stroke arrives as
// several events (the X11 press, SDL's key-down, perhaps a text, the release)
// and must reach the run as exactly one key, for the key after Pause ends the
// pause and is lost, whatever it is. So a stroke that has brought nothing when
// it is over (Menu, Ctrl+Space, a character without a byte) is passed on as an
// extended key, which the line input ignores. A modifier is no stroke, and a
// dead key makes one together with the key after it.
class ConsoleKeyboard {
 public:
  explicit ConsoleKeyboard(console::RunControl& run) : run_(run) {}

  void x11_event(X11Key::Kind kind);
  void key_down(const SDL_KeyboardEvent& event);
  void text(std::string_view utf8);
  void key_up() { finish_stroke(); }

 private:
  enum class Stroke { none, after_dead_key, brought_nothing };

  void press(console::Key key);
  void finish_stroke();

  console::RunControl& run_;
  Stroke stroke_ = Stroke::none;
};

}  // namespace frontend
