/*
 * Appends bytes to one file through the FileSystem seam and turns each negative errno it gets back
 * into a run-time error code. descriptor_ ties the operations together: it is -1 while no file is
 * open, and then write fails at once and close returns without touching the seam.
 */
#include "console/report_file.h"

#include <cerrno>
#include <string>

namespace console {

ErrorCode open_error(int error_number) {
  switch (error_number) {
    // Opening creates an absent file, so ENOENT points to a missing directory.
    case ENOENT:
    case ENOTDIR:
      return ErrorCode::path_not_found;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EBUSY:
    case EAGAIN:
      return ErrorCode::permission_denied;
    case ENXIO:
    case ENODEV:
    case EIO:
    case ENOMEDIUM:
      return ErrorCode::device_unavailable;
    default:
      return ErrorCode::file_not_found;
  }
}

ErrorCode write_error(int error_number) {
  switch (error_number) {
    case EBADF:
      return ErrorCode::bad_file_name_or_number;
    case EACCES:
    case EPERM:
      return ErrorCode::permission_denied;
    default:
      return ErrorCode::path_file_access_error;
  }
}

ErrorCode ReportFile::open_append(const char* name) {
  // Closing first keeps an earlier descriptor from leaking; if the open then fails, no file is
  // open.
  close();
  const int result = file_system_.open_for_append(name);
  if (result < 0) return open_error(-result);
  descriptor_ = result;
  return ErrorCode::none;
}

ErrorCode ReportFile::write(std::string_view text, bool trailing_blank, bool line_end) {
  if (!is_open()) return ErrorCode::bad_file_name_or_number;
  std::string bytes(text);
  if (trailing_blank) bytes += ' ';
  if (line_end) bytes += "\r\n";
  std::size_t done = 0;
  while (done < bytes.size()) {
    const long written = file_system_.write(descriptor_, bytes.data() + done, bytes.size() - done);
    if (written < 0) return write_error(static_cast<int>(-written));
    // A write that makes no progress (a full disk) is a failed write.
    if (written == 0) return ErrorCode::path_file_access_error;
    // After 4 of 10 bytes, the next call starts at offset 4 and asks for 6.
    done += static_cast<std::size_t>(written);
  }
  return ErrorCode::none;
}

void ReportFile::close() {
  if (!is_open()) return;
  file_system_.close(descriptor_);
  descriptor_ = -1;
}

}  // namespace console
