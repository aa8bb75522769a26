#include <gtest/gtest.h>
#include <sys/resource.h>

#include <thread>

#include "expected.h"
#include "frontend/message_box.h"
#include "message_boxes.h"
#include "program_run.h"

namespace e2e {
namespace {

class ErrorDisplay : public ::testing::Test {
 protected:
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

  // Waits until that button of the box is the highlighted one.
  bool highlights(Window box, const std::string& text, std::size_t button) {
    const frontend::MessageBox layout(text, {"Yes", "No"});
    return poll_until([&] {
      const Image image = display.capture(box);
      const auto lit = [&](std::size_t i) {
        return image.at(layout.buttons()[i].x + 2, layout.buttons()[i].y + 2) == 0x0000AA;
      };
      return image.width == layout.width() && lit(button) && !lit(1 - button);
    });
  }

  // Pause on the console while a box waits; after Yes the routine writes the
  // next line, fails, and is held at that action's check: no box yet.
  void pause_at_a_check() {
    const Window box = provoke_write_error(run);
    run.key(run.console(), {"Pause"});
    run.key(box, {"Return"});  // a key of the box: it does not end the pause
    ASSERT_TRUE(run.wait_until_gone(box));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(display.windows_of(run.pid()) == std::vector<Window>{run.console()})
        << "a box came while the routine was held";
  }

  XDisplay display;
  ProgramRun run{display};
};

TEST_F(ErrorDisplay, YesGoesOnToTheNextDisplayAndNoEndsTheRun) {
  const Window box_115 = provoke_write_error(run);
  const std::string text_115 = "Line: 115 (in main module)\nBad file name or number\nContinue?";
  click(box_115, text_115, 0);  // Yes
  ASSERT_TRUE(run.wait_until_gone(box_115));

  const Window next = expect_box(run, "Unhandled Error #52",
                                 {"Line: 116 (in main module)", "Bad file name or number"});
  EXPECT_TRUE(highlights(next, text_115, 0));
  run.key(next, {"Tab"});
  EXPECT_TRUE(highlights(next, text_115, 1));
  display.hide_and_show(next);
  EXPECT_TRUE(highlights(next, text_115, 1)) << "after the box was uncovered";
  run.key(next, {"Return"});  // No

  EXPECT_EQ(run.wait_for_exit(), 0);
  EXPECT_TRUE(display.windows_of(run.pid()).empty());
}

TEST_F(ErrorDisplay, TheCloseButtonEndsTheRunOnlyOnceTheBoxIsAnswered) {
  const Window box = provoke_open_error(run);
  display.click_close_button(run.console());
  // No input waits, so there is no cursor, in neither phase of its blink. The
  // box hides a part of the console, but not the cursor's row.
  run.wait_for_row(24, "");
  for (int look = 0; look < 6; ++look) {
    EXPECT_EQ(run.screen().cursor(), std::nullopt);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  EXPECT_TRUE(display.shown(box)) << "the box went without an answer";
  EXPECT_TRUE(run.running());

  // Yes: the heading question's input returns at once, and the run ends
  // without a further box.
  run.key(box, {"Return"});
  EXPECT_EQ(run.wait_for_exit(), 0);
}

TEST_F(ErrorDisplay, CtrlBreakTypedIntoTheBoxEndsTheRunOnceItIsAnswered) {
  const Window box = provoke_write_error(run);
  run.key(box, {"ctrl+Pause"});
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(display.shown(box)) << "the box went without an answer";

  run.key(box, {"Return"});  // Yes; a further box would keep the program waiting
  EXPECT_EQ(run.wait_for_exit(), 0);
}

TEST_F(ErrorDisplay, AWritePastTheFileSizeLimitIsShownAndKeepsWhatFitted) {
  const rlimit limit{100, 100};
  ASSERT_EQ(prlimit(run.pid(), RLIMIT_FSIZE, &limit, nullptr), 0);
  enter_accepted_case(run, "V1");
  run.answer("s");
  run.answer("n");
  const Window box = expect_box(run, "Unhandled Error #75",
                                {"Line: 121 (in main module)", "Path/File access error"});
  run.key(box, {"Return"});
  ASSERT_TRUE(run.wait_until_gone(box));
  run.type(expect_box(run, "Unhandled Error #75", {"Line: 122 (in main module)"}), "n");
  EXPECT_EQ(run.wait_for_exit(), 0);
  EXPECT_EQ(run.report_file(), report_case("V1").substr(0, 100));
}

TEST_F(ErrorDisplay, ThePauseKeyHoldsTheRoutineAtItsNextActionCheck) {
  pause_at_a_check();
  run.key(run.console(), {"Menu"});  // any key ends the pause, even one that types nothing
  const Window box_116 = expect_box(run, "Unhandled Error #52", {"Line: 116 (in main module)"});
  run.type(box_116, "n");  // No
  EXPECT_EQ(run.wait_for_exit(), 0);
}

TEST_F(ErrorDisplay, TheCloseButtonEndsARunThatIsPaused) {
  pause_at_a_check();
  display.click_close_button(run.console());
  EXPECT_EQ(run.wait_for_exit(), 0);
}

}  // namespace
}  // namespace e2e
