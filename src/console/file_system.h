#pragma once

#include <cstddef>
#include <memory>

namespace console {

// The few calls the report file makes of the operating system, behind a seam
// so that tests can make faults this machine cannot (a device not ready, a
// short write). Failures come back as negative errno values.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Opens for appending, creating the file when absent: a descriptor, or -errno.
  virtual int open_for_append(const char* name) = 0;
  // Bytes written (possibly fewer than asked), or -errno.
  virtual long write(int descriptor, const char* data, std::size_t size) = 0;
  virtual void close(int descriptor) = 0;
};

std::unique_ptr<FileSystem> make_posix_file_system();

}  // namespace console
