// The verification pool: as many jobs run as there are workers, a bounded number wait,
// and the next is refused at once instead of queueing.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "work_queue.h"

namespace {

// Holds every job that runs until Open().
class Gate {
 public:
  void Pass() {
    std::unique_lock<std::mutex> lock(mutex_);
    ++waiting_;
    arrived_.notify_all();
    opened_.wait(lock, [this] { return open_; });
  }
  void AwaitWaiting(int n) {
    std::unique_lock<std::mutex> lock(mutex_);
    arrived_.wait(lock, [&] { return waiting_ >= n; });
  }
  void Open() {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
    opened_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_, opened_;
  int waiting_ = 0;
  bool open_ = false;
};

TEST(WorkQueue, RefusesJobsBeyondItsWorkersAndWaitingRoom) {
  Gate gate;
  std::atomic<int> done{0};
  {
    WorkQueue queue(2, 1);
    auto job = [&] {
      gate.Pass();
      ++done;
    };
    ASSERT_TRUE(queue.Offer(job));
    ASSERT_TRUE(queue.Offer(job));
    gate.AwaitWaiting(2);  // both workers busy
    EXPECT_TRUE(queue.Offer(job));   // waits
    EXPECT_FALSE(queue.Offer(job));  // full
    gate.Open();
    while (done < 3) std::this_thread::yield();
    EXPECT_TRUE(queue.Offer(job));  // room again
    while (done < 4) std::this_thread::yield();
  }
  EXPECT_EQ(done, 4);
}

}  // namespace
