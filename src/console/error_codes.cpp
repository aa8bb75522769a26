/*
 * Maps each run-time error code to its fixed message; the views refer to string literals and stay
 * valid for the whole program.
 */
#include "console/error_codes.h"

namespace console {

std::string_view error_message(ErrorCode code) {
  switch (code) {
    case ErrorCode::bad_file_name_or_number:
      return "Bad file name or number";
    case ErrorCode::file_not_found:
      return "File not found";
    case ErrorCode::device_unavailable:
      return "Device unavailable";
    case ErrorCode::permission_denied:
      return "Permission denied";
    case ErrorCode::path_file_access_error:
      return "Path/File access error";
    case ErrorCode::path_not_found:
      return "Path not found";
    // Listed with no default label, so a compiler can warn when a new code has no message. It
    // falls out to the empty text.
    case ErrorCode::none:
      break;
  }
  return "";
}

}  // namespace console
