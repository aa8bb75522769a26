#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "process.h"

struct _XDisplay;

namespace e2e {

// An X window's id (Xlib's Window), kept apart from Xlib's header, whose
// macros clash with GoogleTest's names.
using Window = unsigned long;

// A window's picture: 0x00RRGGBB pixels, row after row.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

// A private X server (Xvfb, without a window manager) for one test, with the
// test's own connection to it. DISPLAY names it for the programs the test
// starts, xdotool among them.
class XDisplay {
 public:
  XDisplay();
  ~XDisplay();
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  // The top-level windows of a process (by _NET_WM_PID) that are on show.
  std::vector<Window> windows_of(pid_t pid);
  bool shown(Window window);
  std::string wm_name(Window window);                    // WM_NAME
  std::string net_wm_name(Window window);                // _NET_WM_NAME, UTF-8
  std::vector<std::string> net_wm_state(Window window);  // the atoms' names
  Image capture(Window window);                          // also gives the window's size

  // Gives the window the keyboard, as clicking into it would.
  void focus(Window window);
  Window focused();
  // Takes the window off the screen and puts it back, with its picture lost.
  void hide_and_show(Window window);
  // What a window manager sends when the window's close button is clicked.
  void click_close_button(Window window);
  // A key whose own keysym is Break, pressed in the window.
  void press_break_key(Window window);
  // From now on the server leaves every other client's requests unanswered.
  void stop_serving_others();

 private:
  std::string property_text(Window window, const char* name);

  std::unique_ptr<Process> server_;
  _XDisplay* connection_ = nullptr;
};

}  // namespace e2e
