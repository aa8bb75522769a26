#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// A child process that the test started, killed if it is still running when
// the object goes.
class Process {
 public:
  struct Options {
    std::string working_directory{};  // empty: the test's own
    std::vector<std::string> unset_environment{};
    int keep_descriptor = -1;   // a descriptor the child keeps
    bool quiet = false;         // its stdout and stderr to /dev/null
    std::string stderr_file{};  // else its stderr into this file
  };

  Process(const std::vector<std::string>& argv, const Options& options);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  pid_t pid() const { return pid_; }
  // The exit code once the process has ended within `timeout`; nothing if it
  // is still running then, or was ended by a signal.
  std::optional<int> wait_for_exit(std::chrono::milliseconds timeout);
  bool running();
  void kill();

 private:
  pid_t pid_ = -1;
  bool reaped_ = false;
  int status_ = 0;
};

// Runs a short command to its end (killed after `timeout`): its exit code, or
// nothing when it did not end by itself.
std::optional<int> run_command(const std::vector<std::string>& argv,
                               std::chrono::milliseconds timeout = std::chrono::seconds(10));

}  // namespace e2e
