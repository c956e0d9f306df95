#pragma once
// The native side's hold on a scene-side implementation of a named native
// interface (see NativeProxy). Native code keeps it and calls the
// interface's methods by name, from any thread; each call is handed to the
// main queue and reaches the implementation on the main thread, in the
// order the calls were made. A call that arrives after the implementation
// is gone is logged and dropped.
#include <memory>
#include <string>

#include "platform/native/NativeValue.hpp"

namespace eng {

class MainQueue;
class NativeProxy;

class NativeInterface : public std::enable_shared_from_this<NativeInterface> {
 public:
  NativeInterface(std::string name, MainQueue& queue);
  NativeInterface(const NativeInterface&) = delete;
  NativeInterface& operator=(const NativeInterface&) = delete;

  // The interface's native name ("com.dazuvazovi.support.IOnSupport").
  const std::string& name() const { return m_name; }
  // Any thread. Queues the call of `method` for the main thread.
  void call(std::string method, NativeArgs args);

 private:
  friend class NativeProxy;
  // Main thread: traces the call and hands it to the implementation.
  void deliver(const std::string& method, const NativeArgs& args);

  const std::string m_name;
  MainQueue& m_queue;
  NativeProxy* m_target = nullptr;  // main thread only
};

}  // namespace eng
