#include "frontend/key_translation.h"

#include <optional>

#include "frontend/cp437.h"

namespace frontend {

namespace {

constexpr std::uint8_t kEscape = 27;

KeyCommand byte_key(std::uint8_t byte) { return {KeyCommand::Kind::key, {byte, false}}; }
KeyCommand extended_key() { return {KeyCommand::Kind::key, {0, true}}; }

bool is_navigation_or_function(SDL_Keycode key) {
  switch (key) {
    case SDLK_UP:
    case SDLK_DOWN:
    case SDLK_LEFT:
    case SDLK_RIGHT:
    case SDLK_HOME:
    case SDLK_END:
    case SDLK_PAGEUP:
    case SDLK_PAGEDOWN:
    case SDLK_INSERT:
    case SDLK_DELETE:
      return true;
    default:
      return key >= SDLK_F1 && key <= SDLK_F12;
  }
}

// With Num Lock off the keypad's digits and point are cursor keys and yield
// no text; with it on, their text comes as typed text.
bool is_keypad_cursor_key(SDL_Keycode key) {
  return (key >= SDLK_KP_1 && key <= SDLK_KP_0) || key == SDLK_KP_PERIOD;
}

// One UTF-8 character from the front of `text`, which it consumes; nothing
// when the bytes there are malformed (they are consumed up to the fault).
std::optional<char32_t> next_character(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  std::size_t length = 1;
  char32_t character = lead;
  char32_t smallest = 0;  // below it, the form is overlong
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    character = lead & 0x1Fu;
    smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    character = lead & 0x0Fu;
    smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    character = lead & 0x07u;
    smallest = 0x10000;
  } else if (lead >= 0x80) {
    text.remove_prefix(1);
    return std::nullopt;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0u) != 0x80u) {
      text.remove_prefix(i);
      return std::nullopt;
    }
    character = (character << 6) | (static_cast<unsigned char>(text[i]) & 0x3Fu);
  }
  text.remove_prefix(length);
  if (character < smallest || character > 0x10FFFF) return std::nullopt;
  return character;
}

}  // namespace

KeyCommand translate_key_down(SDL_Keycode key, Uint16 modifiers) {
  const bool ctrl = (modifiers & KMOD_CTRL) != 0;
  if (key == SDLK_PAUSE) return {ctrl ? KeyCommand::Kind::break_run : KeyCommand::Kind::pause, {}};
  switch (key) {
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
      return byte_key(console::kEnter);
    case SDLK_BACKSPACE:
      return byte_key(console::kBackspace);
    case SDLK_TAB:
      return byte_key(console::kTabKey);
    case SDLK_ESCAPE:
      return byte_key(kEscape);
    default:
      break;
  }
  if (ctrl && key >= SDLK_a && key <= SDLK_z) {
    return byte_key(static_cast<std::uint8_t>(key - SDLK_a + 1));
  }
  if (is_navigation_or_function(key)) return extended_key();
  if (is_keypad_cursor_key(key) && (modifiers & KMOD_NUM) == 0) return extended_key();
  return {};
}

std::vector<console::Key> keys_from_text(std::string_view utf8) {
  std::vector<console::Key> keys;
  while (!utf8.empty()) {
    const auto character = next_character(utf8);
    if (!character) continue;
    if (const auto byte = cp437_byte(*character)) keys.push_back({*byte, false});
  }
  return keys;
}

}  // namespace frontend
