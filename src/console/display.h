#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "console/screen.h"

namespace console {

// What a frontend draws, copied out in one piece.
struct DisplaySnapshot {
  Screen screen;
  std::string title;
  bool input_cursor = false;  // a line is being read: show the blinking cursor
  std::uint64_t version = 0;  // grows with every change
};

// The screen model shared between the routine's thread, which prints, and the
// platform's thread, which draws. Every change wakes the frontend.
class Display {
 public:
  explicit Display(std::function<void()> on_change) : on_change_(std::move(on_change)) {}

  template <class Change>
  void update(Change&& change) {
    {
      std::lock_guard lock(mutex_);
      change(state_.screen);
      ++state_.version;
    }
    on_change_();
  }

  void set_title(std::string title);
  void set_input_cursor(bool shown);
  DisplaySnapshot snapshot() const;

 private:
  std::function<void()> on_change_;
  mutable std::mutex mutex_;
  DisplaySnapshot state_;
};

}  // namespace console
