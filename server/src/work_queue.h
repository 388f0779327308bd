// A fixed pool of worker threads taking jobs from a bounded queue: a job offered to a
// full queue is refused at once (the server answers 503) instead of piling up.
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class WorkQueue {
 public:
  // waiting: how many jobs may wait beyond the ones being worked on.
  WorkQueue(int workers, int waiting);
  ~WorkQueue();  // finishes the jobs already taken, drops the waiting ones
  // False when the queue is full; the job then never runs.
  bool Offer(std::function<void()> job);

 private:
  void Work();
  const size_t capacity_;  // jobs running and waiting together
  size_t busy_ = 0;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};
