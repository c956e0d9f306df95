#include "platform/base/MainQueue.hpp"

#include <exception>
#include <string>
#include <utility>

#include "platform/base/AssetError.hpp"
#include "platform/base/Report.hpp"

namespace eng {

namespace {
constexpr std::size_t kReserved = 16;
}

MainQueue::MainQueue() {
  m_posted.reserve(kReserved);
  m_running.reserve(kReserved);
}

MainQueue& MainQueue::process() {
  static MainQueue queue;
  return queue;
}

void MainQueue::post(Task task) {
  if (!task) return;
  std::lock_guard<std::mutex> lock(m_mutex);
  m_posted.push_back(std::move(task));
}

std::size_t MainQueue::drain() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_posted.empty()) return 0;
    m_running.swap(m_posted);
  }
  // Tasks run outside the lock, so a task may post again (for the next drain).
  const std::size_t n = m_running.size();
  for (std::size_t i = 0; i < n; ++i) {
    try {
      m_running[i]();
    } catch (const AssetError&) {
      m_running.clear();  // the run ends: a missing asset is not a game fault
      throw;
    } catch (const std::exception& e) {
      log_error(std::string("Main queue: a posted task stopped: ") + e.what());
    } catch (...) {
      log_error("Main queue: a posted task stopped: an unknown error");
    }
  }
  m_running.clear();
  return n;
}

std::size_t MainQueue::pending() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_posted.size();
}

}  // namespace eng
