/*
 * Coordinates the routine's thread with the platform's threads through one mutex, one condition
 * variable and a few atomic flags. Platform calls queue a key or set a request, then notify; the
 * routine answers requests in after_statement_check and takes keys in next_key. Ending a run means
 * throwing RoutineStopped, so the routine's stack unwinds before mark_stopped publishes the last
 * phase.
 */
#include "console/run_control.h"

#include <new>
#include <string>

namespace console {

void RunControl::press_key(Key key) {
  {
    std::lock_guard lock(mutex_);
    if (pause_request_.load()) {
      // The key that ends a pause is lost: it reaches neither the check's
      // wait nor the line input's type-ahead.
      pause_request_ = false;
      // A routine waiting in next_key keeps its phase, as the lost key gives it nothing to read.
      if (phase_ == RoutinePhase::paused) set_phase(RoutinePhase::running);
    } else {
      keys_.push_back(key);
      // Set here rather than when the routine wakes, so that wait_until_idle called straight after
      // a key does not see the stale waiting phase.
      if (phase_ == RoutinePhase::waiting_for_key) set_phase(RoutinePhase::running);
    }
  }
  changed_.notify_all();
}

void RunControl::press_pause() {
  {
    std::lock_guard lock(mutex_);
    pause_request_ = true;
    check_request_.store(true, std::memory_order_release);
  }
  changed_.notify_all();
}

void RunControl::request_end() {
  {
    std::lock_guard lock(mutex_);
    end_request_ = true;
    check_request_.store(true, std::memory_order_release);
    // Only a change of phase may wake the frontend: its loop repeats this request.
    if (phase_ == RoutinePhase::waiting_for_key || phase_ == RoutinePhase::paused) {
      set_phase(RoutinePhase::running);
    }
  }
  changed_.notify_all();
}

bool RunControl::routine_has_stopped() const {
  std::lock_guard lock(mutex_);
  return phase_ == RoutinePhase::stopped;
}

RoutinePhase RunControl::wait_until_idle(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, timeout, [&] { return phase_ != RoutinePhase::running; });
  return phase_;
}

void RunControl::mark_stopped() {
  {
    std::lock_guard lock(mutex_);
    set_phase(RoutinePhase::stopped);
  }
  changed_.notify_all();
}

void RunControl::set_phase(RoutinePhase phase) {
  phase_ = phase;
  frontend_.wake();
}

void RunControl::after_statement_check(std::uint32_t action) {
  // Cleared before the requests are read: one that arrives later sets it again, whereas clearing
  // it after the loop could wipe out a fresh request.
  check_request_.store(false, std::memory_order_release);
  {
    std::unique_lock lock(mutex_);
    while (pause_request_.load() || end_request_.load()) {
      if (end_request_.load()) {
        lock.unlock();
        stop_program_thread();
      }
      set_phase(RoutinePhase::paused);
      changed_.notify_all();
      // Each wake-up re-tests both requests, and an end request beats a pause.
      changed_.wait(lock);
    }
    if (phase_ == RoutinePhase::paused) set_phase(RoutinePhase::running);
  }
  if (error_pending()) report_runtime_error(action);
}

void RunControl::raise_runtime_error(ErrorCode code) {
  if (error_pending()) return;
  pending_error_ = code;
  check_request_.store(true, std::memory_order_release);
}

void RunControl::report_runtime_error(std::uint32_t action) {
  std::string caption;
  std::string text;
  try {
    caption = "Unhandled Error #" + std::to_string(static_cast<std::uint32_t>(pending_error_));
    text = "Line: " + std::to_string(action) + " (in main module)\n" +
           std::string(error_message(pending_error_)) + "\nContinue?";
  } catch (const std::bad_alloc&) {
    // No memory even for the display itself: the run ends without a box.
    end_run();
  }
  // Asked without mutex_ held, so platform threads can go on feeding keys and requests. Only no
  // ends the run; yes and not_shown both clear the error and go on.
  if (frontend_.ask_yes_no(caption, text) == BoxAnswer::no) end_run();
  pending_error_ = ErrorCode::none;
}

void RunControl::stop_program_thread() { throw RoutineStopped{}; }

void RunControl::end_run() {
  request_end();
  stop_program_thread();
}

std::optional<Key> RunControl::next_key() {
  std::unique_lock lock(mutex_);
  while (keys_.empty() && !end_request_.load()) {
    set_phase(RoutinePhase::waiting_for_key);
    changed_.notify_all();
    changed_.wait(lock);
  }
  if (phase_ == RoutinePhase::waiting_for_key) set_phase(RoutinePhase::running);
  if (end_request_.load()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

void RunControl::pause_for(std::chrono::milliseconds duration) {
  // Keys and pauses also notify changed_, but the predicate lets only an end request cut the wait
  // short.
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, duration, [&] { return end_request_.load(); });
}

}  // namespace console
