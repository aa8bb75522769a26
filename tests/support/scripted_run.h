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
  enum class Kind { type, extended_key, pause, ctrl_break, close_window };
  Kind kind;
  std::string bytes;  // for type: the bytes as typed, "\r" is Enter
};

UserEvent type(std::string bytes);
// A typed line ended by Enter.
UserEvent line(std::string text);
UserEvent extended_key();
UserEvent pause_key();
UserEvent ctrl_break();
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

struct RunOutcome {
  console::DisplaySnapshot final_display;
  // The display as it stood before each event was delivered.
  std::vector<console::DisplaySnapshot> before_event;
  std::vector<ShownBox> boxes;
  int exit_code = -1;
  bool routine_stopped = false;  // false: the routine was still running at the timeout
};

struct Script {
  std::vector<UserEvent> events;
  std::vector<BoxReply> box_replies;  // Yes for every display beyond these
  bool pause_before_start = false;
  console::Session::Routine routine;  // the calculator unless set
  std::unique_ptr<console::FileSystem> file_system;  // the real one unless set
};

// Runs the routine headless. When the script runs out and the routine waits
// for a key, the window's close button is pressed, so no run can hang.
RunOutcome run_script(Script script);

// The text of one screen row (80 bytes), and the same with trailing blanks cut.
std::string row_text(const console::Screen& screen, int row);
std::string trimmed_row(const console::Screen& screen, int row);

}  // namespace test_support
