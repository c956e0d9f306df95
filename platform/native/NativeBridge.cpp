/*
 * Keeps a table of classes by name and routes each operation through it. Constructing and static
 * access look the class up here, while calls on an object go to that object's own method table and
 * need no registration. The typed calls all pass through invoke() and then convert its result.
 * Operations are traced before they are checked, so a failed one still shows in the trace.
 */
#include "platform/native/NativeBridge.hpp"

#include "platform/native/NativeError.hpp"
#include "platform/base/Report.hpp"

namespace eng {

namespace {

// The map is built on first use, so no initialisation order between source files matters.
// std::less<> allows lookups by string_view without making a std::string.
std::map<std::string, NativeBridge::Class, std::less<>>& registry() {
  static std::map<std::string, NativeBridge::Class, std::less<>> classes;
  return classes;
}

void trace(const char* op, std::string_view className, std::string_view method, const NativeArgs& args) {
  report("native", Json{{"op", op},
                        {"class", std::string(className)},
                        {"method", std::string(method)},
                        {"args", native_to_json(args)}});
}

std::string member(std::string_view className, std::string_view name) {
  return std::string(className) + "." + std::string(name);
}

}  // namespace

// Replacing a class affects later lookups only; objects already constructed keep their own
// methods.
void NativeBridge::register_class(std::string name, Class definition) { registry()[std::move(name)] = std::move(definition); }

bool NativeBridge::unregister_class(std::string_view name) {
  auto& r = registry();
  const auto it = r.find(name);
  if (it == r.end()) return false;
  r.erase(it);
  return true;
}

bool NativeBridge::is_registered(std::string_view name) { return registry().find(name) != registry().end(); }

// The reference points into the registry. Registering other names leaves it valid, but this class
// must not be replaced or unregistered while one of its functions is running, since that would
// destroy the function.
const NativeBridge::Class& NativeBridge::find(std::string_view className) {
  const auto& r = registry();
  const auto it = r.find(className);
  if (it == r.end()) throw NativeError("native class '" + std::string(className) + "' is not registered");
  return it->second;
}

NativeObjectPtr NativeBridge::construct(std::string_view className, const NativeArgs& args) {
  trace("new", className, "<init>", args);
  const Class& c = find(className);
  // An empty std::function marks a class that offers only static members.
  if (!c.construct) throw NativeError("native class '" + std::string(className) + "' cannot be constructed");
  NativeObjectPtr o = c.construct(args);
  // Callers can rely on a non-null object from here on.
  if (!o) throw NativeError("native class '" + std::string(className) + "' gave no object");
  return o;
}

NativeValue NativeBridge::invoke(const NativeObjectPtr& object, std::string_view method, const NativeArgs& args) {
  if (!object) {
    // There is no object to ask for a class name, so the trace gets an empty one before the error
    // is raised.
    trace("call", "", method, args);
    throw NativeError("native method '" + std::string(method) + "' called on no object");
  }
  trace("call", object->class_name(), method, args);
  return object->invoke(method, args);
}

void NativeBridge::call(const NativeObjectPtr& object, std::string_view method, const NativeArgs& args) {
  // Whatever the method returns is dropped, so a method with a result can be called this way too.
  invoke(object, method, args);
}

std::int32_t NativeBridge::call_int(const NativeObjectPtr& object, std::string_view method, const NativeArgs& args) {
  // The conversion is given the class and method as a label, so that a wrong result type can be
  // traced to its call.
  return as_int(invoke(object, method, args), "the result of " + member(object->class_name(), method));
}

float NativeBridge::call_float(const NativeObjectPtr& object, std::string_view method, const NativeArgs& args) {
  return as_float(invoke(object, method, args), "the result of " + member(object->class_name(), method));
}

std::string NativeBridge::call_string(const NativeObjectPtr& object, std::string_view method, const NativeArgs& args) {
  return as_string(invoke(object, method, args), "the result of " + member(object->class_name(), method));
}

NativeValue NativeBridge::get_static(std::string_view className, std::string_view field) {
  trace("static", className, field, {});
  const Class& c = find(className);
  const auto it = c.staticFields.find(field);
  if (it == c.staticFields.end())
    throw NativeError("native class '" + std::string(className) + "' has no static field '" + std::string(field) + "'");
  // The stored function runs on each read, so a field may change its value between reads.
  return it->second();
}

NativeValue NativeBridge::call_static(std::string_view className, std::string_view method, const NativeArgs& args) {
  trace("static", className, method, args);
  const Class& c = find(className);
  const auto it = c.staticMethods.find(method);
  if (it == c.staticMethods.end())
    throw NativeError("native class '" + std::string(className) + "' has no static method '" + std::string(method) +
                      "'");
  return it->second(args);
}

}  // namespace eng
