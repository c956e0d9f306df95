/*
 * Publishes a job under one mutex and bumps a generation number to wake the workers, after which
 * they and the caller draw indices until none are left.
 */
#include "platform/base/WorkerPool.hpp"

#include <algorithm>

namespace eng {

WorkerPool& WorkerPool::instance() {
  // One fewer than the cores: the calling thread works too.
  static WorkerPool pool(std::clamp(std::thread::hardware_concurrency(), 1u, 16u) - 1u);
  return pool;
}

WorkerPool::WorkerPool(unsigned threads) {
  m_threads.reserve(threads);
  for (unsigned i = 0; i < threads; ++i) m_threads.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stop = true;
  }
  m_wake.notify_all();
  for (std::thread& t : m_threads) t.join();
}

// Called with the lock held and returns with it; letting go only around the call lets the calls
// overlap.
void WorkerPool::take_share(std::unique_lock<std::mutex>& lock) {
  while (m_fn && m_next < m_count) {
    const std::size_t i = m_next++;
    const auto* fn = m_fn;
    lock.unlock();
    (*fn)(i);
    lock.lock();
    if (++m_finished == m_count) m_done.notify_all();
  }
}

void WorkerPool::work() {
  std::unique_lock<std::mutex> lock(m_mutex);
  // A thread arriving after a job was published sits it out; the caller draws too, so it still
  // completes.
  std::size_t seen = m_generation;
  for (;;) {
    m_wake.wait(lock, [&] { return m_stop || m_generation != seen; });
    if (m_stop) return;
    seen = m_generation;
    take_share(lock);
  }
}

void WorkerPool::run(std::size_t n, const std::function<void(std::size_t)>& fn) {
  if (n == 0) return;
  if (m_threads.empty() || n == 1) {
    for (std::size_t i = 0; i < n; ++i) fn(i);
    return;
  }
  std::unique_lock<std::mutex> lock(m_mutex);
  m_fn = &fn;
  m_next = 0;
  m_count = n;
  m_finished = 0;
  ++m_generation;
  m_wake.notify_all();
  take_share(lock);
  // Drawn indices may still be running on workers, which use the caller's fn.
  m_done.wait(lock, [&] { return m_finished == m_count; });
  m_fn = nullptr;
}

}  // namespace eng
