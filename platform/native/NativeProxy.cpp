#include "platform/native/NativeProxy.hpp"

#include <memory>

#include "platform/native/NativeError.hpp"

namespace eng {

NativeProxy::NativeProxy(std::string interfaceName, MainQueue& queue)
    : m_interface(std::make_shared<NativeInterface>(std::move(interfaceName), queue)) {
  m_interface->m_target = this;
}

NativeProxy::~NativeProxy() { m_interface->m_target = nullptr; }

void NativeProxy::unknown_method(std::string_view method) const {
  throw NativeError("native interface '" + interface_name() + "' has no method '" + std::string(method) + "'");
}

std::string NativeProxy::where(std::string_view method) const { return interface_name() + "." + std::string(method); }

}  // namespace eng
