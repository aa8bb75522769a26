/*
 * Resolves the /proc/self/exe link to find the folder; when that fails, the current directory
 * stays as it was.
 */
#include "frontend/program_folder.h"

#include <filesystem>

namespace frontend {

std::error_code enter_program_folder() {
  std::error_code error;
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) std::filesystem::current_path(executable.parent_path(), error);
  return error;
}

}  // namespace frontend
