/*
 * Picks the key events out of SDL's window-system messages and sorts them into the kinds that the
 * loop tells apart.
 */
#include "frontend/x11_key.h"

#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace frontend {

namespace {

X11Key::Kind kind_of(XKeyEvent key) {
  if (key.type == KeyRelease) return X11Key::Kind::release;
  if (XLookupKeysym(&key, 0) == XK_Break) return X11Key::Kind::break_press;
  KeySym symbol = NoSymbol;
  char text[8];
  // This lookup applies the modifiers, so a dead key reached only with Shift or AltGr is
  // recognised; index 0 above reads the bare key.
  XLookupString(&key, text, sizeof text, &symbol, nullptr);
  const bool dead = symbol >= XK_dead_grave && symbol <= XK_dead_longsolidusoverlay;
  return dead || IsModifierKey(symbol) ? X11Key::Kind::prefix_press : X11Key::Kind::press;
}

}  // namespace

std::optional<X11Key> x11_key(const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11) return std::nullopt;
  const XEvent& event = message.msg.x11.event;
  if (event.type != KeyPress && event.type != KeyRelease) return std::nullopt;
  // Keycode 0 is no key: the input method delivers a composed letter so.
  if (event.xkey.keycode == 0) return std::nullopt;
  return X11Key{kind_of(event.xkey), event.xkey.window};
}

}  // namespace frontend
