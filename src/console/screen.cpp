/*
 * Turns a stream of bytes into cells of a fixed grid and moves the cursor over it. print_text
 * hands each byte to control or put_glyph, and both reach next_row when a row is finished.
 * waiting_ puts off the move past column 80 until the next glyph, and wraps_ counts such moves so
 * that erase_back can undo them.
 */
#include "console/screen.h"

#include <algorithm>

namespace console {

namespace {

constexpr std::uint8_t kBell = 7;
constexpr std::uint8_t kTab = 9;
constexpr std::uint8_t kLineFeed = 10;
constexpr std::uint8_t kHome = 11;
constexpr std::uint8_t kFormFeed = 12;
constexpr std::uint8_t kCarriageReturn = 13;
constexpr std::uint8_t kCursorRight = 28;
constexpr std::uint8_t kCursorLeft = 29;
constexpr std::uint8_t kCursorUp = 30;
constexpr std::uint8_t kCursorDown = 31;

bool is_control(std::uint8_t byte) {
  return byte == kBell || (byte >= kTab && byte <= kCarriageReturn) ||
         (byte >= kCursorRight && byte <= kCursorDown);
}

}  // namespace

Screen::Screen() { clear_screen(); }

void Screen::set_text_colors(int foreground, int background) {
  // Each colour is cut to four bits: foreground 7 on background 1 gives 0x17.
  attribute_ = static_cast<std::uint8_t>(((background & 0x0F) << 4) | (foreground & 0x0F));
}

void Screen::clear_screen() {
  for (auto& row : cells_) row.fill(Cell{' ', attribute_});
  row_ = 1;
  column_ = 1;
  waiting_ = false;
  wraps_ = 0;
}

void Screen::print_text(std::string_view text, bool end_line) {
  for (char c : text) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (is_control(byte))
      control(byte);
    else
      put_glyph(byte);
  }
  if (end_line) line_end();
}

void Screen::wrap_before_item(std::size_t length) {
  // From column 71 an item of 10 still fits (70 + 10 = 80) and one of 11 does not. In column 1 a
  // line end would gain no room, and while waiting the next glyph wraps anyway.
  if (column_ > 1 && !waiting_ && index(column_) + length > kColumns) line_end();
}

void Screen::erase_back() {
  // While waiting, the last glyph lies under the cursor in column 80, so the column stays.
  if (waiting_) {
    waiting_ = false;
  } else if (column_ > 1) {
    --column_;
  } else {
    return;
  }
  cells_[index(row_)][index(column_)] = Cell{' ', attribute_};
  if (column_ == 1 && wraps_ > 0 && row_ > 1) {
    // That glyph had ended the wait in the row above.
    --wraps_;
    --row_;
    column_ = kColumns;
    waiting_ = true;
  }
}

void Screen::put_glyph(std::uint8_t glyph) {
  if (waiting_) {
    next_row();
    ++wraps_;
  }
  cells_[index(row_)][index(column_)] = Cell{glyph, attribute_};
  if (column_ == kColumns)
    waiting_ = true;
  else
    ++column_;
}

void Screen::line_end() {
  next_row();
  // A fresh line has no wraps, which keeps erase_back from climbing into the line before.
  wraps_ = 0;
}

void Screen::next_row() {
  waiting_ = false;
  column_ = 1;
  // Row 24 scrolls and keeps row_, so the cursor does not reach row 25.
  if (row_ == kTextWindowRows)
    scroll_text_window();
  else if (row_ < kRows)
    ++row_;
}

void Screen::scroll_text_window() {
  std::copy(cells_.begin() + 1, cells_.begin() + kTextWindowRows, cells_.begin());
  cells_[kTextWindowRows - 1].fill(Cell{' ', attribute_});
}

void Screen::control(std::uint8_t byte) {
  switch (byte) {
    case kBell:
      break;
    case kTab:
      // Writes at least one blank: six from column 3, stopping at column 9. Near the right edge it
      // stops at column 80 instead of wrapping.
      do put_glyph(' ');
      while (!waiting_ && (column_ - 1) % 8 != 0);
      break;
    case kLineFeed:
    case kCarriageReturn:
      line_end();
      break;
    case kHome:
      row_ = column_ = 1;
      waiting_ = false;
      break;
    case kFormFeed:
      clear_screen();
      break;
    case kCursorRight:
      if (column_ < kColumns) ++column_;
      waiting_ = false;
      break;
    case kCursorLeft:
      if (column_ > 1 && !waiting_) --column_;
      waiting_ = false;
      break;
    case kCursorUp:
      if (row_ > 1) --row_;
      waiting_ = false;
      break;
    case kCursorDown:
      if (row_ < kTextWindowRows) ++row_;
      waiting_ = false;
      break;
    default:
      break;
  }
}

}  // namespace console
