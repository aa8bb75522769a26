#pragma once

#include <string_view>

#include "console/error_codes.h"
#include "console/file_system.h"

namespace console {

// File number 1: the one sequential text file the run appends to. Each
// operation answers the run-time error it meets, or ErrorCode::none.
class ReportFile {
 public:
  explicit ReportFile(FileSystem& file_system) : file_system_(file_system) {}
  ~ReportFile() { close(); }
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;

  // Created when absent; existing bytes are kept and writing starts at the end.
  ErrorCode open_append(const char* name);
  // The text, then one blank when asked, then CR LF when asked. The bytes are
  // in the file when this returns.
  ErrorCode write(std::string_view text, bool trailing_blank, bool line_end);
  // Does nothing when no file is open.
  void close();
  bool is_open() const { return descriptor_ >= 0; }

 private:
  FileSystem& file_system_;
  int descriptor_ = -1;
};

// How the operating system's refusals read as run-time errors.
ErrorCode open_error(int error_number);
ErrorCode write_error(int error_number);

}  // namespace console
