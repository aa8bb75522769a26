#include "calculator/section_formulas.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "support/scripted_run.h"

namespace calculator {
namespace {

constexpr float kFcd = 1.07f;
constexpr float kInf = std::numeric_limits<float>::infinity();

float from_bits(std::uint32_t bits) { return std::bit_cast<float>(bits); }
std::uint32_t bits_of(float value) { return std::bit_cast<std::uint32_t>(value); }

struct Results : CaseVariables {
  bool rejected = false;
};

// The formulas and the strain test, as the routine runs them.
Results compute(float bw, float h, float fcd, float x) {
  Results r;
  r.bw = bw;
  r.h = h;
  r.fcd = fcd;
  r.x = x;
  test_support::Script script;
  script.routine = [&r](console::Console& console) {
    use_extended_precision();
    ActionSteps steps(console);
    compute_case_results(steps, r);
    r.rejected = exceeds_strain_limit(steps, r);
  };
  test_support::run_script(std::move(script));
  return r;
}

enum Verdict { kAccepted, kRejected };

constexpr std::uint32_t kPlusInf = 0x7F800000;
constexpr std::uint32_t kMinusInf = 0xFF800000;
constexpr std::uint32_t kMinusZero = 0x80000000;
constexpr std::uint32_t kNaN = 0x7FC00000;  // stands for any sign and payload

// Expected results by bit pattern; an empty entry is not checked.
using Bits = std::optional<std::uint32_t>;
struct FormulaCase {
  const char* name;
  float bw, h, fcd, x;
  Verdict verdict;
  Bits y, Rc, z, MRd, Epfc, ffcd, Afc;
};

void PrintTo(const FormulaCase& c, std::ostream* os) { *os << c.name; }

class SectionFormulas : public testing::TestWithParam<FormulaCase> {};

TEST_P(SectionFormulas, StoreTheseBitsAndGiveThisVerdict) {
  const FormulaCase& c = GetParam();
  const Results r = compute(c.bw, c.h, c.fcd, c.x);
  const auto expect = [](const char* what, Bits expected, float actual) {
    if (!expected) return;
    EXPECT_EQ(*expected, std::isnan(actual) ? kNaN : bits_of(actual))
        << what << " = " << actual << std::hex << " bits " << bits_of(actual);
  };
  expect("y", c.y, r.y);
  expect("Rc", c.Rc, r.Rc);
  expect("z", c.z, r.z);
  expect("MRd", c.MRd, r.MRd);
  expect("Epfc", c.Epfc, r.Epfc);
  expect("ffcd", c.ffcd, r.ffcd);
  expect("Afc", c.Afc, r.Afc);
  EXPECT_EQ(c.verdict == kRejected, r.rejected) << "Epfc = " << r.Epfc;
}

// clang-format off
const FormulaCase kFormulaCases[] = {
    // name, bw, h, fcd, x, verdict,
    //  y, Rc, z, MRd, Epfc, ffcd, Afc
    {"bw20_h50_x10", 20, 50, kFcd, 10, kAccepted,
     0x41000000, 0x4311851F, 0x42380000, 0x45D12F5D, 0x3FB33333, 0x439F9999, 0x3EE96A62},
    // Single-precision arithmetic would store other Epfc, ffcd and Afc here.
    {"bw25_h60_x12_3", 25, 60, kFcd, 12.3f, kAccepted,
     0x411D70A4, 0x435FBCAD, 0x425C51EC, 0x46408DBE, 0x3FADBC91, 0x439ABBF1, 0x3F3914B7},

    // Strain exactly at the limit; single arithmetic gets Rc and MRd one unit low.
    {"h37_x7", 20, 37, kFcd, 7, kAccepted,
     {}, 0x42CBBA5F, {}, 0x4559BBFC, 0x3FC00000, 0x43AB0000, 0x3E987F87},
    {"one_unit_above_the_limit", 20, 37, kFcd, 6.9999995f, kRejected,
     {}, {}, {}, {}, 0x3FC00001, {}, {}},
    {"h37_x6_99999", 20, 37, kFcd, 6.99999f, kRejected,
     {}, {}, {}, {}, 0x3FC00016, {}, {}},

    // Inputs that tell the formats apart, their bits computed in exact
    // fractions. There is none for 0.8 as an extended constant, nor for double
    // arithmetic outside Rc and Epfc: those store the same singles throughout.
    {"constants_are_not_single", 20, 50, kFcd, 26, kAccepted,
     0x41A66666, 0x43BD2D0E, 0x421E6666, 0x466A1AF4, 0x3EA56A57, 0x429352B5, 0x40A45D0A},
    {"Epfc_arithmetic_not_double_and_0_35_not_extended", 20, 62.7f, kFcd, 16, kAccepted,
     0x414CCCCD, 0x4368D4FF, 0x42613333, 0x464CD1C5, 0x3F82C28F, 0x4368EA8F, 0x3F7FE84D},
    {"ffcd_arithmetic_not_single", 20, 50, kFcd, 12, kAccepted,
     0x4119999A, 0x432E9FBF, 0x4234CCCD, 0x45F6A80B, 0x3F8DDDDE, 0x437CB333, 0x3F30E788},
    {"Rc_arithmetic_not_double", 75.59f, 60, kFcd, 15.5555f, kAccepted,
     0x41471C43, 0x4455E2A5, 0x42571C78, 0x4733B922, 0x3F800028, 0x43640047, 0x4070269B},
    {"0_85_not_extended", 14.262f, 50, kFcd, 14.5492f, kAccepted,
     0x413A3AD2, 0x4316FA3E, 0x4230B8A6, 0x45D071E1, 0x3F5A521A, 0x4342711F, 0x3F46C67A},

    // Data that make no sense are computed as they come.
    {"x0_h50", 20, 50, kFcd, 0, kRejected,
     0, 0, 0x42480000, 0, kPlusInf, kPlusInf, 0},
    {"x0_h_minus50", 20, -50, kFcd, 0, kAccepted,
     0, 0, 0xC2480000, kMinusZero, kMinusInf, kMinusInf, kMinusZero},
    {"x0_h0", 20, 0, kFcd, 0, kAccepted,
     0, 0, 0, 0, kNaN, kNaN, kNaN},
    {"x_equals_h", 20, 50, kFcd, 50, kAccepted,
     {}, 0x4435E667, {}, 0x46AA8801, 0, 0, kPlusInf},
    {"x_equals_h_no_width", 0, 50, kFcd, 50, kAccepted,
     {}, 0, {}, 0, 0, 0, kNaN},
    {"x_equals_h_negative", 20, -50, kFcd, -50, kAccepted,
     {}, 0xC435E667, {}, {}, kMinusZero, kMinusZero, kPlusInf},
    {"fixed_data_never_entered", 0, 0, 0, 10, kAccepted,
     0x41000000, 0, 0xC0800000, kMinusZero, 0xBEB33333, 0xC29F9999, kMinusZero},
    {"fixed_data_never_entered_x0", 0, 0, 0, 0, kAccepted,
     0, 0, 0, 0, kNaN, kNaN, kNaN},
    {"x_above_h", 20, 50, kFcd, 60, kAccepted,
     {}, {}, {}, {}, 0xBD6EEEEF, 0xC154CCCD, 0xC2834BD7},
    {"overflow_at_store", 3e38f, 3e38f, kFcd, 1e38f, kAccepted,
     {}, kPlusInf, {}, kPlusInf, 0x3F333334, {}, kPlusInf},
    {"subnormal_x", 20, 50, kFcd, from_bits(0x00000007), kRejected,
     0x00000006, 0x0000006D, {}, 0x0000154A, kPlusInf, {}, {}},
    {"negative_zero_x", 20, 50, kFcd, -0.0f, kAccepted,
     kMinusZero, kMinusZero, {}, kMinusZero, kMinusInf, kMinusInf, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, SectionFormulas, testing::ValuesIn(kFormulaCases),
                         [](const auto& row) { return std::string(row.param.name); });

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
