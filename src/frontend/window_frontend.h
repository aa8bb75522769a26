#pragma once

#include "console/frontend.h"
#include "frontend/box_exchange.h"

namespace frontend {

// The run's view of the desktop window. Its calls come from the routine's
// thread and from the main thread; it only hands work to the main thread's
// loop, which it wakes through a descriptor that the loop waits on.
class WindowFrontend : public console::Frontend {
 public:
  WindowFrontend();
  ~WindowFrontend() override;
  WindowFrontend(const WindowFrontend&) = delete;
  WindowFrontend& operator=(const WindowFrontend&) = delete;

  console::BoxAnswer ask_yes_no(std::string_view caption, std::string_view text) override;
  void show_critical(std::string_view caption, std::string_view text) override;
  void wake() override;

  // The loop's side: readable after a wake(), until take_wakes().
  int wake_descriptor() const { return wake_fd_; }
  void take_wakes();
  BoxExchange& boxes() { return boxes_; }

 private:
  int wake_fd_;  // an eventfd: wakes add to its count, the loop empties it
  BoxExchange boxes_;
};

}  // namespace frontend
