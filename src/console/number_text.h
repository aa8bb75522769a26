#pragma once

#include <string>

namespace console {

// The short text form of a single-precision value, the same on screen and in
// the report file: a blank or "-", at most 7 significant digits rounded from
// the exact binary value, fixed-point with the leading zero dropped (" .5")
// or, for large and small magnitudes, "d.ddddddE+dd". Zero of either sign is
// " 0". The caller adds the blank that follows a printed number.
std::string single_to_text(float value);

}  // namespace console
