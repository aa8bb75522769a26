#pragma once

#include <array>
#include <cstdint>

namespace frontend {

// A pixel as the frontend paints it: 0x00RRGGBB.
using Pixel = std::uint32_t;

// The standard 16-colour text palette, by colour number.
inline constexpr std::array<Pixel, 16> kTextPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

}  // namespace frontend
