#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "console/file_system.h"

namespace console {

namespace {

class PosixFileSystem final : public FileSystem {
 public:
  // A write past the file size limit, or into a pipe that nobody reads, must
  // come back as a failure; by default its signal ends the process.
  PosixFileSystem() {
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
  }

  int open_for_append(const char* name) override {
    int descriptor;
    do descriptor = ::open(name, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    while (descriptor < 0 && errno == EINTR);
    return descriptor < 0 ? -errno : descriptor;
  }

  long write(int descriptor, const char* data, std::size_t size) override {
    ssize_t written;
    do written = ::write(descriptor, data, size);
    while (written < 0 && errno == EINTR);
    return written < 0 ? -errno : static_cast<long>(written);
  }

  void close(int descriptor) override { ::close(descriptor); }
};

}  // namespace

std::unique_ptr<FileSystem> make_posix_file_system() { return std::make_unique<PosixFileSystem>(); }

}  // namespace console
