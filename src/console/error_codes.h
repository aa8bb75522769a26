#pragma once

#include <cstdint>
#include <string_view>

namespace console {

// The run-time errors that the report file's operations can raise, with the
// numbers the error display shows.
enum class ErrorCode : std::uint32_t {
  none = 0,
  bad_file_name_or_number = 52,
  file_not_found = 53,
  device_unavailable = 68,
  permission_denied = 70,
  path_file_access_error = 75,
  path_not_found = 76,
};

std::string_view error_message(ErrorCode code);

}  // namespace console
