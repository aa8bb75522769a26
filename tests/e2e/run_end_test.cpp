#include <gtest/gtest.h>

#include <signal.h>

#include <functional>

#include "expected.h"
#include "program_run.h"

namespace e2e {
namespace {

// The ways a user can end the run while an input waits; each must end it
// with exit code 0 and leave the report file whole.
struct WayToEnd {
  const char* name;
  std::function<void(ProgramRun&)> end;
};

void PrintTo(const WayToEnd& way, std::ostream* out) { *out << way.name; }

bool report_is_open(const ProgramRun& run) {
  namespace fs = std::filesystem;
  for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(run.pid()) + "/fd")) {
    std::error_code gone;
    if (fs::equivalent(entry.path(), run.report_path(), gone)) return true;
  }
  return false;
}

class EndingTheRun : public ::testing::TestWithParam<WayToEnd> {};

TEST_P(EndingTheRun, WhileAnInputWaitsExitsWithZeroAndKeepsTheReportWhole) {
  XDisplay display;
  ProgramRun run(display);
  enter_accepted_case(run, "V1");
  run.answer("s");
  run.wait_for_row(24, kHeadingPrompt);
  EXPECT_TRUE(report_is_open(run));
  run.answer("n");
  run.wait_for_row(24, kMoreCasesPrompt);
  EXPECT_FALSE(report_is_open(run)) << "a saved case closes the file";

  GetParam().end(run);
  EXPECT_EQ(run.wait_for_exit(), 0);
  EXPECT_TRUE(display.windows_of(run.pid()).empty());
  EXPECT_EQ(run.report_file(), report_case("V1"));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EndingTheRun,
    ::testing::Values(
        WayToEnd{"CloseButton",
                 [](ProgramRun& run) { run.display().click_close_button(run.console()); }},
        WayToEnd{"CtrlPause", [](ProgramRun& run) { run.key(run.console(), {"ctrl+Pause"}); }},
        WayToEnd{"BreakKey", [](ProgramRun& run) { run.display().press_break_key(run.console()); }},
        // As a desktop session ends its programs.
        WayToEnd{"Sigterm", [](ProgramRun& run) { kill(run.pid(), SIGTERM); }}),
    [](const auto& way) { return std::string(way.param.name); });

}  // namespace
}  // namespace e2e
