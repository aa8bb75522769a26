/*
 * Changes or copies the shared display state under its mutex, raising the version with each
 * change.
 */
#include "console/display.h"

namespace console {

void Display::set_title(std::string title) {
  {
    std::lock_guard lock(mutex_);
    state_.title = std::move(title);
    ++state_.version;
  }
  // Called after the lock is released, so the callback can take a snapshot without deadlocking on
  // the non-recursive mutex.
  on_change_();
}

void Display::set_input_cursor(bool shown) {
  {
    std::lock_guard lock(mutex_);
    state_.input_cursor = shown;
    ++state_.version;
  }
  on_change_();
}

DisplaySnapshot Display::snapshot() const {
  std::lock_guard lock(mutex_);
  return state_;
}

}  // namespace console
