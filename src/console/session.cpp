/*
 * Ties the parts of one run together. The constructor wires the display's wake callback and hands
 * display, run control and report file to the console; start() then moves the routine to a second
 * thread. A normal return, RoutineStopped and a refusal of memory all end in mark_stopped(), after
 * which finish() joins the thread and closes the files.
 */
#include "console/session.h"

#include <new>
#include <system_error>

#include "console/out_of_memory_texts.h"

namespace console {

Session::Session(Frontend& frontend, std::unique_ptr<FileSystem> file_system)
    : frontend_(frontend),
      file_system_(std::move(file_system)),
      display_([&frontend] { frontend.wake(); }),
      run_(frontend),
      file_(*file_system_),
      console_(display_, run_, file_) {}

Session::~Session() {
  if (thread_.joinable()) {
    // Destroying a joinable std::thread calls std::terminate, so the thread must be joined here,
    // and the end is requested first so that the join does not have to wait for the routine's
    // natural end.
    run_.request_end();
    thread_.join();
  }
}

void Session::start(Routine routine) {
  try {
    thread_ = std::thread([this, routine = std::move(routine)] { run_routine(routine); });
  } catch (const std::system_error&) {
    throw std::bad_alloc();  // no room for the thread's stack
  }
}

void Session::run_routine(const Routine& routine) {
  try {
    routine(console_);
    run_.end_run();
  } catch (const RoutineStopped&) {
  } catch (const std::bad_alloc&) {
    // Memory may stay refused: nothing from here on asks for any.
    display_.set_input_cursor(false);
    frontend_.show_critical(kRoutineOutOfMemoryCaption, kOutOfMemoryText);
  }
  run_.mark_stopped();
}

int Session::finish() {
  if (thread_.joinable()) thread_.join();
  file_.close();
  return 0;
}

}  // namespace console
