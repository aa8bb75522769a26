/*
 * Runs the whole dialogue: it sets up the screen once, then repeats cases until the answer is not
 * "s", and ends the run. Each case passes through entry, formulas and the strain test, which leads
 * either to a rejection message or to the results and the offer to save them. One set of variables
 * and one ActionSteps serve all the cases.
 */
#include "calculator/flexure_calculator.h"

#include "calculator/action_steps.h"
#include "calculator/case_data_entry.h"
#include "calculator/case_report.h"
#include "calculator/case_variables.h"
#include "calculator/heading_texts.h"
#include "calculator/screen_report.h"
#include "calculator/section_formulas.h"
#include "console/texts.h"

namespace calculator {

namespace {

constexpr int kBrightWhite = 15;
constexpr int kBlue = 1;

void start_run(ActionSteps& steps) {
  console::Console& console = steps.console();
  console.set_text_colors(kBrightWhite, kBlue);
  steps.check(2);
  console.set_window_title(" TORVEX318");
  steps.check(5);
  console.clear_screen();
  steps.check(12);
  print_heading_box(steps);
}

void run_case(ActionSteps& steps, CaseVariables& v) {
  enter_case_data(steps, v);
  compute_case_results(steps, v);
  // Reads the strain stored by the line above, so the formulas must run first. A rejected case is
  // never offered for saving.
  if (exceeds_strain_limit(steps, v)) {
    print_rejection(steps);
  } else {
    print_results(steps, v);
    save_case_report(steps, v);
  }
}

// Only the one-byte answer "s" goes on to a further case.
bool wants_more_cases(ActionSteps& steps, CaseVariables& v) {
  steps.jump_target(134);
  steps.question(136, " Voltar para calcular mais casos (s/n)", v.again_answer);
  return steps.decision(137, console::texts_equal(v.again_answer, "s"));
}

}  // namespace

void run_flexure_calculator(console::Console& console) {
  // Has to run before the first formula, on the thread that evaluates them.
  use_extended_precision();
  // Declared outside the loop so that a case which declines the fixed data finds the earlier
  // values.
  CaseVariables v;
  ActionSteps steps(console);

  start_run(steps);
  do run_case(steps, v);
  while (wants_more_cases(steps, v));
  console.run().end_run();  // action 139
}

}  // namespace calculator
