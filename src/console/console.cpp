/*
 * Carries out the routine's console operations on the shared display, the run control and the
 * report file. Screen changes go through Display::update, which locks the screen and wakes the
 * frontend. Input takes keys one at a time from the run control, lets apply_key decide what each
 * does to the line, and echoes the edit. File failures become pending run-time errors, after which
 * printing, input and file calls return without acting.
 */
#include "console/console.h"

#include <chrono>

namespace console {

namespace {

constexpr std::chrono::milliseconds kBellPause{250};

}  // namespace

void Console::set_text_colors(int foreground, int background) {
  display_.update([&](Screen& screen) { screen.set_text_colors(foreground, background); });
}

void Console::set_window_title(std::string_view title) { display_.set_title(std::string(title)); }

void Console::clear_screen() {
  display_.update([](Screen& screen) { screen.clear_screen(); });
}

void Console::print_text(std::string_view text, bool line_end) {
  if (run_.error_pending()) return;
  display_.update([&](Screen& screen) { screen.print_text(text, line_end); });
}

void Console::wrap_before_item(std::string_view item) {
  if (run_.error_pending()) return;
  display_.update([&](Screen& screen) { screen.wrap_before_item(item.size()); });
}

void Console::input_variables(std::string& target) {
  // With an error pending the target keeps its old value; otherwise it is replaced even when the
  // run ended during the reading.
  if (run_.error_pending()) return;
  target = field_text(read_line(FieldKind::text));
}

void Console::input_variables(float& target) {
  if (run_.error_pending()) return;
  target = field_single(read_line(FieldKind::single));
}

std::string Console::read_line(FieldKind kind) {
  std::string line;
  display_.set_input_cursor(true);
  // The loop ends on Enter or when next_key returns no key because the run is ending; the caller
  // cannot tell these apart from the returned line.
  while (const auto key = run_.next_key()) {
    KeyOutcome outcome = apply_key(kind, line, *key);
    if (outcome.kind == KeyOutcome::Kind::enter) {
      display_.update([](Screen& screen) { screen.print_text("", true); });
      break;
    }
    // A bell outcome pauses the run, then falls to the continue below, leaving line and screen
    // unchanged.
    if (outcome.kind == KeyOutcome::Kind::bell) run_.pause_for(kBellPause);
    if (outcome.kind != KeyOutcome::Kind::edited) continue;
    // An edit either adds bytes behind the line or takes its last one back.
    display_.update([&](Screen& screen) {
      // Compares with the line before the edit: from "12" to "123" prints only "3", while from
      // "12" to "1" erases one character.
      if (outcome.line.size() < line.size())
        screen.erase_back();
      else
        screen.print_text(std::string_view(outcome.line).substr(line.size()), false);
    });
    // Must follow the screen update, which still needs the old length.
    line = std::move(outcome.line);
  }
  display_.set_input_cursor(false);
  return line;
}

void Console::open_file(const char* name) {
  if (run_.error_pending()) return;
  // The error is kept in the run control, so callers learn of it through error_pending and not
  // from a return value.
  if (const ErrorCode error = file_.open_append(name); error != ErrorCode::none)
    run_.raise_runtime_error(error);
}

void Console::print_text_to_file(std::string_view text, bool trailing_blank, bool line_end) {
  if (run_.error_pending()) return;
  if (const ErrorCode error = file_.write(text, trailing_blank, line_end); error != ErrorCode::none)
    run_.raise_runtime_error(error);
}

void Console::close_files() {
  if (run_.error_pending()) return;
  file_.close();
}

}  // namespace console
