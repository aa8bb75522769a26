#pragma once

#include <optional>
#include <vector>

#include "console/screen.h"
#include "frontend/pixel_buffer.h"
#include "frontend/vga_font.h"

namespace frontend {

inline constexpr int kScreenWidth = console::Screen::kColumns * kGlyphWidth;  // 640
inline constexpr int kScreenHeight = console::Screen::kRows * kGlyphHeight;   // 400

// The cursor is an underline in the two bottom pixel rows of its cell.
inline constexpr int kCursorTopRow = 14;

// Keeps a 640x400 buffer showing the 80x25 cells in the text palette
// (attribute: background << 4 | foreground), repainting only the cells that
// changed since the last paint, so that typing and the cursor's blink cost
// a cell or two rather than the whole screen.
class ScreenPainter {
 public:
  explicit ScreenPainter(PixelBuffer& buffer) : buffer_(buffer) {}

  // Paints `screen`, with the cursor when `cursor_shown`; the areas of the
  // buffer that changed: a span of cells for each row that did, with rows of
  // the same span one under the other joined.
  std::vector<Rect> paint(const console::Screen& screen, bool cursor_shown);

 private:
  struct Cursor {
    int row;
    int column;
    bool operator==(const Cursor&) const = default;
  };

  void paint_cell(const console::Screen& screen, int row, int column);
  void paint_cursor(const console::Screen& screen);

  PixelBuffer& buffer_;
  std::optional<console::Screen> painted_;
  std::optional<Cursor> painted_cursor_;
};

}  // namespace frontend
