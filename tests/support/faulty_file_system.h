#pragma once

#include <cstddef>
#include <memory>

#include "console/file_system.h"

namespace test_support {

// The real file system with faults this machine cannot make on demand: an
// open refused with a chosen errno, writes that run short, and a write
// refused once a number of bytes are in the file.
struct Faults {
  int open_errno = 0;
  int write_errno = 0;
  std::size_t bytes_before_write_fault = 0;
  std::size_t write_fault_count = 0;    // 0: every write from the fault on fails
  std::size_t max_bytes_per_write = 0;  // 0: no limit
};

std::unique_ptr<console::FileSystem> make_faulty_file_system(Faults faults);

}  // namespace test_support
