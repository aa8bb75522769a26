/*
 * Plays a list of user events against a console session without a window and collects what the
 * user would have seen. The scripted frontend answers error boxes from a prepared list and records
 * them, while run_script waits for the routine to go idle before each event, takes a snapshot and
 * delivers the event. Once the run has stopped, the exit code, last display and boxes are
 * gathered.
 */
#include "support/scripted_run.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "calculator/flexure_calculator.h"

namespace test_support {

namespace {

using console::RoutinePhase;

constexpr std::chrono::seconds kPatience{20};

class ScriptedFrontend final : public console::Frontend {
 public:
  explicit ScriptedFrontend(std::vector<BoxReply> replies) : replies_(std::move(replies)) {}

  // The run control comes from the session, which itself needs the frontend, so it is set
  // afterwards. It must be set before close_window, which dereferences it.
  void attach(console::RunControl& run) { run_ = &run; }

  console::BoxAnswer ask_yes_no(std::string_view caption, std::string_view text) override {
    boxes.push_back({std::string(caption), std::string(text), false});
    // Past the end of the list a default reply is used, which answers yes and leaves the window
    // open.
    const BoxReply reply = next_ < replies_.size() ? replies_[next_++] : BoxReply{};
    if (reply.close_window_first) close_window();
    return reply.answer;
  }

  void show_critical(std::string_view caption, std::string_view text) override {
    boxes.push_back({std::string(caption), std::string(text), true});
  }

  void wake() override {}

  void close_window() {
    closed = true;
    run_->request_end();
  }

  std::vector<ShownBox> boxes;
  bool closed = false;

 private:
  std::vector<BoxReply> replies_;
  std::size_t next_ = 0;
  console::RunControl* run_ = nullptr;
};

void deliver(ScriptedFrontend& frontend, console::RunControl& run, const UserEvent& event) {
  switch (event.kind) {
    case UserEvent::Kind::type:
      for (char c : event.bytes) run.press_key({static_cast<std::uint8_t>(c), false});
      break;
    case UserEvent::Kind::pause:
      run.press_pause();
      break;
    case UserEvent::Kind::close_window:
      frontend.close_window();
      break;
  }
}

}  // namespace

UserEvent type(std::string bytes) { return {UserEvent::Kind::type, std::move(bytes)}; }
UserEvent line(std::string text) { return type(std::move(text) + "\r"); }
UserEvent pause_key() { return {UserEvent::Kind::pause, {}}; }
UserEvent close_window() { return {UserEvent::Kind::close_window, {}}; }

RunOutcome run_script(Script script) {
  // Declared before the session so that it outlives it.
  ScriptedFrontend frontend(std::move(script.box_replies));
  console::Session session(frontend, script.file_system ? std::move(script.file_system)
                                                        : console::make_posix_file_system());
  console::RunControl& run = session.run_control();
  frontend.attach(run);
  if (!script.routine)
    script.routine = [](console::Console& c) { calculator::run_flexure_calculator(c); };

  if (script.pause_before_start) run.press_pause();
  session.start(std::move(script.routine));

  RunOutcome outcome;
  // False means any phase but stopped.
  const auto stops = [&] { return run.wait_until_idle(kPatience) == RoutinePhase::stopped; };
  for (const UserEvent& event : script.events) {
    // A routine that stops early leaves the remaining events undelivered, so before_event can be
    // shorter than the script; entry i still belongs to event i.
    if (stops()) break;
    outcome.before_event.push_back(session.display().snapshot());
    deliver(frontend, run, event);
  }
  if (stops()) {
    outcome.end = frontend.closed ? RunEnd::closed : RunEnd::by_itself;
  } else {
    // Recorded before the end is requested, so the stop forced here is not reported as the
    // routine's own.
    outcome.end = RunEnd::left_waiting;
    run.request_end();
    if (!stops()) {
      std::fputs("the routine goes on although its window was closed\n", stderr);
      std::abort();
    }
  }
  outcome.exit_code = session.finish();
  outcome.final_display = session.display().snapshot();
  outcome.boxes = frontend.boxes;
  return outcome;
}

std::string row_text(const console::Screen& screen, int row) {
  std::string text;
  for (int column = 1; column <= console::Screen::kColumns; ++column)
    text += static_cast<char>(screen.cell(row, column).glyph);
  return text;
}

std::string trimmed_row(const console::Screen& screen, int row) {
  std::string text = row_text(screen, row);
  // For "AB" and 78 blanks the search gives 1 and the erase starts at 2. For a blank row it gives
  // npos, which wraps to 0 when 1 is added, so the whole text goes.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace test_support
