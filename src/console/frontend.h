#pragma once

#include <string_view>

namespace console {

enum class BoxAnswer { yes, no, not_shown };

// What the platform side (a desktop window, or a scripted stand-in in tests)
// provides to the run. The screen itself is read from the Display; keys, the
// Pause and break keys and the close button are fed into the RunControl.
class Frontend {
 public:
  virtual ~Frontend() = default;

  // The error display: a Yes/No box above all other windows, Yes the default.
  // Called on the routine's thread, which it blocks until the box is answered.
  virtual BoxAnswer ask_yes_no(std::string_view caption, std::string_view text) = 0;

  // The out-of-memory box: one OK button. Blocks until answered, and takes no
  // memory on the calling thread.
  virtual void show_critical(std::string_view caption, std::string_view text) = 0;

  // Something to show or to act on has changed (the screen, the title, the
  // routine's state). May be called from any thread; must not block.
  virtual void wake() = 0;
};

}  // namespace console
