#pragma once

#include <memory>
#include <string>
#include <vector>

#include "console/display.h"
#include "console/file_system.h"
#include "console/frontend.h"
#include "console/session.h"

namespace test_support {

// One thing the user does. Events are delivered one at a time, each once the
// routine waits for a key (or is paused, or has stopped), so a script plays
// the same way every time.
struct UserEvent {
  enum class Kind { type, pause, close_window };
  Kind kind;
  std::string bytes;  // for type: the bytes as typed, "\r" is Enter
};

UserEvent type(std::string bytes);
// A typed line ended by Enter.
UserEvent line(std::string text);
UserEvent pause_key();
UserEvent close_window();

// How the user answers the next error display.
struct BoxReply {
  console::BoxAnswer answer = console::BoxAnswer::yes;
  bool close_window_first = false;  // the close button pressed while the box is open
};

struct ShownBox {
  std::string caption;
  std::string text;
  bool critical = false;
  bool operator==(const ShownBox&) const = default;
};

enum class RunEnd {
  by_itself,     // the routine ended the run
  closed,        // the script closed the window
  left_waiting,  // the script ran out while the routine waited for a key
};

struct RunOutcome {
  console::DisplaySnapshot final_display;
  // The display as it stood before each event was delivered.
  std::vector<console::DisplaySnapshot> before_event;
  std::vector<ShownBox> boxes;
  int exit_code = -1;
  RunEnd end = RunEnd::by_itself;
};

struct Script {
  std::vector<UserEvent> events;
  std::vector<BoxReply> box_replies;  // Yes for every display beyond these
  bool pause_before_start = false;
  console::Session::Routine routine;                 // the calculator unless set
  std::unique_ptr<console::FileSystem> file_system;  // the real one unless set
};

// Runs the routine headless. When the script runs out and the routine waits
// for a key, the window's close button is pressed. A routine that does not
// stop then aborts the test, since its thread cannot be joined.
RunOutcome run_script(Script script);

// The text of one screen row (80 bytes), and the same with trailing blanks cut.
std::string row_text(const console::Screen& screen, int row);
std::string trimmed_row(const console::Screen& screen, int row);

}  // namespace test_support
