/*
 * Runs the program from a temporary folder and operates it through its windows. Input goes out
 * through xdotool to whichever window was focused just before; output comes back as captured
 * pictures turned into text, or as the report file's bytes. Since the program reacts in its own
 * time, the waiting functions poll until a condition holds or patience runs out.
 */
#include "program_run.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>

namespace e2e {

std::string padded(std::string_view text) {
  std::string row(text);
  // Also cuts a longer text to 80 bytes.
  row.resize(80, ' ');
  return row;
}

ProgramRun::ProgramRun(XDisplay& display, const std::vector<std::string>& environment)
    : display_(display) {
  std::string pattern = (std::filesystem::temp_directory_path() / "torvex318-e2e-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  // Set as soon as the folder exists: if a later step throws, the finished member's destructor
  // still removes it.
  folder_.path = pattern;
  std::filesystem::copy_file(TORVEX318_EXECUTABLE, folder_.path / "torvex318");
  // env replaces itself with the program, so the process id stays the one whose windows are
  // searched. Settings from `environment` follow LC_ALL and can therefore override it.
  std::vector<std::string> command = {"env", "LC_ALL=C.UTF-8"};
  command.insert(command.end(), environment.begin(), environment.end());
  command.push_back((folder_.path / "torvex318").string());
  process_ = std::make_unique<Process>(command, Process::Options{.working_directory = "/"});
  const auto console = wait_for_window(" TORVEX318");
  if (!console) throw std::runtime_error("the program's window did not appear");
  console_ = *console;
}

// Binary mode keeps CR LF as written; a missing file reads as an empty string.
std::string ProgramRun::report_file() const {
  std::ifstream file(report_path(), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

ScreenText ProgramRun::screen() { return ScreenText(display_.capture(console_)); }

ScreenText ProgramRun::wait_for_screen(const std::function<bool(const ScreenText&)>& done,
                                       const std::string& what) {
  std::optional<ScreenText> last;
  if (!poll_until([&] {
        last.emplace(screen());
        return done(*last);
      })) {
    ADD_FAILURE() << "the screen never showed " << what << "; it shows:" << last->dump();
  }
  // Holds a screen even after a failure, because poll_until calls the condition at least once.
  return *last;
}

ScreenText ProgramRun::wait_for_row(int row, std::string_view text) {
  return wait_for_screen([&](const ScreenText& s) { return s.row(row) == padded(text); },
                         "row " + std::to_string(row) + " \"" + std::string(text) + "\"");
}

std::optional<Window> ProgramRun::wait_for_window(const std::string& title) {
  std::optional<Window> found;
  poll_until([&] {
    for (const Window window : display_.windows_of(process_->pid())) {
      // With several windows of the same title, the last one listed is taken.
      if (display_.wm_name(window) == title) found = window;
    }
    return found.has_value();
  });
  return found;
}

bool ProgramRun::wait_for_focus(Window window) {
  return poll_until([&] { return display_.focused() == window; });
}

bool ProgramRun::wait_until_gone(Window window) {
  return poll_until([&] { return !display_.shown(window); });
}

void ProgramRun::type(Window window, std::string_view text) {
  // xdotool is given no window and types into the focused one. The "--" keeps a text that starts
  // with a dash from being read as an option.
  display_.focus(window);
  ASSERT_EQ(run_command({"xdotool", "type", "--delay", "10", "--", std::string(text)}), 0)
      << "xdotool type " << text;
}

void ProgramRun::key(Window window, const std::vector<std::string>& keys) {
  display_.focus(window);
  std::vector<std::string> command = {"xdotool", "key", "--delay", "10", "--"};
  command.insert(command.end(), keys.begin(), keys.end());
  ASSERT_EQ(run_command(command), 0) << "xdotool key " << keys.front();
}

void ProgramRun::answer(std::string_view text) {
  // An empty answer is Enter alone, which also confirms text already typed by key().
  if (!text.empty()) type(console_, text);
  key(console_, {"Return"});
}

void enter_accepted_case(ProgramRun& run, std::string_view name, bool fixed_data) {
  // The answers follow the order of the prompts: name, fixed data, bw and h if wanted, then x.
  run.answer(name);
  if (fixed_data) {
    run.answer("s");
    run.answer("20");
    run.answer("50");
  } else {
    run.answer("n");
  }
  run.answer("20");
}

}  // namespace e2e
