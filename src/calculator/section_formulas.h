#pragma once

#include "calculator/action_steps.h"
#include "calculator/case_variables.h"

namespace calculator {

// The section's formulas, each evaluated from stored single values in the
// x87 extended format (64-bit significand, every operation rounded there) and
// rounded to single once, when its result is stored.
float block_depth(float x);                             // y
float compression_force(float fcd, float bw, float y);  // Rc
float lever_arm(float h, float y);                      // z
float resisting_moment(float Rc, float z);              // MRd
float fibre_strain(float h, float x);                   // Epfc, %
float fibre_stress(float Epfc);                         // ffcd
float fibre_area(float Rc, float ffcd);                 // Afc

// Makes this thread round every extended operation to 64 bits; the thread's
// defaults (round to nearest, all exceptions masked) stay as they are.
void use_extended_precision();

// The seven results of the case, in order, one action each.
void compute_case_results(ActionSteps& steps, CaseVariables& v);
// True when the stored strain is above the limit: the case is rejected.
bool exceeds_strain_limit(ActionSteps& steps, const CaseVariables& v);

}  // namespace calculator
