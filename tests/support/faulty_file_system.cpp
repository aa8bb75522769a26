/*
 * Passes file calls on to the POSIX file system, but refuses or shortens them as the given faults
 * ask. Counters of bytes written and faults made span all files opened through one object.
 */
#include "support/faulty_file_system.h"

#include <algorithm>

namespace test_support {

namespace {

class FaultyFileSystem final : public console::FileSystem {
 public:
  explicit FaultyFileSystem(Faults faults) : faults_(faults) {}

  int open_for_append(const char* name) override {
    if (faults_.open_errno != 0) return -faults_.open_errno;
    return real_->open_for_append(name);
  }

  long write(int descriptor, const char* data, std::size_t size) override {
    // With 10 bytes before the fault and a count of 1, two 8-byte writes pass 8 and then 2 bytes,
    // the third is refused, and later ones go through unhindered.
    if (faults_.write_errno != 0 &&
        (faults_.write_fault_count == 0 || faults_made_ < faults_.write_fault_count)) {
      if (written_ >= faults_.bytes_before_write_fault) {
        ++faults_made_;
        return -faults_.write_errno;
      }
      size = std::min(size, faults_.bytes_before_write_fault - written_);
    }
    if (faults_.max_bytes_per_write != 0) size = std::min(size, faults_.max_bytes_per_write);
    const long result = real_->write(descriptor, data, size);
    // Counts what the real file took, not what was asked.
    if (result > 0) written_ += static_cast<std::size_t>(result);
    return result;
  }

  void close(int descriptor) override { real_->close(descriptor); }

 private:
  Faults faults_;
  std::unique_ptr<console::FileSystem> real_ = console::make_posix_file_system();
  std::size_t written_ = 0;
  std::size_t faults_made_ = 0;
};

}  // namespace

std::unique_ptr<console::FileSystem> make_faulty_file_system(Faults faults) {
  return std::make_unique<FaultyFileSystem>(faults);
}

}  // namespace test_support
