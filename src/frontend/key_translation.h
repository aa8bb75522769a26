#pragma once

#include <SDL_keycode.h>

#include <string_view>
#include <vector>

#include "console/key.h"

namespace frontend {

// What a key press on the console window means to the run.
struct KeyCommand {
  enum class Kind { none, key, pause, break_run };
  Kind kind = Kind::none;
  console::Key key{};
  bool operator==(const KeyCommand&) const = default;
};

// A key press as SDL reports it. Printable characters are not handled here:
// they arrive as text (keys_from_text), so a key that yields text gives none.
KeyCommand translate_key_down(SDL_Keycode key, Uint16 modifiers);

// Typed text (UTF-8) as code page 437 keys; a character without a byte in the
// code page, and malformed UTF-8, are dropped.
std::vector<console::Key> keys_from_text(std::string_view utf8);

}  // namespace frontend
