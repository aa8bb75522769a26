/*
 * Follows each stroke across its events through stroke_. An X11 event closes the previous stroke
 * and a press opens a new one; key_down() and text() clear it when they pass a key on. If nothing
 * did by the next X11 event or key_up(), finish_stroke() sends the extended key.
 */
#include "frontend/console_keyboard.h"

#include "frontend/key_translation.h"

namespace frontend {

namespace {

bool is_modifier(SDL_Keycode key) {
  return (key >= SDLK_LCTRL && key <= SDLK_RGUI) || key == SDLK_MODE || key == SDLK_CAPSLOCK ||
         key == SDLK_NUMLOCKCLEAR;
}

}  // namespace

void ConsoleKeyboard::x11_event(X11Key::Kind kind) {
  finish_stroke();
  if (kind == X11Key::Kind::press) stroke_ = Stroke::brought_nothing;
}

void ConsoleKeyboard::key_down(const SDL_KeyboardEvent& event) {
  const KeyCommand command = translate_key_down(event.keysym.sym, event.keysym.mod);
  if (command.kind == KeyCommand::Kind::key) {
    press(command.key);
  } else if (command.kind == KeyCommand::Kind::pause) {
    // Pause goes to the run by press_pause(), not press(), so the stroke is cleared by hand;
    // otherwise its release would send an extended key and end the pause at once.
    stroke_ = Stroke::none;
    if (event.repeat == 0) run_.press_pause();
  } else if (!is_modifier(event.keysym.sym)) {
    // SDL does not say which keys are dead keys, but they alone come with no
    // stroke begun by an X11 press.
    stroke_ = stroke_ == Stroke::none ? Stroke::after_dead_key : Stroke::brought_nothing;
  }
}

void ConsoleKeyboard::text(std::string_view utf8) {
  for (const console::Key key : keys_from_text(utf8)) press(key);
}

void ConsoleKeyboard::press(console::Key key) {
  stroke_ = Stroke::none;
  run_.press_key(key);
}

void ConsoleKeyboard::finish_stroke() {
  if (stroke_ == Stroke::brought_nothing) press({.extended = true});
}

}  // namespace frontend
