#pragma once

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/keysym.h>

namespace frontend {

// A key whose own keysym is X11's Break, which SDL does not report as a key
// (Ctrl+Pause, the usual way to type Break, arrives as SDLK_PAUSE).
bool is_x11_break_key(const SDL_SysWMmsg& message);

}  // namespace frontend
