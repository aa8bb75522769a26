#pragma once

#include "calculator/action_steps.h"
#include "calculator/case_variables.h"

namespace calculator {

inline constexpr const char* kReportFileName = "TORVEX318.TXT";

// Offers to append the accepted case to the report file, with or without the
// heading, and does so.
void save_case_report(ActionSteps& steps, CaseVariables& v);

}  // namespace calculator
