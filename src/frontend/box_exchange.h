#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>

#include "frontend/box_request.h"

namespace frontend {

// Hands a box from the routine's thread to the main thread, which alone may
// create windows, and the answer back.
class BoxExchange {
 public:
  // `wake` tells the main thread that a request waits; it must not block.
  explicit BoxExchange(std::function<void()> wake) : wake_(std::move(wake)) {}

  // The routine's thread: blocks until the main thread answers. The index of
  // the button chosen, or nothing when the box could not be shown.
  std::optional<std::size_t> ask(BoxRequest request);

  // The main thread: the request to show, once.
  std::optional<BoxRequest> take_request();
  void answer(std::optional<std::size_t> button);

 private:
  std::function<void()> wake_;
  std::mutex mutex_;
  std::condition_variable answered_;
  std::optional<BoxRequest> request_;
  std::optional<std::optional<std::size_t>> answer_;
};

}  // namespace frontend
