#pragma once

#include <string>
#include <vector>

#include "program_run.h"

namespace e2e {

// Waits for the box with this caption and checks that it stays above the
// other windows, has the keyboard and begins with these lines of text.
Window expect_box(ProgramRun& run, const std::string& caption,
                  const std::vector<std::string>& lines);

// Puts a folder in the report file's place, so that its open fails with
// "Permission denied" (file modes do not stop root), and saves a case: the box
// of that failure.
Window provoke_open_error(ProgramRun& run);
// Goes on from there, without the heading, to the box of the first write,
// after which each Yes brings the next write's box.
Window provoke_write_error(ProgramRun& run);

}  // namespace e2e
