/*
 * Passes boxes to the main loop and wakes it through an eventfd. The descriptor is declared before
 * the box exchange, so it exists by the time the exchange gets its wake callback.
 */
#include "frontend/window_frontend.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

namespace frontend {

WindowFrontend::WindowFrontend()
    : wake_fd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)), boxes_([this] { wake(); }) {
  if (wake_fd_ < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
}

WindowFrontend::~WindowFrontend() { close(wake_fd_); }

console::BoxAnswer WindowFrontend::ask_yes_no(std::string_view caption, std::string_view text) {
  const auto button = boxes_.ask({caption, text, kYesNoButtons});
  if (!button) return console::BoxAnswer::not_shown;
  return *button == 0 ? console::BoxAnswer::yes : console::BoxAnswer::no;
}

void WindowFrontend::show_critical(std::string_view caption, std::string_view text) {
  boxes_.ask({caption, text, kOkButton});
}

void WindowFrontend::wake() {
  // Never blocks: the count only grows until the loop reads it.
  const std::uint64_t one = 1;
  [[maybe_unused]] const auto written = write(wake_fd_, &one, sizeof one);
}

void WindowFrontend::take_wakes() {
  std::uint64_t count = 0;
  // One read takes the whole count, so three wakes cost the loop one pass. With no wake pending,
  // the nonblocking descriptor fails the read instead of holding the loop.
  [[maybe_unused]] const auto read_bytes = read(wake_fd_, &count, sizeof count);
}

}  // namespace frontend
