/*
 * Asks for one case in a fixed order, storing each answer directly in the run's variables for the
 * formulas to read.
 */
#include "calculator/case_data_entry.h"

namespace calculator {

namespace {

// The single nearest 1.07: bits 3F88F5C3.
constexpr float kDesignStrength = 1.07f;

}  // namespace

void enter_case_data(ActionSteps& steps, CaseVariables& v) {
  steps.jump_target(28);
  steps.input(30, "  Caso: ", v.case_name);
  steps.question(31, "  Deseja incluir dados fixos (s/n) ", v.fixed_data_answer);
  // Declining leaves bw, h and fcd as the last case that entered them left them, or zero when none
  // has.
  if (!steps.decision(32, declines(v.fixed_data_answer))) {
    steps.text_line(33, "   Dados fixos");
    steps.input(34, "    bw(cm)= ", v.bw);
    steps.input(35, "    h(cm)= ", v.h);
    // fcd is not typed: entering the fixed data sets it to 1.07.
    steps.store(36, v.fcd, kDesignStrength);
  }
  steps.jump_target(37);
  steps.text_line(38, "   Dado variavel");
  steps.input(39, "    x(cm)= ", v.x);
}

}  // namespace calculator
