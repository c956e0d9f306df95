/*
 * Base for native objects whose methods are found by name at run time: define() fills a table and
 * invoke() looks the method up and runs it.
 */
#include "platform/native/NativeObject.hpp"

#include "platform/native/NativeError.hpp"

namespace eng {

NativeObject::NativeObject(std::string className) : m_className(std::move(className)) {}

NativeObject::~NativeObject() = default;

bool NativeObject::has_method(std::string_view name) const { return m_methods.find(name) != m_methods.end(); }

NativeValue NativeObject::invoke(std::string_view method, const NativeArgs& args) {
  const auto it = m_methods.find(method);
  // An unknown name raises an error instead of being ignored.
  if (it == m_methods.end())
    throw NativeError("native class '" + m_className + "' has no method '" + std::string(method) + "'");
  return it->second(args);
}

// Defining a name again replaces the earlier method.
void NativeObject::define(std::string name, Method method) { m_methods[std::move(name)] = std::move(method); }

// Gives the "class.method" label that argument errors start with.
std::string NativeObject::where(std::string_view method) const { return m_className + "." + std::string(method); }

}  // namespace eng
