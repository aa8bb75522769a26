#pragma once

#include <cstdint>

namespace console {

// One key as the line input sees it: a code page 437 byte (Enter is 13,
// Backspace 8, Tab 9, Ctrl+G 7), or an extended key (arrows, function keys),
// which the line input ignores.
struct Key {
  std::uint8_t byte = 0;
  bool extended = false;
  bool operator==(const Key&) const = default;
};

inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kTabKey = 9;
inline constexpr std::uint8_t kBellKey = 7;

}  // namespace console
