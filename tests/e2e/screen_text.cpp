/*
 * Turns a picture of a window back into text by matching 8 by 16 pixel cells against the program's
 * own font. The constructor reads all cells once; the other methods only look at the stored
 * result, counting rows and columns from 1. A cell that matches nothing stays unknown and is made
 * visible in comparisons and dumps instead of being guessed.
 */
#include "screen_text.h"

#include <algorithm>
#include <array>
#include <map>

#include "frontend/cp437.h"
#include "frontend/vga_font.h"

namespace e2e {

namespace {

constexpr int kWidth = 8;
constexpr int kHeight = 16;
// The cursor is a bar over pixel rows 14 and 15, the last two of a cell.
constexpr int kCursorTop = 14;

using Pattern = std::array<std::uint8_t, kHeight>;

// Each glyph's rows to its byte. Blank glyphs (0x00, 0xFF) read as ' ', and
// where two bytes share a picture the printable ASCII one wins.
const std::map<Pattern, std::uint8_t>& glyphs_by_pattern() {
  static const std::map<Pattern, std::uint8_t> glyphs = [] {
    std::map<Pattern, std::uint8_t> by_pattern;
    auto add = [&](int byte) {
      Pattern pattern;
      const auto rows = frontend::vga_glyph(static_cast<std::uint8_t>(byte));
      std::copy(rows.begin(), rows.end(), pattern.begin());
      by_pattern.emplace(pattern, static_cast<std::uint8_t>(byte));
    };
    // emplace keeps the first entry for a pattern, so the printable range has to be added before
    // the full one.
    for (int byte = 0x20; byte < 0x7F; ++byte) add(byte);
    for (int byte = 0; byte < 0x100; ++byte) add(byte);
    return by_pattern;
  }();
  return glyphs;
}

Pattern pattern_of(const Image& image, int x0, int y0, std::uint32_t lit) {
  Pattern pattern{};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (image.at(x0 + x, y0 + y) == lit) {
        // The leftmost pixel is the highest bit, so x = 0 sets 0x80 and x = 7 sets 0x01.
        pattern[static_cast<std::size_t>(y)] |= static_cast<std::uint8_t>(0x80u >> x);
      }
    }
  }
  return pattern;
}

ScreenText::Cell read_cell(const Image& image, int x0, int y0) {
  ScreenText::Cell cell;
  std::vector<std::uint32_t> colours;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const auto colour = image.at(x0 + x, y0 + y);
      if (std::find(colours.begin(), colours.end(), colour) == colours.end()) {
        colours.push_back(colour);
      }
    }
  }
  // One colour means a blank: the ink cannot be seen, so foreground and background are both set to
  // it.
  if (colours.size() == 1) {
    cell = {' ', true, colours[0], colours[0], false};
    return cell;
  }
  // More than two colours cannot be a glyph on a plain background.
  if (colours.size() != 2) return cell;
  const auto& glyphs = glyphs_by_pattern();
  // Nothing tells which colour is the ink, so both are tried, beginning with that of the top left
  // pixel.
  for (int lit = 0; lit < 2; ++lit) {
    const std::uint32_t foreground = colours[static_cast<std::size_t>(lit)];
    const std::uint32_t background = colours[static_cast<std::size_t>(1 - lit)];
    const Pattern pattern = pattern_of(image, x0, y0, foreground);
    if (const auto found = glyphs.find(pattern); found != glyphs.end()) {
      return {found->second, true, foreground, background, false};
    }
    // Finds the cursor only on an otherwise blank cell; over a character the pixels form neither
    // this bar nor that character's glyph.
    Pattern underline{};
    underline[kCursorTop] = underline[kCursorTop + 1] = 0xFF;
    if (pattern == underline) return {' ', true, foreground, background, true};
  }
  return cell;
}

void append_utf8(std::string& text, char32_t character) {
  if (character < 0x80) {
    text += static_cast<char>(character);
  } else if (character < 0x800) {
    text += static_cast<char>(0xC0 | (character >> 6));
    text += static_cast<char>(0x80 | (character & 0x3F));
  } else {
    // Three bytes reach up to U+FFFF. U+2591, for example, becomes E2 96 91.
    text += static_cast<char>(0xE0 | (character >> 12));
    text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (character & 0x3F));
  }
}

}  // namespace

ScreenText::ScreenText(const Image& image)
    : rows_(image.height / kHeight), columns_(image.width / kWidth) {
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      cells_.push_back(read_cell(image, column * kWidth, row * kHeight));
    }
  }
}

const ScreenText::Cell& ScreenText::cell(int row, int column) const {
  // No range check. With 80 columns, row 15, column 9 is index 14 * 80 + 8 = 1128.
  return cells_[static_cast<std::size_t>((row - 1) * columns_ + (column - 1))];
}

std::string ScreenText::row(int row) const {
  std::string text;
  for (int column = 1; column <= columns_; ++column) {
    const Cell& c = cell(row, column);
    // A zero byte marks an unknown cell, so the row cannot equal an expected text there; the blank
    // glyph 0x00 has already been read as ' '.
    text += c.known ? static_cast<char>(c.glyph) : '\0';
  }
  return text;
}

std::optional<std::pair<int, int>> ScreenText::cursor() const {
  for (int row = 1; row <= rows_; ++row) {
    for (int column = 1; column <= columns_; ++column) {
      if (cell(row, column).cursor) return std::pair{row, column};
    }
  }
  return std::nullopt;
}

std::string ScreenText::dump() const {
  std::string text = "\n";
  for (int row = 1; row <= rows_; ++row) {
    text += row < 10 ? " " : "";
    text += std::to_string(row) + "|";
    for (int column = 1; column <= columns_; ++column) {
      const Cell& c = cell(row, column);
      if (!c.known) {
        append_utf8(text, U'\u2591');
      } else if (c.cursor) {
        text += '_';
      } else if (c.glyph >= 0x80) {
        // The table starts at byte 0x80, so 0x87 is entry 7.
        append_utf8(text, frontend::kCp437UpperHalf[c.glyph - 0x80u]);
      } else if (c.glyph < 0x20 || c.glyph == 0x7F) {
        // Control codes have pictures in the font but would upset a terminal or log.
        text += '?';
      } else {
        text += static_cast<char>(c.glyph);
      }
    }
    text += "|\n";
  }
  return text;
}

}  // namespace e2e
