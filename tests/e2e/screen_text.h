#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "x_display.h"

namespace e2e {

// A window's picture read back as 8x16 VGA glyph cells: each cell's code page
// 437 byte and colours, found by matching its pixels against the font.
class ScreenText {
 public:
  struct Cell {
    std::uint8_t glyph = 0;
    bool known = false;            // the pixels match a glyph
    std::uint32_t foreground = 0;  // for a blank cell, equal to the background
    std::uint32_t background = 0;
    bool cursor = false;  // a blank cell under the underline cursor
  };

  explicit ScreenText(const Image& image);

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  const Cell& cell(int row, int column) const;  // 1-based
  // The row's bytes; a cell that is no glyph reads as 0x00, a blank as ' '.
  std::string row(int row) const;
  std::optional<std::pair<int, int>> cursor() const;
  // The whole picture as UTF-8 lines, for failure messages.
  std::string dump() const;

 private:
  int rows_ = 0;
  int columns_ = 0;
  std::vector<Cell> cells_;
};

}  // namespace e2e
