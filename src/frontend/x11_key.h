#pragma once

#include <SDL.h>

#include <optional>

namespace frontend {

// A key event as the X server sent it. SDL hands it on ahead of its own events
// for the key, and also for keys that it reports in no other way; only what an
// input method takes for itself (a dead key and the key after it) is missing.
struct X11Key {
  enum class Kind {
    press,
    break_press,   // a key whose own keysym is Break (Ctrl+Pause is SDLK_PAUSE)
    prefix_press,  // a modifier or a dead key: it only changes the key to come
    release,
  };
  Kind kind;
  unsigned long window;
};

// Nothing for a message that is no key event.
std::optional<X11Key> x11_key(const SDL_SysWMmsg& message);

}  // namespace frontend
