#include "console/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace console {
namespace {

float from_bits(std::uint32_t bits) { return std::bit_cast<float>(bits); }

std::string describe(std::uint32_t bits) {
  char text[64];
  std::snprintf(text, sizeof text, "bits %08X (%.9g)", static_cast<unsigned>(bits),
                static_cast<double>(from_bits(bits)));
  return text;
}

struct TextCase {
  std::uint32_t bits;
  const char* text;
};

void expect_texts(const std::vector<TextCase>& cases) {
  for (const TextCase& c : cases) {
    EXPECT_EQ(single_to_text(from_bits(c.bits)), c.text) << describe(c.bits);
  }
}

TEST(NumberText, FixedPointDropsTheLeadingZero) {
  expect_texts({
      {0x41480000, " 12.5"},
      {0x3F000000, " .5"},
      {0xBE800000, "-.25"},
      {0x4996B438, " 1234567"},  // 1234567
      {0x49927C00, " 1200000"},  // 1200000: trailing zeros kept before the point
      {0x42C80000, " 100"},
      {0x41280000, " 10.5"},
      {0x3EE96A62, " .4558898"},  // 0.455889761...
      {0x46408DBE, " 12323.44"},  // 12323.435546875
      {0x4311851F, " 145.52"},    // 145.5200042...
      {0x435FBCAD, " 223.737"},
      {0x439ABBF1, " 309.4683"},
      {0x3F3914B7, " .7229723"},
      {0xC29F9999, "-79.8"},  // -79.799995...
      {0x3FB33333, " 1.4"},   // 1.39999997...
  });
}

TEST(NumberText, ScientificFormForLargeAndSmallMagnitudes) {
  expect_texts({
      {0x4B189680, " 1E+07"},
      {0x4B3C614E, " 1.234568E+07"},  // 12345678
      {0x4B3A84C1, " 1.222368E+07"},  // 12223681
      {0x30CE288F, " 1.5E-09"},
      {0xB74F2040, "-1.234567E-05"},
      {0xBD6EEEEF, "-5.833333E-02"},  // -0.0583333335...
      {0x3D1F49F5, " 3.888889E-02"},  // 0.0388888902...
      {0x7E876ABD, " 9E+37"},
  });
}

// Fixed point runs up to 7 integer digits and down to 8 places after the
// point counted to the last significant digit.
TEST(NumberText, SwitchesLayoutAtTheThresholds) {
  expect_texts({
      {0x4B18967F, " 9999999"},       // 9999999
      {0x4B189680, " 1E+07"},         // 10000000
      {0x33D6BF95, " .0000001"},      // 1.00000001e-7
      {0x3400D959, " 1.2E-07"},       // 1.19999996e-7
      {0x322BCC77, " 1E-08"},         // 9.99999994e-9
      {0x3DFCD6DE, " .1234567"},      // 0.123456702
      {0x3C4A457E, " 1.234567E-02"},  // 0.0123456698
      {0x3DCCCCCC, " 9.999999E-02"},  // 0.0999999940
  });
}

// The exponent is that of the rounded digits, so a value just below a power of
// ten that rounds up to it is written as that power.
TEST(NumberText, RoundingUpToAPowerOfTenTakesTheHigherExponent) {
  expect_texts({
      {0x3C23D70A, " .01"},     // 0.00999999977648...
      {0x3727C5AC, " .00001"},  // 0.00000999999974737...
      {0x3089705F, " 1E-09"},   // 9.99999971718e-10
      {0x7E967699, " 1E+38"},   // 99999996802856924650656260769173209088
      {0xBC23D70A, "-.01"},
  });
}

TEST(NumberText, ZeroOfEitherSignIsBlankZero) {
  expect_texts({{0x00000000, " 0"}, {0x80000000, " 0"}});
}

TEST(NumberText, ExtremeFiniteValues) {
  expect_texts({
      {0x7F7FFFFF, " 3.402823E+38"},  // largest finite
      {0xFF7FFFFF, "-3.402823E+38"},
      {0x00800000, " 1.175494E-38"},  // smallest normal
      {0x007FFFFF, " 1.175494E-38"},  // largest subnormal
      {0x00000001, " 1.401298E-45"},  // smallest subnormal
      {0x80000001, "-1.401298E-45"},
      {0x00000007, " 9.809089E-45"},
  });
}

TEST(NumberText, InfinityAndNotANumber) {
  expect_texts({
      {0x7F800000, " Inf"},
      {0xFF800000, "-Inf"},
      {0x7FC00000, " NaN"},
      {0xFFC00000, " NaN"},
      {0x7F800001, " NaN"},
  });
}

// Over a spread of bit patterns of both signs: the text is at most 13 bytes,
// starts with the sign byte, and reads back within half a unit in the seventh
// significant digit of the exact value.
TEST(NumberText, EveryFiniteTextIsShortAndNearest) {
  for (std::uint64_t b = 1; b < 0x7F800000u; b += 0x0000F0F1u) {
    for (std::uint32_t sign : {0u, 0x80000000u}) {
      const std::uint32_t bits = static_cast<std::uint32_t>(b) | sign;
      const double value = static_cast<double>(from_bits(bits));
      const std::string text = single_to_text(from_bits(bits));
      ASSERT_LE(text.size(), 13u) << describe(bits) << " -> \"" << text << '"';
      ASSERT_EQ(text[0], sign != 0 ? '-' : ' ') << describe(bits) << " -> \"" << text << '"';
      const double read_back = std::strtod(text.c_str(), nullptr);
      const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(read_back))) - 6);
      ASSERT_LE(std::fabs(read_back - value), unit * (0.5 + 1e-9))
          << describe(bits) << " -> \"" << text << '"';
    }
  }
}

}  // namespace
}  // namespace console
