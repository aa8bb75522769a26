#pragma once

#include <span>
#include <string_view>

namespace frontend {

// A message box to be shown. It only views its texts, which the asker keeps
// until the box is answered, so asking for a box takes no memory.
struct BoxRequest {
  std::string_view caption;
  std::string_view text;  // lines separated by '\n'
  std::span<const std::string_view> buttons;
};

inline constexpr std::string_view kYesNoButtons[] = {"Yes", "No"};
inline constexpr std::string_view kOkButton[] = {"OK"};

}  // namespace frontend
