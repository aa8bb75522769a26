/*
 * Installs handlers that turn Xlib's failures after a refusal of memory into an exit with code 0.
 * ENOMEM in errno marks such a failure; others go on to the previous connection handler or the
 * default abort.
 */
#include "frontend/memory_guard.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <new>

namespace frontend {

namespace {

constexpr unsigned kDeadlineSeconds = 3;

XIOErrorHandler usual_connection_handler = nullptr;

void end_if_memory_was_refused() {
  if (errno == ENOMEM) std::_Exit(EXIT_SUCCESS);
}

int on_connection_lost(Display* display) {
  end_if_memory_was_refused();
  return usual_connection_handler(display);
}

void on_abort(int) {
  end_if_memory_was_refused();
  // With the default action back in place, the raised signal ends the process instead of entering
  // on_abort again.
  std::signal(SIGABRT, SIG_DFL);
  std::raise(SIGABRT);
}

void on_own_code_refused() {
  std::signal(SIGALRM, [](int) { std::_Exit(EXIT_SUCCESS); });
  // A new alarm replaces a pending one, so each refusal starts the three seconds afresh.
  alarm(kDeadlineSeconds);
  throw std::bad_alloc();
}

}  // namespace

void guard_against_exhausted_memory() {
  usual_connection_handler = XSetIOErrorHandler(on_connection_lost);
  std::signal(SIGABRT, on_abort);
  std::set_new_handler(on_own_code_refused);
}

void lift_memory_deadline() { alarm(0); }

}  // namespace frontend
