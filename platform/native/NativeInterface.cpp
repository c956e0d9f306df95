/*
 * Carries calls from native code to the scene side: call() posts to the main queue, and deliver()
 * later traces the call and passes it to the receiver.
 */
#include "platform/native/NativeInterface.hpp"

#include <exception>

#include "platform/base/MainQueue.hpp"
#include "platform/native/NativeProxy.hpp"
#include "platform/base/Report.hpp"

namespace eng {

NativeInterface::NativeInterface(std::string name, MainQueue& queue) : m_name(std::move(name)), m_queue(queue) {}

void NativeInterface::call(std::string method, NativeArgs args) {
  // The queued task owns this object and its arguments, so the caller may let go of both.
  // shared_from_this() requires that a shared_ptr already owns the object.
  m_queue.post([self = shared_from_this(), method = std::move(method), args = std::move(args)] {
    self->deliver(method, args);
  });
}

void NativeInterface::deliver(const std::string& method, const NativeArgs& args) {
  report("native", Json{{"op", "callback"}, {"class", m_name}, {"method", method}, {"args", native_to_json(args)}});
  // Checked at delivery, as the receiver may vanish while the call waits.
  if (!m_target) {
    log_error("native callback " + m_name + "." + method + " arrived after its receiver was gone; dropped");
    return;
  }
  // A receiver's std::exception ends here and does not reach the queue.
  try {
    m_target->OnNativeCall(method, args);
  } catch (const std::exception& e) {
    log_error("native callback " + m_name + "." + method + " failed: " + e.what());
  }
}

}  // namespace eng
