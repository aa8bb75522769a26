#include "console/session.h"

#include <new>

namespace console {

namespace {

// The out-of-memory end names the failing place by this number: the routine's
// thread is the only place that forms texts and reads lines.
constexpr const char* kOutOfMemoryCaption = "Critical Error #1";

}  // namespace

Session::Session(Frontend& frontend, std::unique_ptr<FileSystem> file_system)
    : frontend_(frontend),
      file_system_(std::move(file_system)),
      display_([&frontend] { frontend.wake(); }),
      run_(frontend),
      file_(*file_system_),
      console_(display_, run_, file_) {}

Session::~Session() {
  if (thread_.joinable()) {
    run_.close_window();
    thread_.join();
  }
}

void Session::start(Routine routine) {
  thread_ = std::thread([this, routine = std::move(routine)] { run_routine(routine); });
}

void Session::run_routine(const Routine& routine) {
  try {
    routine(console_);
    run_.end_run();
  } catch (const RoutineStopped&) {
  } catch (const std::bad_alloc&) {
    frontend_.show_critical(kOutOfMemoryCaption, "Out of memory");
  }
  run_.mark_stopped();
}

int Session::finish() {
  if (thread_.joinable()) thread_.join();
  file_.close();
  return 0;
}

}  // namespace console
