#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "console/console.h"

namespace console {

// One run of the program: the screen model, the run control, the report file
// and the routine's thread. A frontend creates it, starts the routine, feeds
// keys and the close button into run_control() while drawing display(), and
// calls finish() once run_control().routine_has_stopped().
class Session {
 public:
  using Routine = std::function<void(Console&)>;

  explicit Session(Frontend& frontend,
                   std::unique_ptr<FileSystem> file_system = make_posix_file_system());
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Runs the routine once on a thread of its own; std::bad_alloc when the
  // thread cannot be made.
  void start(Routine routine);
  // Waits for the routine's thread, closes every open file; the exit code (0).
  int finish();

  Display& display() { return display_; }
  RunControl& run_control() { return run_; }

 private:
  void run_routine(const Routine& routine);

  Frontend& frontend_;
  std::unique_ptr<FileSystem> file_system_;
  Display display_;
  RunControl run_;
  ReportFile file_;
  Console console_;
  std::thread thread_;
};

}  // namespace console
