/*
 * Turns SIGINT and SIGTERM into a flag and an eight-byte write, the size an eventfd takes.
 */
#include "frontend/quit_signals.h"

#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>

namespace frontend {

namespace {

volatile std::sig_atomic_t caught = 0;
int wake_fd = -1;

void on_quit_signal(int) {
  caught = 1;
  const std::uint64_t one = 1;
  [[maybe_unused]] const auto written = write(wake_fd, &one, sizeof one);
}

}  // namespace

void catch_quit_signals(int wake_descriptor) {
  // Set before the handlers go in, so that no signal finds the descriptor still at -1.
  wake_fd = wake_descriptor;
  struct sigaction action {};
  action.sa_handler = on_quit_signal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool quit_signal_caught() { return caught != 0; }

}  // namespace frontend
