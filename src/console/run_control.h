#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>

#include "console/error_codes.h"
#include "console/frontend.h"
#include "console/key.h"

namespace console {

// Where the routine's thread is, as the platform (and a test) can see it.
enum class RoutinePhase { running, waiting_for_key, paused, stopped };

// Thrown by stop_program_thread: unwinds the routine's thread to its entry,
// which marks it stopped. Nothing in the routine catches it.
struct RoutineStopped {};

// The run-control values shared by the routine's thread and the platform's
// threads, the keyboard queue (type-ahead), and every wait of the run. Waits
// block on one condition variable; nothing polls.
class RunControl {
 public:
  explicit RunControl(Frontend& frontend) : frontend_(frontend) {}

  // ---- Platform side (any thread but the routine's) ----

  // A typed key. While a pause is requested the key only ends the pause.
  void press_key(Key key);
  void press_pause();
  // Ends the run (Ctrl+Break, the close button): the routine stops at its next
  // action check, or at once where it waits for a key.
  void request_end();
  bool routine_has_stopped() const;
  // Blocks until the routine waits for a key, is paused or has stopped, or the
  // timeout passes; the phase then.
  RoutinePhase wait_until_idle(std::chrono::milliseconds timeout);
  // Called by the routine thread's entry once the routine has unwound.
  void mark_stopped();

  // ---- Routine side (the routine's thread only) ----

  // The one test after each action: true when after_statement_check must run.
  bool check_requested() const { return check_request_.load(std::memory_order_acquire); }
  void after_statement_check(std::uint32_t action);
  // The first error of an action stays; later ones change nothing.
  void raise_runtime_error(ErrorCode code);
  bool error_pending() const { return pending_error_ != ErrorCode::none; }
  bool end_requested() const { return end_request_.load(); }
  [[noreturn]] void stop_program_thread();
  // The routine's own end of the run: requests it and stops the thread.
  [[noreturn]] void end_run();

  // The next typed key; blocks while there is none. Empty once the run is ending.
  std::optional<Key> next_key();
  // Waits `duration`, or less when the run is ending.
  void pause_for(std::chrono::milliseconds duration);

 private:
  void set_phase(RoutinePhase phase);  // with mutex_ held
  void report_runtime_error(std::uint32_t action);

  Frontend& frontend_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Key> keys_;
  RoutinePhase phase_ = RoutinePhase::running;

  ErrorCode pending_error_ = ErrorCode::none;  // the routine's thread alone
  std::atomic<bool> check_request_{false};
  std::atomic<bool> pause_request_{false};
  std::atomic<bool> end_request_{false};
};

}  // namespace console
