/*
 * Starts a child with fork and exec, and collects its exit status exactly once. The constructor
 * prepares the child's directory, environment and descriptors; waiting, killing and the destructor
 * then share `reaped_`, which tells whether the pid still belongs to this child.
 */
#include "process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace e2e {

Process::Process(const std::vector<std::string>& argv, const Options& options) {
  // Filled before the fork so that the child need not allocate; the pointers lead into `argv`.
  std::vector<char*> args;
  for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    // In the child: only async-signal-safe calls and exec from here on.
    if (!options.working_directory.empty() && chdir(options.working_directory.c_str()) != 0) {
      _exit(127);
    }
    for (const auto& name : options.unset_environment) unsetenv(name.c_str());
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    if (options.quiet) {
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    } else if (!options.stderr_file.empty()) {
      const int err = open(options.stderr_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(err, STDERR_FILENO);
    }
    for (int fd = 3; fd < 1024; ++fd) {
      if (fd != options.keep_descriptor) close(fd);
    }
    execvp(args[0], args.data());
    // Reached only when exec fails, which the parent sees as an ordinary exit code 127.
    _exit(127);
  }
}

Process::~Process() { kill(); }

std::optional<int> Process::wait_for_exit(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // Polls at least once, even with a zero timeout. After reaping, the stored status answers, as
  // the pid may be reused.
  while (!reaped_) {
    const pid_t done = waitpid(pid_, &status_, WNOHANG);
    if (done == pid_) {
      reaped_ = true;
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (!WIFEXITED(status_)) return std::nullopt;
  return WEXITSTATUS(status_);
}

// Nothing from the wait can also mean death by a signal; `reaped_`, set by that call, tells the
// two apart.
bool Process::running() { return !wait_for_exit(std::chrono::milliseconds(0)) && !reaped_; }

void Process::kill() {
  // A pid of -1 would signal every process the user may reach.
  if (pid_ <= 0 || reaped_) return;
  ::kill(pid_, SIGKILL);
  waitpid(pid_, &status_, 0);
  reaped_ = true;
}

std::optional<int> run_command(const std::vector<std::string>& argv,
                               std::chrono::milliseconds timeout) {
  // On a timeout the destructor kills the command.
  Process process(argv, {.quiet = true});
  return process.wait_for_exit(timeout);
}

}  // namespace e2e
