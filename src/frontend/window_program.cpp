#include "frontend/window_program.h"

#include <SDL.h>

#include <cstdio>
#include <new>

#include "frontend/memory_guard.h"
#include "frontend/out_of_memory.h"
#include "frontend/pixel_window.h"
#include "frontend/program_folder.h"
#include "frontend/quit_signals.h"
#include "frontend/screen_painter.h"
#include "frontend/window_frontend.h"
#include "frontend/window_loop.h"

namespace frontend {

namespace {

constexpr int kFailure = 1;

// SDL for the length of the program.
struct SdlVideo {
  SdlVideo() : ok(SDL_Init(SDL_INIT_VIDEO) == 0) {}
  ~SdlVideo() { SDL_Quit(); }
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
  bool ok;
};

int run_session(PixelWindow& window, X11Handles x11, console::Session::Routine routine) {
  if (const auto error = enter_program_folder()) {
    std::fprintf(stderr, "torvex318: cannot enter the program's folder (%s)\n",
                 error.message().c_str());
    return kFailure;
  }
  // Raw X11 events carry the keys that SDL has no name for, Break among them.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);

  WindowFrontend frontend;
  catch_quit_signals(frontend.wake_descriptor());
  console::Session session(frontend);
  session.start(std::move(routine));
  WindowLoop(window, x11, frontend, session).run();
  return session.finish();
}

}  // namespace

int run_window_program(console::Session::Routine routine) {
  // X11 only: it keeps the error display above the other windows, and the
  // main loop waits on its connection. Without a display SDL would otherwise
  // go on to drivers that show nothing.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  // The windows are painted in memory and copied to the screen as they are;
  // left to itself, SDL would set up an OpenGL renderer for that copy.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A calculator waiting for input is no reason to keep the screen awake.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // see catch_quit_signals

  const SdlVideo video;
  if (!video.ok) {
    std::fprintf(stderr, "torvex318: cannot open the window: no X11 display (%s)\n",
                 SDL_GetError());
    return kFailure;
  }
  guard_against_exhausted_memory();
  std::unique_ptr<PixelWindow> window;  // outlives a refusal: closing it takes memory
  try {
    window = PixelWindow::open("", kScreenWidth, kScreenHeight, 0);
    const auto x11 = window ? window->x11_handles() : std::nullopt;
    if (!x11) {
      std::fprintf(stderr, "torvex318: cannot open the window on the X11 display (%s)\n",
                   SDL_GetError());
      return kFailure;
    }
    return run_session(*window, *x11, std::move(routine));
  } catch (const std::bad_alloc&) {
    end_out_of_memory();
  }
}

}  // namespace frontend
