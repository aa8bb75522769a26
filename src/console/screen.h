#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace console {

// The 80x25 text screen: cells of (code page 437 byte, colour attribute) and
// the cursor.
//
// Coordinates are 1-based: row 1..25, column 1..80, as the user counts them.
// The text window that scrolls is rows 1 to 24; row 25 is never scrolled.
//
// The column-80 rule: a glyph written in column 80 leaves the cursor there,
// "waiting". The next glyph then goes to column 1 of the next row, and a line
// end only moves there (it does not add an empty row).
class Screen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;
  static constexpr int kTextWindowRows = 24;

  struct Cell {
    std::uint8_t glyph = ' ';
    std::uint8_t attribute = 0x07;  // background << 4 | foreground
    bool operator==(const Cell&) const = default;
  };

  Screen();

  void set_text_colors(int foreground, int background);
  // Every cell becomes a blank in the current colours; cursor to row 1, column 1.
  void clear_screen();
  // Bytes 7, 9 to 13 and 28 to 31 act as controls, every other byte is a glyph.
  // With line_end, the line is ended after the text.
  void print_text(std::string_view text, bool line_end);
  // Ends the line first when an item of this length would run past column 80.
  void wrap_before_item(std::size_t length);
  // Takes back the line's last glyph (the line input's Backspace) and leaves
  // the cursor as it was before that glyph, the column-80 wait included.
  void erase_back();

  const Cell& cell(int row, int column) const { return cells_[index(row)][index(column)]; }
  int cursor_row() const { return row_; }
  int cursor_column() const { return column_; }
  bool cursor_waiting() const { return waiting_; }

  bool operator==(const Screen&) const = default;

 private:
  static std::size_t index(int coordinate) { return static_cast<std::size_t>(coordinate - 1); }
  void put_glyph(std::uint8_t glyph);
  void line_end();
  void next_row();
  void scroll_text_window();
  void control(std::uint8_t byte);

  std::array<std::array<Cell, kColumns>, kRows> cells_{};
  int row_ = 1;
  int column_ = 1;
  bool waiting_ = false;
  int wraps_ = 0;  // how often the cursor's line has run on past column 80
  std::uint8_t attribute_ = 0x07;
};

}  // namespace console
