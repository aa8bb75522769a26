#pragma once

#include <cstdint>
#include <span>

namespace frontend {

// The installed console font's own Unicode table (PSF1 layout: for each glyph
// in turn, 16-bit little-endian code points, 0xFFFE before a sequence, 0xFFFF
// at the glyph's end), generated into the build tree.
extern const std::span<const std::uint8_t> kVgaFontUnicodeTable;

}  // namespace frontend
