#pragma once
// The bridge to the native side, by name: construct an object of a native
// class with arguments, call its methods (no result, int, float, String),
// read a class's static fields and call its static methods. Every operation
// is traced as a "native" event (op "new", "call" or "static", with the
// class, the method or field and the arguments; "<init>" names a
// constructor). Implementations of native interfaces are NativeProxy.
//
// The classes are registered by name: on the desktop our own ones
// (DesktopNative), in tests fakes. Anything not registered, or a member a
// class lacks, raises NativeError naming it. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/native/NativeObject.hpp"
#include "platform/native/NativeValue.hpp"

namespace eng {

class NativeBridge {
 public:
  // The platform player's class and its static field holding the running
  // activity, which native libraries take as their first argument.
  static constexpr const char* kPlayerClass = "com.frizzle.platform.Player";
  static constexpr const char* kCurrentActivity = "currentActivity";

  struct Class {
    // Empty when the class cannot be constructed.
    std::function<NativeObjectPtr(const NativeArgs&)> construct;
    std::map<std::string, std::function<NativeValue(const NativeArgs&)>, std::less<>> staticMethods;
    std::map<std::string, std::function<NativeValue()>, std::less<>> staticFields;
  };

  // Registers (or replaces) the class of that name.
  static void register_class(std::string name, Class definition);
  // False when no class had that name.
  static bool unregister_class(std::string_view name);
  static bool is_registered(std::string_view name);

  static NativeObjectPtr construct(std::string_view className, const NativeArgs& args = {});
  static void call(const NativeObjectPtr& object, std::string_view method, const NativeArgs& args = {});
  static std::int32_t call_int(const NativeObjectPtr& object, std::string_view method, const NativeArgs& args = {});
  static float call_float(const NativeObjectPtr& object, std::string_view method, const NativeArgs& args = {});
  static std::string call_string(const NativeObjectPtr& object, std::string_view method, const NativeArgs& args = {});
  // The static field's value as the class gives it now.
  static NativeValue get_static(std::string_view className, std::string_view field);
  static NativeValue call_static(std::string_view className, std::string_view method, const NativeArgs& args = {});

 private:
  static NativeValue invoke(const NativeObjectPtr& object, std::string_view method, const NativeArgs& args);
  static const Class& find(std::string_view className);
};

}  // namespace eng
