#pragma once
// Base of a scene-side object that implements a named native interface:
// hand native_interface() to the native side (as a constructor or method
// argument) and it calls back the interface's methods by name. The calls
// arrive in OnNativeCall on the main thread, at the frame's main-queue
// point, whatever thread the native side called from; so an implementation
// may touch game state.
#include <string>
#include <string_view>

#include "platform/base/MainQueue.hpp"
#include "platform/native/NativeInterface.hpp"

namespace eng {

class NativeProxy {
 public:
  explicit NativeProxy(std::string interfaceName, MainQueue& queue = MainQueue::process());
  // Calls still queued for this object are dropped (and logged) when they
  // arrive.
  virtual ~NativeProxy();
  NativeProxy(const NativeProxy&) = delete;
  NativeProxy& operator=(const NativeProxy&) = delete;

  const NativeInterfacePtr& native_interface() const { return m_interface; }
  const std::string& interface_name() const { return m_interface->name(); }

  // Main thread. A method this interface does not have should throw
  // NativeError (unknown_method); the error is logged, never passed back.
  virtual void OnNativeCall(std::string_view method, const NativeArgs& args) = 0;

 protected:
  [[noreturn]] void unknown_method(std::string_view method) const;
  std::string where(std::string_view method) const;

 private:
  NativeInterfacePtr m_interface;
};

}  // namespace eng
