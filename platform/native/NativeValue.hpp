#pragma once
// Values that cross the native bridge: arguments of constructors, methods
// and callbacks, results of methods and static fields. The types are those
// the native side knows: nothing, boolean, int, float, String, an object of
// a native class, and an implementation of a native interface.
//
// A text marked secret (an access token) reaches the native side as an
// ordinary String, but every trace and message shows it as "<secret>".
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

class NativeObject;
class NativeInterface;
using NativeObjectPtr = std::shared_ptr<NativeObject>;
using NativeInterfacePtr = std::shared_ptr<NativeInterface>;

struct NativeSecret {
  std::string text;
};

using NativeValue =
    std::variant<std::monostate, bool, std::int32_t, float, std::string, NativeSecret, NativeObjectPtr, NativeInterfacePtr>;
using NativeArgs = std::vector<NativeValue>;

// Builders that never pick the wrong alternative (a string literal would
// otherwise be tempted by bool).
inline NativeValue native_bool(bool v) { return NativeValue{std::in_place_type<bool>, v}; }
inline NativeValue native_int(std::int32_t v) { return NativeValue{std::in_place_type<std::int32_t>, v}; }
inline NativeValue native_float(float v) { return NativeValue{std::in_place_type<float>, v}; }
inline NativeValue native_string(std::string v) { return NativeValue{std::in_place_type<std::string>, std::move(v)}; }
inline NativeValue native_secret(std::string v) { return NativeValue{std::in_place_type<NativeSecret>, NativeSecret{std::move(v)}}; }
inline NativeValue native_object(NativeObjectPtr v) { return NativeValue{std::in_place_type<NativeObjectPtr>, std::move(v)}; }
inline NativeValue native_interface(NativeInterfacePtr v) {
  return NativeValue{std::in_place_type<NativeInterfacePtr>, std::move(v)};
}

// "void", "boolean", "int", "float", "String", "object", "interface".
const char* native_type_name(const NativeValue& v);

// Readers; each throws NativeError naming `what` (for instance
// "com.x.Support.ToastShow argument 2") and both types when the value is of
// another type. A secret reads as its text.
bool as_bool(const NativeValue& v, const std::string& what);
std::int32_t as_int(const NativeValue& v, const std::string& what);
float as_float(const NativeValue& v, const std::string& what);
std::string as_string(const NativeValue& v, const std::string& what);
NativeObjectPtr as_object(const NativeValue& v, const std::string& what);
NativeInterfacePtr as_interface(const NativeValue& v, const std::string& what);

// The argument at `index` (0-based) of a call named `what`; throws
// NativeError when there are fewer.
const NativeValue& native_arg(const NativeArgs& args, std::size_t index, const std::string& what);

// For traces: texts and numbers as they are, an object as {"object": class},
// an interface as {"interface": name}, a secret as "<secret>".
nlohmann::ordered_json native_to_json(const NativeValue& v);
nlohmann::ordered_json native_to_json(const NativeArgs& args);

}  // namespace eng
