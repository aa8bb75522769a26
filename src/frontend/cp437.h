#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace frontend {

// The Unicode characters that code page 437 bytes 0x80 to 0xFF stand for, in
// byte order. Bytes 0x20 to 0x7E are ASCII.
extern const std::array<char32_t, 128> kCp437UpperHalf;

// The code page 437 byte that shows a typed character: ASCII 0x20 to 0x7E as
// itself, the upper half from the table, a Portuguese letter that the code
// page lacks as its unaccented letter. Other characters have none.
std::optional<std::uint8_t> cp437_byte(char32_t character);

}  // namespace frontend
