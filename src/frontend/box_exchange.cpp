/*
 * Passes one box at a time between two threads under one mutex: ask() stores the request, wakes
 * the other side and sleeps until answer() fills answer_.
 */
#include "frontend/box_exchange.h"

#include <utility>

namespace frontend {

std::optional<std::size_t> BoxExchange::ask(BoxRequest request) {
  {
    std::lock_guard lock(mutex_);
    request_ = request;
    answer_.reset();
  }
  wake_();
  std::unique_lock lock(mutex_);
  // The outer optional separates "no answer yet" from "answered with no button", so
  // answer(std::nullopt) ends the wait too.
  answered_.wait(lock, [this] { return answer_.has_value(); });
  const auto button = *answer_;
  answer_.reset();
  return button;
}

std::optional<BoxRequest> BoxExchange::take_request() {
  std::lock_guard lock(mutex_);
  return std::exchange(request_, std::nullopt);
}

void BoxExchange::answer(std::optional<std::size_t> button) {
  {
    std::lock_guard lock(mutex_);
    answer_ = button;
  }
  answered_.notify_all();
}

}  // namespace frontend
