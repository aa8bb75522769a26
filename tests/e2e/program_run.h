#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "process.h"
#include "screen_text.h"
#include "x_display.h"

namespace e2e {

// How long any one thing the test waits for may take before the test gives
// up on it: a ceiling against a hung run, not a measure of speed.
inline constexpr std::chrono::seconds kPatience{20};

// Tries `done` every 20 ms until it holds; false if it still fails after
// kPatience.
template <class Done>
bool poll_until(Done done) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// One run of the real program: copied into a fresh folder of its own (where
// its report file then belongs), started from another current directory, and
// driven through its windows with xdotool like a user would.
class ProgramRun {
 public:
  // `environment` adds NAME=value settings to the test's own.
  explicit ProgramRun(XDisplay& display, const std::vector<std::string>& environment = {});
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  XDisplay& display() { return display_; }
  Window console() const { return console_; }
  const std::filesystem::path& folder() const { return folder_.path; }
  std::filesystem::path report_path() const { return folder_.path / "TORVEX318.TXT"; }
  std::string report_file() const;

  ScreenText screen();
  // Waits until `done` holds for the console window's screen; a test failure
  // when it does not within kPatience. The screen last seen.
  ScreenText wait_for_screen(const std::function<bool(const ScreenText&)>& done,
                             const std::string& what);
  // Waits until the screen's row reads `text`, filled out with blanks.
  ScreenText wait_for_row(int row, std::string_view text);
  // Waits for a window of the program on show with this title (WM_NAME).
  std::optional<Window> wait_for_window(const std::string& title);
  // Waits until the window has the keyboard; until it is off the screen.
  bool wait_for_focus(Window window);
  bool wait_until_gone(Window window);

  // The keyboard, into `window`, which gets the keyboard first.
  void type(Window window, std::string_view text);
  void key(Window window, const std::vector<std::string>& keys);
  // Text and Enter into the console window.
  void answer(std::string_view text);

  std::optional<int> wait_for_exit() { return process_->wait_for_exit(kPatience); }
  bool running() { return process_->running(); }
  pid_t pid() const { return process_->pid(); }

 private:
  // Removed when the run goes, after the program (declared before it).
  struct Folder {
    std::filesystem::path path;
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  };

  XDisplay& display_;
  Folder folder_;
  std::unique_ptr<Process> process_;
  Window console_ = 0;
};

// Types the case bw 20, h 50, x 20 under `name`; with `fixed_data` false it
// declines the fixed data and relies on those of an earlier case.
void enter_accepted_case(ProgramRun& run, std::string_view name, bool fixed_data = true);

// A screen row as the program shows it: the text, then blanks to column 80.
std::string padded(std::string_view text);

}  // namespace e2e
