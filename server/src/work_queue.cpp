// The pool's threads wait on one condition variable for jobs or the end.
#include "work_queue.h"

WorkQueue::WorkQueue(int workers, int waiting)
    : capacity_(static_cast<size_t>((workers < 1 ? 1 : workers) + (waiting < 0 ? 0 : waiting))) {
  for (int i = 0; i < (workers < 1 ? 1 : workers); ++i) workers_.emplace_back([this] { Work(); });
}

WorkQueue::~WorkQueue() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    // Waiting jobs are dropped under the lock; jobs already running finish before join returns.
    jobs_.clear();
  }
  ready_.notify_all();
  for (std::thread& t : workers_) t.join();
}

bool WorkQueue::Offer(std::function<void()> job) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // busy_ counts jobs taken by workers, so running plus waiting jobs are held against capacity;
    // a job counts from Offer until its worker finishes it.
    if (stopping_ || jobs_.size() + busy_ >= capacity_) return false;
    jobs_.push_back(std::move(job));
  }
  ready_.notify_one();
  return true;
}

void WorkQueue::Work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      // Returns even with jobs queued; the destructor clears them under the same lock anyway.
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
      ++busy_;
    }
    // The job runs outside the lock so other threads can offer and take jobs meanwhile; busy_
    // drops only after it finishes, keeping its slot counted.
    job();
    std::lock_guard<std::mutex> lock(mutex_);
    --busy_;
  }
}
