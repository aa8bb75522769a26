#pragma once

#include "calculator/action_steps.h"
#include "calculator/case_variables.h"

namespace calculator {

// The case name, the fixed data (unless declined) and the trial depth x.
void enter_case_data(ActionSteps& steps, CaseVariables& v);

}  // namespace calculator
