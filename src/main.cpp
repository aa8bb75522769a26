/*
 * Runs the flexure calculator as the desktop window program's routine.
 */
#include "calculator/flexure_calculator.h"
#include "frontend/window_program.h"

int main() {
  return frontend::run_window_program(
      [](console::Console& console) { calculator::run_flexure_calculator(console); });
}
