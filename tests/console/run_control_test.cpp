/*
 * Exercises RunControl, which stands between the running routine and the user. The routine raises
 * errors, calls after_statement_check after a statement, and waits for keys or pauses; the user's
 * side presses keys, presses Pause or requests the end. A recording frontend answers the error
 * boxes at once, and a second thread plays the routine wherever a call is expected to block. The
 * last two tests run a scripted routine through a whole session instead.
 */
#include "console/run_control.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "console/session.h"
#include "support/scripted_run.h"

namespace console {
namespace {

using namespace std::chrono_literals;

// Keeps each box as "caption|text" in the order shown and never waits for a user. It has no lock:
// the tests with a second thread raise no error, so no box is recorded there.
class RecordingFrontend final : public Frontend {
 public:
  BoxAnswer ask_yes_no(std::string_view caption, std::string_view text) override {
    boxes.push_back(std::string(caption).append("|").append(text));
    return answer;
  }
  void show_critical(std::string_view caption, std::string_view text) override {
    boxes.push_back(std::string(caption).append("|").append(text));
  }
  // Since this does nothing, the tests with a blocked routine show that RunControl wakes it
  // without the frontend's help.
  void wake() override {}

  BoxAnswer answer = BoxAnswer::yes;
  std::vector<std::string> boxes;
};

// A raised error only sets the request. The box appears in after_statement_check, which then
// clears both the request and the error.
TEST(RunControl, ChecksOnlyOnRequest) {
  RecordingFrontend frontend;
  RunControl run(frontend);
  EXPECT_FALSE(run.check_requested());
  run.raise_runtime_error(ErrorCode::permission_denied);
  EXPECT_TRUE(run.check_requested());
  run.after_statement_check(97);
  EXPECT_FALSE(run.check_requested());
  EXPECT_FALSE(run.error_pending());
}

// Error 70 is raised first and hides the bad file number that follows it in the same action. The
// check clears it, so the next action can report its own error 75.
TEST(RunControl, ShowsTheFirstErrorOfAnActionUnderTheActionsNumber) {
  RecordingFrontend frontend;
  RunControl run(frontend);
  run.raise_runtime_error(ErrorCode::permission_denied);
  run.raise_runtime_error(ErrorCode::bad_file_name_or_number);
  run.after_statement_check(97);
  run.raise_runtime_error(ErrorCode::path_file_access_error);
  // This number is above 2147483647, so it would come out wrong if the line were ever held in a
  // signed 32-bit integer.
  run.after_statement_check(4000000000u);
  EXPECT_EQ((std::vector<std::string>{
                "Unhandled Error #70|Line: 97 (in main module)\nPermission denied\nContinue?",
                "Unhandled Error #75|Line: 4000000000 (in main module)\nPath/File access "
                "error\nContinue?"}),
            frontend.boxes);
}

// The table is written by hand, so a new ErrorCode is covered only once it has a row here.
TEST(RunControl, EveryErrorCodeHasItsMessage) {
  const std::pair<ErrorCode, const char*> table[] = {
      {ErrorCode::bad_file_name_or_number, "Bad file name or number"},
      {ErrorCode::file_not_found, "File not found"},
      {ErrorCode::device_unavailable, "Device unavailable"},
      {ErrorCode::permission_denied, "Permission denied"},
      {ErrorCode::path_file_access_error, "Path/File access error"},
      {ErrorCode::path_not_found, "Path not found"}};
  for (const auto& [code, message] : table) EXPECT_EQ(message, error_message(code));
}

// Answering No takes the same way out as an end request: the flag is set and RoutineStopped
// unwinds the routine.
TEST(RunControl, NoInTheErrorDisplayStopsTheRoutine) {
  RecordingFrontend frontend;
  frontend.answer = BoxAnswer::no;
  RunControl run(frontend);
  run.raise_runtime_error(ErrorCode::path_not_found);
  EXPECT_THROW(run.after_statement_check(97), RoutineStopped);
  EXPECT_TRUE(run.end_requested());
}

TEST(RunControl, ABoxThatCannotBeShownGoesOnLikeYes) {
  RecordingFrontend frontend;
  frontend.answer = BoxAnswer::not_shown;
  RunControl run(frontend);
  run.raise_runtime_error(ErrorCode::device_unavailable);
  run.after_statement_check(97);
  EXPECT_FALSE(run.error_pending());
  EXPECT_FALSE(run.end_requested());
}

// An empty result from next_key means the run is ending. It comes back at once even though 'a' is
// queued, and the request stays set so that the next check throws.
TEST(RunControl, TheEndRequestStopsTheRoutineAtItsCheckAndInItsInput) {
  RecordingFrontend frontend;
  RunControl run(frontend);
  run.press_key({'a', false});
  run.request_end();
  EXPECT_EQ(std::nullopt, run.next_key()) << "type-ahead is abandoned";
  EXPECT_TRUE(run.check_requested());
  EXPECT_THROW(run.after_statement_check(30), RoutineStopped);
}

// With both waiting, the check throws before it shows anything; the user who has ended the run is
// not asked whether to continue.
TEST(RunControl, TheEndRequestGoesBeforeAPendingErrorsDisplay) {
  RecordingFrontend frontend;
  RunControl run(frontend);
  run.raise_runtime_error(ErrorCode::permission_denied);
  run.request_end();
  EXPECT_THROW(run.after_statement_check(2), RoutineStopped);
  EXPECT_TRUE(frontend.boxes.empty());
}

TEST(RunControl, AnInputWaitingForAKeyWakesForTheEnd) {
  RecordingFrontend frontend;
  RunControl run(frontend);
  auto key = std::async(std::launch::async, [&] { return run.next_key(); });
  // Makes sure the end request meets an input that is already blocked. Sent earlier, it would only
  // repeat the case where next_key finds the end already requested.
  ASSERT_EQ(RoutinePhase::waiting_for_key, run.wait_until_idle(10s));
  run.request_end();
  EXPECT_EQ(std::nullopt, key.get());
}

TEST(RunControl, PauseHoldsTheCheckUntilAKeyWhichIsLost) {
  RecordingFrontend frontend;
  RunControl run(frontend);
  run.press_pause();
  std::thread routine([&] { run.after_statement_check(5); });
  // Confirms that the check is really held before the key is sent.
  ASSERT_EQ(RoutinePhase::paused, run.wait_until_idle(10s));
  run.press_key({'a', false});
  routine.join();
  run.press_key({'b', false});
  // Had 'a' been queued as well as ending the pause, it would come out here ahead of 'b'.
  EXPECT_EQ((Key{'b', false}), run.next_key());
}

TEST(RunControl, PauseWhileAnInputWaitsLosesOnlyTheNextKey) {
  RecordingFrontend frontend;
  RunControl run(frontend);
  auto key = std::async(std::launch::async, [&] { return run.next_key(); });
  ASSERT_EQ(RoutinePhase::waiting_for_key, run.wait_until_idle(10s));
  run.press_pause();
  run.press_key({'a', false});
  run.press_key({'b', false});
  EXPECT_EQ((Key{'b', false}), key.get());
  run.after_statement_check(30);  // the pause has ended: no wait
}

TEST(RunControl, TheBellPauseEndsEarlyWhenTheRunEnds) {
  RecordingFrontend frontend;
  RunControl run(frontend);
  // The launch policy matters: a deferred task would not start, and wait_for would report neither
  // timeout nor ready.
  auto pause = std::async(std::launch::async, [&] { run.pause_for(30s); });
  EXPECT_EQ(std::future_status::timeout, pause.wait_for(200ms)) << "it did not wait at all";
  run.request_end();
  // About 29.8 of the 30 seconds are left when the end is requested, so being ready within 15
  // shows that the pause was cut short.
  EXPECT_EQ(std::future_status::ready, pause.wait_for(15s));
}

// The exception leaves the routine, and the session turns it into one box and a normal exit.
TEST(Session, OutOfMemoryShowsTheCriticalBoxAndEndsWithExitCodeZero) {
  test_support::Script script;
  script.routine = [](Console&) { throw std::bad_alloc(); };
  const test_support::RunOutcome run = test_support::run_script(std::move(script));
  EXPECT_EQ(test_support::RunEnd::by_itself, run.end);
  EXPECT_EQ(0, run.exit_code);
  ASSERT_EQ(1u, run.boxes.size());
  EXPECT_EQ((test_support::ShownBox{"Critical Error #1", "Out of memory", true}), run.boxes[0]);
}

// While the error is pending, "b" is dropped together with its line end, which is why "c" lands
// beside "a" on row 1. The check at 7 shows the box and lets printing resume.
TEST(Session, APendingErrorSilencesPrintingUntilItIsShown) {
  test_support::Script script;
  script.routine = [](Console& console) {
    console.print_text("a", false);
    console.run().raise_runtime_error(ErrorCode::permission_denied);
    console.print_text("b", true);
    std::string ignored = "x";
    // No keys are scripted, so this has to return without waiting for input.
    console.input_variables(ignored);
    console.run().after_statement_check(7);
    console.print_text("c", false);
    console.run().end_run();
  };
  const test_support::RunOutcome run = test_support::run_script(std::move(script));
  EXPECT_EQ("ac", test_support::trimmed_row(run.final_display.screen, 1));
  EXPECT_EQ(1u, run.boxes.size());
}

}  // namespace
}  // namespace console
