#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace frontend {

// The 8x16 VGA text font, one glyph for each code page 437 byte. A glyph is 16
// rows from the top, one byte a row, the most significant bit the leftmost
// pixel. The bytes are embedded at build time from the installed console font.
inline constexpr std::size_t kVgaGlyphCount = 256;
inline constexpr std::size_t kVgaGlyphRows = 16;
inline constexpr int kGlyphWidth = 8;
inline constexpr int kGlyphHeight = 16;

extern const std::array<std::uint8_t, kVgaGlyphCount * kVgaGlyphRows> kVgaGlyphBits;

inline std::span<const std::uint8_t, kVgaGlyphRows> vga_glyph(std::uint8_t byte) {
  return std::span<const std::uint8_t, kVgaGlyphRows>(kVgaGlyphBits.data() + byte * kVgaGlyphRows,
                                                      kVgaGlyphRows);
}

}  // namespace frontend
