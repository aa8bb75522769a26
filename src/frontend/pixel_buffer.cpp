/*
 * Draws filled rectangles and glyphs into an array of pixels. fill() clips its rectangle once and
 * then writes whole row spans, while text passes through draw_glyph() to put(), which checks each
 * pixel, so a glyph may hang partly over an edge.
 */
#include "frontend/pixel_buffer.h"

#include <algorithm>

#include "frontend/vga_font.h"

namespace frontend {

PixelBuffer::PixelBuffer(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {}

void PixelBuffer::put(int x, int y, Pixel colour) {
  if (x >= 0 && x < width_ && y >= 0 && y < height_) pixels_[index(x, y)] = colour;
}

void PixelBuffer::fill(Rect rect, Pixel colour) {
  const int left = std::max(rect.x, 0);
  const int right = std::min(rect.x + rect.width, width_);
  const int top = std::max(rect.y, 0);
  const int bottom = std::min(rect.y + rect.height, height_);
  // A rectangle wholly beside the image gives a reversed span, which std::fill must not get: at
  // width 100, x = 120 gives left 120 and right 100. One wholly above or below needs no test, as
  // the row loop is then empty.
  if (left >= right) return;
  for (int y = top; y < bottom; ++y) {
    std::fill(pixels_.begin() + static_cast<std::ptrdiff_t>(index(left, y)),
              pixels_.begin() + static_cast<std::ptrdiff_t>(index(right, y)), colour);
  }
}

void PixelBuffer::draw_glyph(int x, int y, std::uint8_t byte, Pixel foreground, Pixel background) {
  const auto rows = vga_glyph(byte);
  for (int row = 0; row < kGlyphHeight; ++row) {
    const unsigned bits = rows[static_cast<std::size_t>(row)];
    for (int column = 0; column < kGlyphWidth; ++column) {
      // The highest bit is the leftmost pixel: 0x81 lights columns 0 and 7.
      const bool lit = (bits & (0x80u >> column)) != 0;
      put(x + column, y + row, lit ? foreground : background);
    }
  }
}

void PixelBuffer::draw_text(int x, int y, std::string_view bytes, Pixel foreground,
                            Pixel background) {
  for (const char byte : bytes) {
    draw_glyph(x, y, static_cast<std::uint8_t>(byte), foreground, background);
    x += kGlyphWidth;
  }
}

}  // namespace frontend
