#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "console/session.h"
#include "frontend/box_window.h"
#include "frontend/console_keyboard.h"
#include "frontend/pixel_window.h"
#include "frontend/screen_painter.h"
#include "frontend/window_frontend.h"

namespace frontend {

// The main thread's loop while the routine runs: feeds keys and the close
// button into the run, shows the boxes the routine asks for, and draws the
// screen when it changed or the cursor blinks. Otherwise it sleeps until the
// X server or the run has something for it, so an idle program uses no CPU.
//
// It sleeps in poll() rather than in SDL_WaitEvent: while SDL 2 waits, every
// event it takes sends a wake-up message to the program's newest window over
// a second X connection, and when that window is a box closed on the event,
// the server may see the close first; SDL then ends the program on the
// BadWindow error at its next use of that connection, at the latest when it
// shuts down. SDL sends no such message when it is only polled.
class WindowLoop {
 public:
  WindowLoop(PixelWindow& console_window, X11Handles x11, WindowFrontend& frontend,
             console::Session& session)
      : console_(console_window),
        painter_(console_window.buffer()),
        keyboard_(session.run_control()),
        x11_(x11),
        frontend_(frontend),
        session_(session) {}

  // Returns once the routine's thread has stopped. Refused memory, it ends the
  // process instead.
  void run();

 private:
  using Clock = std::chrono::steady_clock;

  void serve_routine();
  void handle(const SDL_Event& event);
  void handle_x11_key(const X11Key& key);
  void handle_box_event(const SDL_Event& event);
  void serve_box_request();
  void draw();
  // Sleeps until an X event, a wake from the run, or the cursor's next blink.
  void wait();
  // Milliseconds until the cursor blinks next, or -1 while it is hidden.
  int blink_timeout() const;

  PixelWindow& console_;
  ScreenPainter painter_;
  ConsoleKeyboard keyboard_;
  X11Handles x11_;
  WindowFrontend& frontend_;
  console::Session& session_;
  std::unique_ptr<BoxWindow> box_;

  std::uint64_t drawn_version_ = 0;
  bool drawn_cursor_ = false;
  bool input_cursor_ = false;  // a line is being read: the cursor blinks
  std::string title_;
  Clock::time_point blink_start_;  // the cursor shows first, then blinks
};

}  // namespace frontend
