#pragma once

#include "console/session.h"

namespace frontend {

// The whole desktop program: opens the 640x400 console window, makes the
// program's folder the current directory, runs the routine on its own thread
// while the window shows its screen, and returns the exit code once the run
// has ended. Without a display it says so in one line on stderr and returns 1.
int run_window_program(console::Session::Routine routine);

}  // namespace frontend
