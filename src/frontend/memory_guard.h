#pragma once

namespace frontend {

// When memory is really gone, Xlib is refused too and takes it badly: it drops
// its connection and exits with code 1, fails an assertion, or waits for ever
// for a reply that it could not store. No box can be made then, and from this
// call on each of the three ends the process with exit code 0. The wait is
// ended by a deadline, which runs from a refusal of the program's own code.
void guard_against_exhausted_memory();

// A box is on show, so Xlib works and the user may take their time.
void lift_memory_deadline();

}  // namespace frontend
