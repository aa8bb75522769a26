#include "frontend/box_exchange.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace frontend {
namespace {

// The routine's thread stays in ask() until the main thread answers, and gets
// that answer; a box that could not be shown answers nothing.
TEST(BoxExchange, AskWaitsForTheMainThreadsAnswer) {
  std::atomic<int> wakes = 0;
  BoxExchange exchange([&] { ++wakes; });
  for (const std::optional<std::size_t> answer : {std::optional<std::size_t>(1), {}}) {
    auto asked = std::async(std::launch::async, [&] {
      return exchange.ask({"Unhandled Error #70", "text", kYesNoButtons});
    });
    std::optional<BoxRequest> request;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!(request = exchange.take_request()) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::yield();
    }
    ASSERT_TRUE(request) << "ask() posted no request";
    EXPECT_EQ(request->caption, "Unhandled Error #70");
    EXPECT_EQ(request->buttons.size(), 2u);
    EXPECT_FALSE(exchange.take_request());  // handed over once
    EXPECT_EQ(asked.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    exchange.answer(answer);
    EXPECT_EQ(asked.get(), answer);
  }
  EXPECT_EQ(wakes, 2);
}

}  // namespace
}  // namespace frontend
