#pragma once

#include <string_view>

namespace console {

// The box that ends a run out of memory. The caption's number names the thread
// that was refused: the routine's or the window's.
inline constexpr std::string_view kRoutineOutOfMemoryCaption = "Critical Error #1";
inline constexpr std::string_view kWindowOutOfMemoryCaption = "Critical Error #2";
inline constexpr std::string_view kOutOfMemoryText = "Out of memory";

}  // namespace console
