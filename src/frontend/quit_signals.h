#pragma once

namespace frontend {

// SIGINT and SIGTERM end the run the way the window's close button does. The
// handler only notes the signal and wakes the main loop by writing to
// `wake_descriptor`; SDL's own handlers are left out, since its event wait
// can sleep on through the flag they set.
void catch_quit_signals(int wake_descriptor);
bool quit_signal_caught();

}  // namespace frontend
