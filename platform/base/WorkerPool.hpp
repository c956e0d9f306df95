#pragma once
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

// A few threads started once (on first use) that share out the indices of
// a job: run(n, fn) calls fn(i) for every i in 0..n-1, the calling thread
// helping, and returns when all are done. fn must not call run() itself.
class WorkerPool {
 public:
  static WorkerPool& instance();
  explicit WorkerPool(unsigned threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  unsigned threads() const { return static_cast<unsigned>(m_threads.size()); }
  void run(std::size_t n, const std::function<void(std::size_t)>& fn);

 private:
  void work();
  void take_share(std::unique_lock<std::mutex>& lock);

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_done;
  std::vector<std::thread> m_threads;
  const std::function<void(std::size_t)>* m_fn = nullptr;
  std::size_t m_next = 0;
  std::size_t m_count = 0;
  std::size_t m_finished = 0;
  std::size_t m_generation = 0;
  bool m_stop = false;
};

}  // namespace eng
