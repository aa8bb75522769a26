#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "expected.h"
#include "frontend/message_box.h"
#include "program_run.h"

namespace e2e {
namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kLightGrey = 0xAAAAAA;

// A report file that may not be written: a folder stands in its place, so
// the open fails with "Permission denied" (the tests run as root, whom file
// modes do not stop).
class ErrorDisplay : public ::testing::Test {
 protected:
  ErrorDisplay()
      : run(display, [](const std::filesystem::path& folder) {
          std::filesystem::create_directory(folder / "TORVEX318.TXT");
        }) {}

  // Saves the worked case, which opens the report file.
  void save_a_case() {
    enter_worked_case(run, "V1");
    run.answer("s");
  }

  // Waits for the box with this caption and checks that it stays above the
  // other windows, has the keyboard and shows its three lines of text.
  Window expect_box(const std::string& caption, const std::vector<std::string>& lines) {
    const auto box = run.wait_for_window(caption);
    if (!box) {
      ADD_FAILURE() << "no box \"" << caption << "\"";
      return 0;
    }
    const auto state = display.net_wm_state(*box);
    EXPECT_NE(std::find(state.begin(), state.end(), "_NET_WM_STATE_ABOVE"), state.end());
    EXPECT_TRUE(run.wait_for_focus(*box)) << "the box did not take the keyboard";
    // Its text stands on the glyph grid, black on grey, from row 2, column 3.
    auto shows_lines = [&](const ScreenText& text) {
      for (std::size_t i = 0; i < lines.size(); ++i) {
        const int row = static_cast<int>(i) + 2;
        const auto& cell = text.cell(row, 3);
        if (text.row(row).substr(2, lines[i].size()) != lines[i] ||
            cell.foreground != kBlack || cell.background != kLightGrey) {
          return false;
        }
      }
      return true;
    };
    std::optional<ScreenText> text;
    const bool shown = poll_until([&] {
      text.emplace(display.capture(*box));
      return text->rows() > 4 && shows_lines(*text);
    });
    EXPECT_TRUE(shown) << "the box \"" << caption << "\" shows:" << (text ? text->dump() : "");
    return *box;
  }

  // Clicks the box's button, found where the box lays its buttons out, with
  // the pointer as a user moves it.
  void click(Window box, const std::string& text, std::size_t button) {
    const frontend::MessageBox layout(text, {"Yes", "No"});
    const auto& area = layout.buttons()[button];
    ASSERT_EQ(run_command({"xdotool", "mousemove", "--window", std::to_string(box),
                           std::to_string(area.x + area.width / 2),
                           std::to_string(area.y + area.height / 2)}),
              0);
    ASSERT_EQ(run_command({"xdotool", "click", "1"}), 0);
  }

  XDisplay display;
  ProgramRun run;
};

TEST_F(ErrorDisplay, YesGoesOnToTheNextDisplayAndNoEndsTheRun) {
  save_a_case();
  const Window open_box =
      expect_box("Unhandled Error #70", {"Line: 97 (in main module)", "Permission denied",
                                         "Continue?"});
  run.key(open_box, {"Return"});  // Yes, the default
  EXPECT_TRUE(run.wait_until_gone(open_box));
  run.wait_for_row(24, kHeadingPrompt);

  run.answer("n");  // no heading: the case lines come next, and the file is not open
  const std::string text_115 = "Line: 115 (in main module)\nBad file name or number\nContinue?";
  const Window box_115 = expect_box("Unhandled Error #52", {"Line: 115 (in main module)",
                                                           "Bad file name or number", "Continue?"});
  click(box_115, text_115, 0);  // Yes
  ASSERT_TRUE(run.wait_until_gone(box_115));

  const Window next = expect_box("Unhandled Error #52",
                                 {"Line: 116 (in main module)", "Bad file name or number"});
  run.key(next, {"Tab", "Return"});  // No

  EXPECT_EQ(run.wait_for_exit(), 0);
  EXPECT_TRUE(display.windows_of(run.pid()).empty());
}

TEST_F(ErrorDisplay, TheCloseButtonEndsTheRunOnlyOnceTheBoxIsAnswered) {
  save_a_case();
  const Window box = expect_box("Unhandled Error #70", {"Line: 97 (in main module)"});
  display.click_close_button(run.console());
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(display.shown(box)) << "the box went without an answer";
  EXPECT_TRUE(run.running());

  // Yes: the heading question's input returns at once, and the run ends
  // without a further box.
  run.key(box, {"Return"});
  EXPECT_EQ(run.wait_for_exit(), 0);
}

TEST_F(ErrorDisplay, ThePauseKeyHoldsTheRoutineAtItsNextActionCheck) {
  save_a_case();
  const Window open_box = expect_box("Unhandled Error #70", {"Line: 97 (in main module)"});
  run.key(open_box, {"Return"});
  run.wait_until_gone(open_box);
  run.wait_for_row(24, kHeadingPrompt);
  run.answer("n");
  const Window box_115 = expect_box("Unhandled Error #52", {"Line: 115 (in main module)"});

  // Pause on the console while the box waits; after Yes the routine writes
  // the next line, fails, and is held at that action's check: no box yet.
  run.key(run.console(), {"Pause"});
  run.key(box_115, {"Return"});
  ASSERT_TRUE(run.wait_until_gone(box_115));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_TRUE(display.windows_of(run.pid()) == std::vector<Window>{run.console()})
      << "a box came while the routine was held";

  run.type(run.console(), "q");  // any key ends the pause, and is lost
  const Window box_116 = expect_box("Unhandled Error #52", {"Line: 116 (in main module)"});
  run.type(box_116, "n");  // No
  EXPECT_EQ(run.wait_for_exit(), 0);
}

}  // namespace
}  // namespace e2e
