/*
 * Checks the two ways keyboard input becomes console keys: key presses through translate_key_down
 * and typed text through keys_from_text. A key that yields text must give nothing as a key press,
 * or the character would arrive twice. The text cases cover conversion to code page bytes, loss of
 * accents and malformed UTF-8.
 */
#include "frontend/key_translation.h"

#include <gtest/gtest.h>

#include <SDL_keycode.h>

namespace frontend {
namespace {

using Kind = KeyCommand::Kind;

KeyCommand byte(std::uint8_t value) { return {Kind::key, {value, false}}; }
// An extended key carries byte 0 and the flag, so these tests expect the same result for the
// arrows, F1 and Delete.
const KeyCommand kExtended{Kind::key, {0, true}};
const KeyCommand kNothing{};

TEST(KeyTranslation, TranslatesKeyPresses) {
  struct Case {
    const char* name;
    SDL_Keycode key;
    Uint16 modifiers;
    KeyCommand expected;
  };
  // A letter with Ctrl gives its place in the alphabet: G is the 7th, so 7, and Z gives 26 even
  // with Shift held. Num Lock decides whether keypad 7 is an extended key or text, but leaves
  // keypad Enter at 13.
  const Case cases[] = {
      {"Enter", SDLK_RETURN, KMOD_NONE, byte(13)},
      {"keypad Enter", SDLK_KP_ENTER, KMOD_NUM, byte(13)},
      {"Backspace", SDLK_BACKSPACE, KMOD_NONE, byte(8)},
      {"Tab", SDLK_TAB, KMOD_NONE, byte(9)},
      {"Escape", SDLK_ESCAPE, KMOD_NONE, byte(27)},
      {"Ctrl+G", SDLK_g, KMOD_LCTRL, byte(7)},
      {"Ctrl+A", SDLK_a, KMOD_RCTRL, byte(1)},
      {"Ctrl+Shift+Z", SDLK_z, KMOD_LCTRL | KMOD_LSHIFT, byte(26)},
      {"Left", SDLK_LEFT, KMOD_NONE, kExtended},
      {"F1", SDLK_F1, KMOD_NONE, kExtended},
      {"F12", SDLK_F12, KMOD_NONE, kExtended},
      {"Home", SDLK_HOME, KMOD_NONE, kExtended},
      {"Delete", SDLK_DELETE, KMOD_NONE, kExtended},
      {"keypad 7, Num Lock off", SDLK_KP_7, KMOD_NONE, kExtended},
      {"Pause", SDLK_PAUSE, KMOD_NONE, {Kind::pause, {}}},
      {"Shift+Pause", SDLK_PAUSE, KMOD_LSHIFT, {Kind::pause, {}}},
      {"Ctrl+Pause", SDLK_PAUSE, KMOD_LCTRL, {Kind::break_run, {}}},
      // These yield text, which comes on its own way.
      {"letter", SDLK_g, KMOD_NONE, kNothing},
      {"Shift+letter", SDLK_g, KMOD_LSHIFT, kNothing},
      {"digit", SDLK_5, KMOD_NONE, kNothing},
      {"keypad 7, Num Lock on", SDLK_KP_7, KMOD_NUM, kNothing},
      {"Space", SDLK_SPACE, KMOD_NONE, kNothing},
      // A modifier alone is no key press at all.
      {"Shift", SDLK_LSHIFT, KMOD_LSHIFT, kNothing},
      {"Ctrl", SDLK_LCTRL, KMOD_LCTRL, kNothing},
  };
  for (const Case& c : cases) {
    const KeyCommand got = translate_key_down(c.key, c.modifiers);
    EXPECT_EQ(got, c.expected) << c.name << ": kind " << static_cast<int>(got.kind) << ", byte "
                               << int{got.key.byte} << ", extended " << got.key.extended;
  }
}

// Collects the bytes alone, after checking that text never yields an extended key.
std::vector<std::uint8_t> typed(std::string_view utf8) {
  std::vector<std::uint8_t> bytes;
  for (const console::Key key : keys_from_text(utf8)) {
    EXPECT_FALSE(key.extended);
    bytes.push_back(key.byte);
  }
  return bytes;
}

TEST(KeyTranslation, TypesTextAsCodePageBytes) {
  using Bytes = std::vector<std::uint8_t>;
  EXPECT_EQ(typed("V1"), (Bytes{'V', '1'}));
  EXPECT_EQ(typed("a\u00E7\u00E9"), (Bytes{'a', 0x87, 0x82}));  // aç é
  EXPECT_EQ(typed("\u2554\u2550"), (Bytes{0xC9, 0xCD}));        // three-byte UTF-8
  // Portuguese letters the code page lacks lose their accent, the others keep it.
  EXPECT_EQ(typed("ãõÃÕÁÀÂÊÍÓÔÚ"), typed("aoAOAAAEIOOU"));
  // These accented letters exist in the code page, the capitals É (0x90) and Ç (0x80) included, so
  // nothing is folded.
  EXPECT_EQ(typed("áàâêíóôúüÉÇ"),
            (Bytes{0xA0, 0x85, 0x83, 0x88, 0xA1, 0xA2, 0x93, 0xA3, 0x81, 0x90, 0x80}));
  // Other characters it lacks are dropped, the rest kept.
  EXPECT_EQ(typed("x\u00C8\u20AC\U0001F600y"), (Bytes{'x', 'y'}));
}

TEST(KeyTranslation, DropsMalformedText) {
  using Bytes = std::vector<std::uint8_t>;
  // 0xC3 announces one continuation byte, and the text ends before it.
  EXPECT_EQ(typed("a\xC3"), Bytes{'a'});  // cut short
  // The literal is split because \xC3b would be read as one hex escape. The b that breaks the
  // sequence must itself survive.
  EXPECT_EQ(typed("\xC3"
                  "b"),
            Bytes{'b'});                          // continuation missing
  // Decoded without a length check, 0xC0 0xA0 would give 0x20, a blank; UTF-8 allows only the
  // shortest form, so both bytes are dropped. The three-byte form below hides the same 0x20.
  EXPECT_EQ(typed("\xC0\xA0z"), Bytes{'z'});      // overlong blank
  EXPECT_EQ(typed("\xE0\x80\xA0z"), Bytes{'z'});  // overlong blank
  EXPECT_EQ(typed("\xA7\xFFz"), Bytes{'z'});      // stray bytes
}

}  // namespace
}  // namespace frontend
