/*
 * Compares the new screen with the copy kept from the last paint and draws only the cells that
 * differ or that the cursor entered or left. The cursor goes on after the cells, since a glyph
 * covers its whole cell. The screen and cursor are then kept as the base for the next call, which
 * holds only while nothing else draws in the buffer.
 */
#include "frontend/screen_painter.h"

#include "frontend/palette.h"

namespace frontend {

namespace {

Pixel foreground(std::uint8_t attribute) { return kTextPalette[attribute & 0x0Fu]; }
Pixel background(std::uint8_t attribute) { return kTextPalette[(attribute >> 4) & 0x0Fu]; }

}  // namespace

std::vector<Rect> ScreenPainter::paint(const console::Screen& screen, bool cursor_shown) {
  const std::optional<Cursor> cursor =
      cursor_shown ? std::optional<Cursor>({screen.cursor_row(), screen.cursor_column()})
                   : std::nullopt;
  std::vector<Rect> changed;
  for (int row = 1; row <= console::Screen::kRows; ++row) {
    int first = 0;
    int last = 0;
    for (int column = 1; column <= console::Screen::kColumns; ++column) {
      const bool under_cursor = (cursor && *cursor == Cursor{row, column}) ||
                                (painted_cursor_ && *painted_cursor_ == Cursor{row, column});
      const bool cell_changed =
          !painted_ || painted_->cell(row, column) != screen.cell(row, column);
      // A cursor that stays put over an unchanged cell costs nothing. When it moves from column 5
      // to 6, both cells are redrawn: one loses the underline, the other gains it.
      if (!cell_changed && !(under_cursor && cursor != painted_cursor_)) continue;
      paint_cell(screen, row, column);
      if (first == 0) first = column;
      last = column;
    }
    if (first == 0) continue;
    // Changes in columns 3 and 7 of row 2 give one span with the cells between: x 16, y 16, width
    // 40, height 16.
    const Rect area{(first - 1) * kGlyphWidth, (row - 1) * kGlyphHeight,
                    (last - first + 1) * kGlyphWidth, kGlyphHeight};
    // Rows changed over the same columns, one under the other (a scroll, a
    // cleared screen), make one area.
    if (!changed.empty() && changed.back().x == area.x && changed.back().width == area.width &&
        changed.back().y + changed.back().height == area.y) {
      changed.back().height += kGlyphHeight;
    } else {
      changed.push_back(area);
    }
  }
  if (cursor) paint_cursor(screen);
  painted_ = screen;
  painted_cursor_ = cursor;
  return changed;
}

void ScreenPainter::paint_cell(const console::Screen& screen, int row, int column) {
  const auto& cell = screen.cell(row, column);
  buffer_.draw_glyph((column - 1) * kGlyphWidth, (row - 1) * kGlyphHeight, cell.glyph,
                     foreground(cell.attribute), background(cell.attribute));
}

void ScreenPainter::paint_cursor(const console::Screen& screen) {
  const int row = screen.cursor_row();
  const int column = screen.cursor_column();
  buffer_.fill({(column - 1) * kGlyphWidth, (row - 1) * kGlyphHeight + kCursorTopRow, kGlyphWidth,
                kGlyphHeight - kCursorTopRow},
               foreground(screen.cell(row, column).attribute));
}

}  // namespace frontend
