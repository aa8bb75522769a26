#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "frontend/palette.h"

namespace frontend {

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool contains(int px, int py) const {
    return px >= x && px < x + width && py >= y && py < y + height;
  }
};

// A plain image in memory, row after row, that the windows are painted into
// before it is shown. Drawing clips at the edges.
class PixelBuffer {
 public:
  PixelBuffer(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  Pixel at(int x, int y) const { return pixels_[index(x, y)]; }
  Pixel* data() { return pixels_.data(); }

  void fill(Rect rect, Pixel colour);
  // One 8x16 VGA glyph with its top left corner at (x, y).
  void draw_glyph(int x, int y, std::uint8_t byte, Pixel foreground, Pixel background);
  // Code page 437 bytes, one glyph cell after the other.
  void draw_text(int x, int y, std::string_view bytes, Pixel foreground, Pixel background);

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }
  void put(int x, int y, Pixel colour);

  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

}  // namespace frontend
