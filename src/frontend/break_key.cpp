/*
 * Recognises a press, not a release, of a key whose unshifted keysym is XK_Break.
 */
#include "frontend/break_key.h"

namespace frontend {

bool is_x11_break_key(const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11) return false;
  // XLookupKeysym takes a non-const pointer, hence the copy.
  XEvent event = message.msg.x11.event;
  return event.type == KeyPress && XLookupKeysym(&event.xkey, 0) == XK_Break;
}

}  // namespace frontend
