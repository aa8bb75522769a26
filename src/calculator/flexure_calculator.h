#pragma once

#include "console/console.h"

namespace calculator {

// The program's routine: the heading box, then any number of cases until the
// engineer declines a further one. Never returns: the run ends in end_run, or
// where the platform ends it.
[[noreturn]] void run_flexure_calculator(console::Console& console);

}  // namespace calculator
