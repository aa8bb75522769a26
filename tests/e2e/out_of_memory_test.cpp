#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "expected.h"
#include "message_boxes.h"
#include "program_run.h"

namespace e2e {
namespace {

struct Refusal {
  const char* trigger;  // see refusing_malloc.cpp
  const char* caption;  // nullptr: the run ends without a box
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.trigger; }

class OutOfMemory : public ::testing::TestWithParam<Refusal> {
 protected:
  void refuse_memory(const char* trigger) { std::ofstream file(run.folder() / trigger); }

  void expect_the_end(const char* caption) {
    if (caption != nullptr) {
      const Window box = expect_box(run, caption, {"Out of memory"});
      EXPECT_EQ(display.windows_of(run.pid()).size(), 2u) << "the console and one box";
      run.key(box, {"Return"});
    }
    EXPECT_EQ(run.wait_for_exit(), 0);
  }

  XDisplay display;
  ProgramRun run{display, {"LD_PRELOAD=" REFUSING_MALLOC}};
};

using OutOfMemoryInAnInput = OutOfMemory;

TEST_P(OutOfMemoryInAnInput, EndsWithZeroAndKeepsTheReport) {
  enter_accepted_case(run, "V1");
  run.answer("s");
  run.answer("n");
  run.wait_for_row(24, kMoreCasesPrompt);
  refuse_memory(GetParam().trigger);
  // Sixteen blanks are too long for a string's own storage. Nothing that is
  // typed can answer the box, which may take the keyboard meanwhile.
  run_command({"xdotool", "key", "Tab", "Tab"});
  expect_the_end(GetParam().caption);
  EXPECT_EQ(run.report_file(), report_case("V1"));
}

INSTANTIATE_TEST_SUITE_P(Refusals, OutOfMemoryInAnInput,
                         ::testing::Values(Refusal{"refuse-routine", "Critical Error #1"},
                                           Refusal{"refuse-window-once", "Critical Error #2"},
                                           Refusal{"refuse-own-code", nullptr},
                                           Refusal{"refuse-libraries", nullptr}));

using OutOfMemoryForAnErrorDisplay = OutOfMemory;

// The routine has no memory for the next display's texts, or waits for a
// display that the window has no memory to make.
TEST_P(OutOfMemoryForAnErrorDisplay, EndsWithZero) {
  const Window box = provoke_write_error(run);
  refuse_memory(GetParam().trigger);
  run.key(box, {"Return"});
  expect_the_end(GetParam().caption);
}

INSTANTIATE_TEST_SUITE_P(Refusals, OutOfMemoryForAnErrorDisplay,
                         ::testing::Values(Refusal{"refuse-routine", nullptr},
                                           Refusal{"refuse-window-once", "Critical Error #2"}));

// With no key typed, Xlib is first refused when it sends the cursor's blink.
TEST_F(OutOfMemory, XlibRefusedWhileItDrawsIsNoAbort) {
  run.wait_for_row(15, kCasePrompt);
  refuse_memory("refuse-libraries");
  expect_the_end(nullptr);
}

TEST_F(OutOfMemory, AWindowThatIsStuckDoesNotHoldUpTheEnd) {
  run.wait_for_row(15, kCasePrompt);
  refuse_memory("refuse-routine");
  // The bell pauses keep the routine from the Tabs until the server is silent.
  run.key(run.console(), {"ctrl+g", "ctrl+g", "ctrl+g", "ctrl+g", "ctrl+g", "ctrl+g", "ctrl+g",
                          "ctrl+g", "ctrl+g", "ctrl+g", "ctrl+g", "ctrl+g", "x", "Tab", "Tab"});
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the window takes the keys
  display.stop_serving_others();
  expect_the_end(nullptr);
}

TEST_F(OutOfMemory, TheBoxWaitsForItsAnswerBeyondThatDeadline) {
  run.wait_for_row(15, kCasePrompt);
  refuse_memory("refuse-routine");
  run.key(run.console(), {"Tab", "Tab"});
  std::this_thread::sleep_for(std::chrono::seconds(4));
  expect_the_end("Critical Error #1");
}

}  // namespace
}  // namespace e2e
