/*
 * Computes a section's results in 80-bit arithmetic and rounds each to single as it is stored.
 * Later formulas read those rounded values, not the extended ones, so both the order of the steps
 * and the place of each rounding affect the last digits. The strain test then reads the stored
 * strain.
 */
#include "calculator/section_formulas.h"

#include <fpu_control.h>

#include <limits>

namespace calculator {

namespace {

using Extended = long double;
// Stops the build where long double lacks a 64-bit significand, since results could then differ in
// their last bits.
static_assert(std::numeric_limits<Extended>::digits == 64,
              "the formulas need the 80-bit extended format");

// 0.8, 0.85 and 0.35 enter as the double values nearest to them, widened
// exactly; 342 and 1.5 are singles.
constexpr Extended kBlockFactor = static_cast<Extended>(0.8);
constexpr Extended kStressFactor = static_cast<Extended>(0.85);
constexpr Extended kHalf = static_cast<Extended>(0.5);
constexpr Extended kEdgeStrain = static_cast<Extended>(0.35);
constexpr Extended kFibreModulus = static_cast<Extended>(342.0f);
constexpr Extended kFibreSafety = static_cast<Extended>(1.5f);
constexpr float kStrainLimit = 1.5f;

Extended e(float value) { return static_cast<Extended>(value); }
float store(Extended value) { return static_cast<float>(value); }

}  // namespace

float block_depth(float x) { return store(e(x) * kBlockFactor); }

float compression_force(float fcd, float bw, float y) {
  // The grouping fixes the order of the rounded products; regrouping can change the last bit. With
  // fcd 1.07, bw 20 and y 16 the force is about 291.04.
  return store(((e(fcd) * kStressFactor) * e(bw)) * e(y));
}

float lever_arm(float h, float y) { return store(e(h) - (e(y) * kHalf)); }

float resisting_moment(float Rc, float z) { return store(e(Rc) * e(z)); }

// For h = 50 and x = 20 this gives 30 * 0.35 / 20 = 0.525; x = 5 gives 3.15, above the limit. A
// larger x lowers the strain. With x zero and h positive the masked division yields infinity,
// which is rejected.
float fibre_strain(float h, float x) { return store(((e(h) - e(x)) * kEdgeStrain) / e(x)); }

float fibre_stress(float Epfc) { return store((e(Epfc) * kFibreModulus) / kFibreSafety); }

float fibre_area(float Rc, float ffcd) { return store(e(Rc) / e(ffcd)); }

void use_extended_precision() {
  fpu_control_t control;
  _FPU_GETCW(control);
  // Changes only the precision-control bits, leaving rounding mode and exception masks as read.
  control = static_cast<fpu_control_t>((control & ~_FPU_EXTENDED) | _FPU_EXTENDED);
  _FPU_SETCW(control);
}

// Each line may use results stored above it: y feeds Rc and z, these feed MRd, and Epfc feeds
// ffcd, which Afc divides into Rc.
void compute_case_results(ActionSteps& steps, CaseVariables& v) {
  steps.store(54, v.y, block_depth(v.x));
  steps.store(55, v.Rc, compression_force(v.fcd, v.bw, v.y));
  steps.store(56, v.z, lever_arm(v.h, v.y));
  steps.store(57, v.MRd, resisting_moment(v.Rc, v.z));
  steps.store(58, v.Epfc, fibre_strain(v.h, v.x));
  steps.store(59, v.ffcd, fibre_stress(v.Epfc));
  steps.store(60, v.Afc, fibre_area(v.Rc, v.ffcd));
}

bool exceeds_strain_limit(ActionSteps& steps, const CaseVariables& v) {
  // A strain of exactly 1.5 is accepted.
  return steps.decision(63, v.Epfc > kStrainLimit);
}

}  // namespace calculator
