#pragma once
// Work handed to the main thread by other threads.
//
// Everything of the game runs on the main thread. A few answers arrive on
// other threads (a native dialog's button, for instance); whoever receives
// such an answer posts a callable here, and the frame runs it on the main
// thread at one fixed point:
//
//   1. Time  2. Input  -> the main queue is drained here <-  3. Physics
//   4. Pointer events on colliders  5. Update  6. Routines  7. Scene reload
//   8. Draw
//
// So a posted callable sees this frame's pointer phases and runs before any
// trigger callback, pointer event, Update or routine of the frame; what it
// changes is seen by all of those in the same frame.
//
// post() may be called from any thread, at any time, also from inside a
// callable being drained (that one runs in the next drain, never in the
// current one). Callables run in the order they were posted. A callable that
// throws is logged as an error and the rest still run.
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class MainQueue {
 public:
  using Task = std::function<void()>;

  MainQueue();
  MainQueue(const MainQueue&) = delete;
  MainQueue& operator=(const MainQueue&) = delete;

  // The process's queue: the one World::step drains. It lives as long as
  // the process, so a thread may keep a reference to it.
  static MainQueue& process();

  // Thread-safe. Empty tasks are ignored.
  void post(Task task);
  // Main thread only: runs every task posted before this call began and
  // returns how many ran.
  std::size_t drain();
  // Thread-safe; tasks posted and not yet drained.
  std::size_t pending() const;

 private:
  mutable std::mutex m_mutex;
  std::vector<Task> m_posted;   // guarded by m_mutex
  std::vector<Task> m_running;  // main thread only; keeps its capacity
};

}  // namespace eng
