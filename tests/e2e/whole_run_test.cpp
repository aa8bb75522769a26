#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "expected.h"
#include "program_run.h"

namespace e2e {
namespace {

// A user's whole run, typed ahead without waiting for the prompts: two cases,
// the first saved with the heading, the second with the fixed data declined
// and saved without it, then "n" at the more-cases question.
TEST(WholeRun, SavesTwoCasesBesideTheProgramAndEndsOnN) {
  XDisplay display;
  ProgramRun run(display);
  enter_accepted_case(run, "V1");
  run.answer("s");  // save
  run.answer("s");  // with the heading
  run.answer("s");  // another case
  enter_accepted_case(run, "V2", false);
  run.answer("");   // Enter alone saves too
  run.answer("n");  // without the heading
  run.answer("n");  // no more cases

  EXPECT_EQ(run.wait_for_exit(), 0);
  EXPECT_TRUE(display.windows_of(run.pid()).empty());
  EXPECT_EQ(run.report_file(), report_heading() + report_case("V1") + report_case("V2"));
}

TEST(WholeRun, WithoutADisplaySaysSoOnOneLineAndFails) {
  const std::string errors =
      testing::TempDir() + "torvex318-no-display-" + std::to_string(getpid()) + ".txt";
  Process program({TORVEX318_EXECUTABLE},
                  {.unset_environment = {"DISPLAY", "WAYLAND_DISPLAY"}, .stderr_file = errors});
  const auto code = program.wait_for_exit(kPatience);
  ASSERT_TRUE(code.has_value()) << "the program did not end by itself";
  EXPECT_NE(*code, 0);
  std::ifstream file(errors);
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  EXPECT_NE(text.find("display"), std::string::npos) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  std::remove(errors.c_str());
}

}  // namespace
}  // namespace e2e
