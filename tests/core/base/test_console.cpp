/*
 * Checks that after seal_console_to_this_thread, console_line calls from other threads are dropped
 * while the sealing thread still writes, and that unseal_console lets every thread write again.
 * The line a worker wrote while the console was sealed never appears, even after the unseal. Each
 * worker is joined before the next step, so the expected order is fixed.
 */
#include "core/base/console.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "support/console_capture.hpp"

namespace {

using wayfarrow::testing::ConsoleCapture;

TEST(Console, ASealedConsoleWritesOnlyTheSealingThreadsLines) {
  ConsoleCapture console;
  wayfarrow::base::console_line("before");
  std::thread([] { wayfarrow::base::console_line("worker before the seal"); }).join();
  wayfarrow::base::seal_console_to_this_thread();
  std::thread([] { wayfarrow::base::console_line("worker after the seal"); }).join();
  wayfarrow::base::console_line("farewell");
  wayfarrow::base::unseal_console();
  std::thread([] { wayfarrow::base::console_line("worker after the unseal"); }).join();
  EXPECT_EQ(console.lines(), (std::vector<std::string>{"before", "worker before the seal", "farewell",
                                                       "worker after the unseal"}));
}

}  // namespace
