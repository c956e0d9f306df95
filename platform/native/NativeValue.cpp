#include "platform/native/NativeValue.hpp"

#include "platform/native/NativeError.hpp"
#include "platform/native/NativeInterface.hpp"
#include "platform/native/NativeObject.hpp"

namespace eng {

namespace {
[[noreturn]] void wrong(const NativeValue& v, const std::string& what, const char* expected) {
  throw NativeError(what + " is " + native_type_name(v) + ", expected " + expected);
}
}  // namespace

const char* native_type_name(const NativeValue& v) {
  switch (v.index()) {
    case 0: return "void";
    case 1: return "boolean";
    case 2: return "int";
    case 3: return "float";
    case 4:
    case 5: return "String";
    case 6: return "object";
    default: return "interface";
  }
}

bool as_bool(const NativeValue& v, const std::string& what) {
  if (const bool* b = std::get_if<bool>(&v)) return *b;
  wrong(v, what, "boolean");
}

std::int32_t as_int(const NativeValue& v, const std::string& what) {
  if (const std::int32_t* i = std::get_if<std::int32_t>(&v)) return *i;
  wrong(v, what, "int");
}

float as_float(const NativeValue& v, const std::string& what) {
  if (const float* f = std::get_if<float>(&v)) return *f;
  wrong(v, what, "float");
}

std::string as_string(const NativeValue& v, const std::string& what) {
  if (const std::string* s = std::get_if<std::string>(&v)) return *s;
  if (const NativeSecret* s = std::get_if<NativeSecret>(&v)) return s->text;
  wrong(v, what, "String");
}

NativeObjectPtr as_object(const NativeValue& v, const std::string& what) {
  if (const NativeObjectPtr* o = std::get_if<NativeObjectPtr>(&v); o && *o) return *o;
  wrong(v, what, "object");
}

NativeInterfacePtr as_interface(const NativeValue& v, const std::string& what) {
  if (const NativeInterfacePtr* i = std::get_if<NativeInterfacePtr>(&v); i && *i) return *i;
  wrong(v, what, "interface");
}

const NativeValue& native_arg(const NativeArgs& args, std::size_t index, const std::string& what) {
  if (index >= args.size())
    throw NativeError(what + " needs at least " + std::to_string(index + 1) + " arguments, got " +
                      std::to_string(args.size()));
  return args[index];
}

nlohmann::ordered_json native_to_json(const NativeValue& v) {
  using J = nlohmann::ordered_json;
  switch (v.index()) {
    case 1: return J(std::get<bool>(v));
    case 2: return J(std::get<std::int32_t>(v));
    case 3: return J(std::get<float>(v));
    case 4: return J(std::get<std::string>(v));
    case 5: return J("<secret>");
    case 6: {
      const NativeObjectPtr& o = std::get<NativeObjectPtr>(v);
      return J{{"object", o ? o->class_name() : std::string()}};
    }
    case 7: {
      const NativeInterfacePtr& i = std::get<NativeInterfacePtr>(v);
      return J{{"interface", i ? i->name() : std::string()}};
    }
    default: return J(nullptr);
  }
}

nlohmann::ordered_json native_to_json(const NativeArgs& args) {
  nlohmann::ordered_json a = nlohmann::ordered_json::array();
  for (const NativeValue& v : args) a.push_back(native_to_json(v));
  return a;
}

}  // namespace eng
