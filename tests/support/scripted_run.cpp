#include "support/scripted_run.h"

#include <chrono>
#include <cstdint>

#include "calculator/flexure_calculator.h"

namespace test_support {

namespace {

using console::RoutinePhase;

constexpr std::chrono::seconds kPatience{20};

unsigned phases(std::initializer_list<RoutinePhase> list) {
  unsigned bits = 0;
  for (RoutinePhase phase : list) bits |= 1u << static_cast<unsigned>(phase);
  return bits;
}

class ScriptedFrontend final : public console::Frontend {
 public:
  explicit ScriptedFrontend(std::vector<BoxReply> replies) : replies_(std::move(replies)) {}

  void attach(console::RunControl& run) { run_ = &run; }

  console::BoxAnswer ask_yes_no(std::string_view caption, std::string_view text) override {
    boxes.push_back({std::string(caption), std::string(text), false});
    const BoxReply reply = next_ < replies_.size() ? replies_[next_++] : BoxReply{};
    if (reply.close_window_first) run_->close_window();
    return reply.answer;
  }

  void show_critical(std::string_view caption, std::string_view text) override {
    boxes.push_back({std::string(caption), std::string(text), true});
  }

  void wake() override {}

  std::vector<ShownBox> boxes;

 private:
  std::vector<BoxReply> replies_;
  std::size_t next_ = 0;
  console::RunControl* run_ = nullptr;
};

void deliver(console::RunControl& run, const UserEvent& event) {
  switch (event.kind) {
    case UserEvent::Kind::type:
      for (char c : event.bytes) run.press_key({static_cast<std::uint8_t>(c), false});
      break;
    case UserEvent::Kind::extended_key:
      run.press_key({0, true});
      break;
    case UserEvent::Kind::pause:
      run.press_pause();
      break;
    case UserEvent::Kind::ctrl_break:
      run.press_break();
      break;
    case UserEvent::Kind::close_window:
      run.close_window();
      break;
  }
}

}  // namespace

UserEvent type(std::string bytes) { return {UserEvent::Kind::type, std::move(bytes)}; }
UserEvent line(std::string text) { return type(std::move(text) + "\r"); }
UserEvent extended_key() { return {UserEvent::Kind::extended_key, {}}; }
UserEvent pause_key() { return {UserEvent::Kind::pause, {}}; }
UserEvent ctrl_break() { return {UserEvent::Kind::ctrl_break, {}}; }
UserEvent close_window() { return {UserEvent::Kind::close_window, {}}; }

RunOutcome run_script(Script script) {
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
  const unsigned settled =
      phases({RoutinePhase::waiting_for_key, RoutinePhase::paused, RoutinePhase::stopped});
  for (const UserEvent& event : script.events) {
    if (run.wait_for_phase(settled, kPatience) == RoutinePhase::stopped) break;
    outcome.before_event.push_back(session.display().snapshot());
    deliver(run, event);
  }
  if (run.wait_for_phase(settled, kPatience) != RoutinePhase::stopped) run.close_window();
  outcome.routine_stopped =
      run.wait_for_phase(phases({RoutinePhase::stopped}), kPatience) == RoutinePhase::stopped;
  if (outcome.routine_stopped) outcome.exit_code = session.finish();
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
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace test_support
