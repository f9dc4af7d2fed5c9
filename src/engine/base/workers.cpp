/*
 * Keeps jobs in a queue under one mutex; the threads take them from the front and run them with
 * the mutex released. The queue and `running_` together tell when everything is done.
 */
#include "engine/base/workers.h"

namespace brisolt {

Workers::Workers(int threads, AtEnd at_end) : most_threads_(std::max(threads, 1)), at_end_(at_end) {}

Workers::~Workers() {
  {
    const std::scoped_lock lock(mutex_);
    ending_ = true;
    if (at_end_ == AtEnd::drop) waiting_.clear();
  }
  job_given_.notify_all();
  // Destroying a jthread joins it. This happens outside the lock, which the threads need in order
  // to finish.
  threads_.clear();
}

void Workers::post(std::function<void()> job) {
  {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(job));
    // A thread more is started only while each has a job.
    if (std::ssize(threads_) < most_threads_ && std::ssize(threads_) < running_ + std::ssize(waiting_)) {
      // With one idle thread and one new job, 1 < 0 + 1 is false and that thread takes it; were it
      // busy, 1 < 1 + 1 would start a second.
      threads_.emplace_back([this] { work(); });
    }
  }
  job_given_.notify_one();
}

// Must not be called from a job, which would wait for itself to end.
void Workers::wait() {
  std::unique_lock lock(mutex_);
  all_done_.wait(lock, [this] { return waiting_.empty() && running_ == 0; });
}

bool Workers::idle() const {
  const std::scoped_lock lock(mutex_);
  return waiting_.empty() && running_ == 0;
}

void Workers::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    job_given_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
    // Ending alone does not stop a thread: it leaves only when the queue is empty, which is how
    // `finish` gets its remaining jobs done.
    if (waiting_.empty()) return;
    std::function<void()> job = std::move(waiting_.front());
    waiting_.pop_front();
    ++running_;
    lock.unlock();
    job();
    job = nullptr;  // What it holds goes before it counts as done.
    lock.lock();
    if (--running_ == 0 && waiting_.empty()) all_done_.notify_all();
  }
}

}  // namespace brisolt
