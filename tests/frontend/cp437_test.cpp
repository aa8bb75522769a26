/*
 * Checks the code page 437 table and the lookup from a character to its byte. The table is first
 * compared with the character lists that come with the font, then each entry is sent back through
 * the lookup, and last a list of chosen characters covers folding and refusal.
 */
#include "frontend/cp437.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "vga_font_unicode.h"

namespace frontend {
namespace {

std::string hex(char32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(value));
  return text;
}

// The single characters the font lists for each of its 256 glyphs.
std::vector<std::vector<char32_t>> font_characters() {
  // Starts with one open list, the one for glyph 0; each terminator closes the current list and
  // opens the next.
  std::vector<std::vector<char32_t>> glyphs(1);
  bool in_sequence = false;
  for (std::size_t i = 0; i + 1 < kVgaFontUnicodeTable.size() && glyphs.size() <= 256; i += 2) {
    // Units are little-endian: the bytes 0xC7 0x00 give U+00C7.
    const auto value =
        static_cast<char32_t>(kVgaFontUnicodeTable[i] | (kVgaFontUnicodeTable[i + 1] << 8));
    if (value == 0xFFFF) {
      glyphs.emplace_back();
      in_sequence = false;
    } else if (value == 0xFFFE) {
      // From here to the glyph's terminator come sequences of several characters, which have no
      // single character to compare.
      in_sequence = true;
    } else if (!in_sequence) {
      glyphs.back().push_back(value);
    }
  }
  // The terminator of glyph 255 opens a 257th list, dropped here; a shorter table is padded with
  // empty lists.
  glyphs.resize(256);
  return glyphs;
}

// The table is typed by hand; the font's own table, made independently, must
// list each of its characters for the glyph of the same byte.
TEST(Cp437, UpperHalfAgreesWithTheFontsOwnTable) {
  const auto font = font_characters();
  for (std::size_t i = 0; i < kCp437UpperHalf.size(); ++i) {
    const auto& listed = font[0x80 + i];
    EXPECT_NE(std::find(listed.begin(), listed.end(), kCp437UpperHalf[i]), listed.end())
        << "byte 0x" << std::hex << 0x80 + i << ": " << hex(kCp437UpperHalf[i])
        << " is not a character of that glyph";
  }
}

// A character entered twice in the table would fail here, since the lookup can return only one of
// its two bytes.
TEST(Cp437, EveryUpperHalfCharacterTypesItsOwnByte) {
  for (std::size_t i = 0; i < kCp437UpperHalf.size(); ++i) {
    EXPECT_EQ(cp437_byte(kCp437UpperHalf[i]), 0x80 + i) << hex(kCp437UpperHalf[i]);
  }
}

TEST(Cp437, MapsTypedCharacters) {
  struct Case {
    char32_t character;
    std::optional<std::uint8_t> byte;
  };
  // An empty byte means that the character types nothing. Control characters are among these, and
  // a letter such as ã, which the code page lacks, falls back to its base letter.
  const Case cases[] = {
      {U' ', 0x20},      {U'a', 0x61},      {U'~', 0x7E},      {U'\u00E7', 0x87},  // ç
      {U'\u00E9', 0x82}, {U'\u00C7', 0x80}, {U'\u00E3', 'a'},  {U'\u00F5', 'o'},   // ã õ
      {U'\u20AC', {}},   {U'\u00B0', 0xF8}, {U'\u2554', 0xC9}, {U'\u00A0', 0xFF},  // € ° ╔
      {U'\x07', {}},     {U'\r', {}},       {U'\x7F', {}},     {U'\u263A', {}},    // ☺
  };
  for (const Case& c : cases) EXPECT_EQ(cp437_byte(c.character), c.byte) << hex(c.character);
}

}  // namespace
}  // namespace frontend
