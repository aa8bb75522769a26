#pragma once

#include <memory>

#include "frontend/box_window.h"

namespace frontend {

// The end of a run whose window thread was refused memory: the "Out of memory"
// box where it can still be made, in place of `open_box`, then the end of the
// process with exit code 0. Nothing is taken down first, since that needs
// memory too and the routine may be waiting for an answer; the report file has
// no buffer, so it already holds all that was written.
[[noreturn]] void end_out_of_memory(std::unique_ptr<BoxWindow> open_box = nullptr);

}  // namespace frontend
