#pragma once

#include "calculator/action_steps.h"
#include "calculator/case_variables.h"

namespace calculator {

// The rejected case: an empty line, the message, two empty lines.
void print_rejection(ActionSteps& steps);
// The accepted case: "  Resultados:", the seven results, an empty line.
void print_results(ActionSteps& steps, const CaseVariables& v);

}  // namespace calculator
