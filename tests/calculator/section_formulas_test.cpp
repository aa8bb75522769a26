#include "calculator/section_formulas.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace calculator {
namespace {

constexpr float kFcd = 1.07f;
constexpr float kInf = std::numeric_limits<float>::infinity();

float from_bits(std::uint32_t bits) { return std::bit_cast<float>(bits); }
std::uint32_t bits_of(float value) { return std::bit_cast<std::uint32_t>(value); }

struct Results {
  float y, Rc, z, MRd, Epfc, ffcd, Afc;
};

Results compute(float bw, float h, float fcd, float x) {
  use_extended_precision();
  Results r{};
  r.y = block_depth(x);
  r.Rc = compression_force(fcd, bw, r.y);
  r.z = lever_arm(h, r.y);
  r.MRd = resisting_moment(r.Rc, r.z);
  r.Epfc = fibre_strain(h, x);
  r.ffcd = fibre_stress(r.Epfc);
  r.Afc = fibre_area(r.Rc, r.ffcd);
  return r;
}

// Expected results by bit pattern; an empty entry is not checked.
using Bits = std::optional<std::uint32_t>;
struct FormulaCase {
  const char* name;
  float bw, h, fcd, x;
  Bits y, Rc, z, MRd, Epfc, ffcd, Afc;
};

void PrintTo(const FormulaCase& c, std::ostream* os) { *os << c.name; }

class SectionFormulas : public testing::TestWithParam<FormulaCase> {};

TEST_P(SectionFormulas, StoreTheseBits) {
  const FormulaCase& c = GetParam();
  const Results r = compute(c.bw, c.h, c.fcd, c.x);
  const auto expect = [](const char* what, Bits expected, float actual) {
    if (!expected) return;
    EXPECT_EQ(*expected, bits_of(actual))
        << what << " = " << actual << std::hex << " bits " << bits_of(actual);
  };
  expect("y", c.y, r.y);
  expect("Rc", c.Rc, r.Rc);
  expect("z", c.z, r.z);
  expect("MRd", c.MRd, r.MRd);
  expect("Epfc", c.Epfc, r.Epfc);
  expect("ffcd", c.ffcd, r.ffcd);
  expect("Afc", c.Afc, r.Afc);
}

constexpr std::uint32_t kPlusInf = 0x7F800000;
constexpr std::uint32_t kMinusInf = 0xFF800000;
constexpr std::uint32_t kMinusZero = 0x80000000;

INSTANTIATE_TEST_SUITE_P(
    Cases, SectionFormulas,
    testing::Values(
        FormulaCase{"bw20_h50_x10", 20, 50, kFcd, 10, 0x41000000, 0x4311851F, 0x42380000,
                    0x45D12F5D, 0x3FB33333, 0x439F9999, 0x3EE96A62},
        // Single-precision arithmetic would store other Epfc, ffcd and Afc here.
        FormulaCase{"bw25_h60_x12_3", 25, 60, kFcd, 12.3f, 0x411D70A4, 0x435FBCAD, 0x425C51EC,
                    0x46408DBE, 0x3FADBC91, 0x439ABBF1, 0x3F3914B7},
        // Strain exactly at the limit; single arithmetic gets Rc and MRd one unit low.
        FormulaCase{"h37_x7", 20, 37, kFcd, 7, {}, 0x42CBBA5F, {}, 0x4559BBFC, 0x3FC00000,
                    0x43AB0000, 0x3E987F87},
        FormulaCase{"h37_x6_99999", 20, 37, kFcd, 6.99999f, {}, {}, {}, {}, 0x3FC00016, {}, {}},
        FormulaCase{"x0_h50", 20, 50, kFcd, 0, 0, 0, 0x42480000, 0, kPlusInf, kPlusInf, 0},
        FormulaCase{"x0_h_minus50", 20, -50, kFcd, 0, 0, 0, 0xC2480000, kMinusZero, kMinusInf,
                    kMinusInf, kMinusZero},
        FormulaCase{"x_equals_h", 20, 50, kFcd, 50, {}, 0x4435E667, {}, 0x46AA8801, 0, 0, kPlusInf},
        FormulaCase{"x_equals_h_negative", 20, -50, kFcd, -50, {}, 0xC435E667, {}, {}, kMinusZero,
                    kMinusZero, kPlusInf},
        FormulaCase{"fixed_data_never_entered", 0, 0, 0, 10, 0x41000000, 0, 0xC0800000,
                    kMinusZero, 0xBEB33333, 0xC29F9999, kMinusZero},
        FormulaCase{"x_above_h", 20, 50, kFcd, 60, {}, {}, {}, {}, 0xBD6EEEEF, 0xC154CCCD,
                    0xC2834BD7},
        FormulaCase{"overflow_at_store", 3e38f, 3e38f, kFcd, 1e38f, {}, kPlusInf, {}, kPlusInf,
                    0x3F333334, {}, kPlusInf},
        FormulaCase{"subnormal_x", 20, 50, kFcd, from_bits(0x00000007), 0x00000006, 0x0000006D,
                    {}, 0x0000154A, kPlusInf, {}, {}},
        FormulaCase{"negative_zero_x", 20, 50, kFcd, -0.0f, kMinusZero, kMinusZero, {},
                    kMinusZero, kMinusInf, kMinusInf, 0}),
    [](const testing::TestParamInfo<FormulaCase>& case_info) { return std::string(case_info.param.name); });

TEST(SectionFormulas, InvalidOperationsGiveNotANumber) {
  const Results zero_section = compute(20, 0, kFcd, 0);  // 0/0 strain
  EXPECT_TRUE(std::isnan(zero_section.Epfc));
  EXPECT_TRUE(std::isnan(zero_section.ffcd));
  EXPECT_TRUE(std::isnan(zero_section.Afc));
  EXPECT_EQ(0.0f, zero_section.MRd);

  const Results no_width = compute(0, 50, kFcd, 50);  // 0 force over 0 stress
  EXPECT_EQ(0.0f, no_width.Rc);
  EXPECT_TRUE(std::isnan(no_width.Afc));
}

TEST(SectionFormulas, ExactValuesOfTheStoredResults) {
  // Decimal expansions of the stored singles, as an engineer would check them.
  const Results r = compute(20, 50, kFcd, 50);
  EXPECT_EQ(727.60003662109375f, r.Rc);
  EXPECT_EQ(21828.001953125f, r.MRd);
  const Results above = compute(20, 50, kFcd, 60);
  EXPECT_EQ(-13.30000019073486328125f, above.ffcd);
  EXPECT_EQ(-65.64812469482421875f, above.Afc);
  EXPECT_EQ(kInf, compute(3e38f, 3e38f, kFcd, 1e38f).Rc);
}

}  // namespace
}  // namespace calculator
