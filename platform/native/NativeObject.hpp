#pragma once
// An object of a native class, as the native side implements it. On a phone
// this would wrap the platform's object; on the desktop our own classes
// derive from it and define their methods by name. Reached through
// NativeBridge, which traces every call.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/native/NativeValue.hpp"

namespace eng {

class NativeObject {
 public:
  using Method = std::function<NativeValue(const NativeArgs&)>;

  explicit NativeObject(std::string className);
  virtual ~NativeObject();
  NativeObject(const NativeObject&) = delete;
  NativeObject& operator=(const NativeObject&) = delete;

  const std::string& class_name() const { return m_className; }
  bool has_method(std::string_view name) const;
  // Runs the method; NativeError when the class has no method of that name.
  NativeValue invoke(std::string_view method, const NativeArgs& args);

 protected:
  // Defines (or redefines) a method. One name serves every argument count;
  // the method looks at args.size() to tell its overloads apart.
  void define(std::string name, Method method);
  // "<class>.<method>" for messages about a method's arguments.
  std::string where(std::string_view method) const;

 private:
  std::string m_className;
  std::map<std::string, Method, std::less<>> m_methods;
};

}  // namespace eng
