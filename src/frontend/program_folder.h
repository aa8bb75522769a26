#pragma once

#include <system_error>

namespace frontend {

// Makes the folder that holds the running executable the current directory,
// so that the files the program names stand beside it.
std::error_code enter_program_folder();

}  // namespace frontend
