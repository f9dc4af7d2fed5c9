#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace brisolt {

/// A few threads that do jobs in the order given, so that the game's thread need not wait for them. With one thread,
/// each job begins after the one before has ended. The threads start with the first job.
class Workers {
 public:
  enum class AtEnd {
    finish,  ///< The destructor waits for every job that was given.
    drop,    ///< It waits only for those that have begun.
  };

  Workers(int threads, AtEnd at_end);
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  /// A job runs on a worker's thread, and must leave alone whatever the game's thread may be touching meanwhile.
  void post(std::function<void()> job);
  /// Until every job that was given has ended.
  void wait();
  /// Whether no job waits or runs.
  bool idle() const;

 private:
  void work();

  const int most_threads_;
  const AtEnd at_end_;
  mutable std::mutex mutex_;
  std::condition_variable job_given_;
  std::condition_variable all_done_;
  std::deque<std::function<void()>> waiting_;
  int running_ = 0;
  bool ending_ = false;
  std::vector<std::jthread> threads_;
};

}  // namespace brisolt
