#pragma once
// A component's one description of itself: its value fields, curves and
// references, each under its name in the code, with what the scene must set.
// The scene dump, the in-game inspector and the scene check are readers of
// this one list. Describing reads; only a reader that edits (the inspector)
// writes through the given references, and only when the user edits.
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Curve.hpp"
#include "platform/Handle.hpp"
#include "platform/Math.hpp"

namespace eng {

class GameObject;

class Fields {
 public:
  virtual ~Fields() = default;

  // Value fields (plain members or class-wide values).
  virtual void value(const char* name, bool& v) = 0;
  virtual void value(const char* name, std::int32_t& v) = 0;
  virtual void value(const char* name, float& v) = 0;
  virtual void value(const char* name, double& v) = 0;
  virtual void value(const char* name, std::string& v) = 0;
  virtual void value(const char* name, Vec2& v) = 0;
  virtual void value(const char* name, Vec3& v) = 0;
  virtual void value(const char* name, Color& v) = 0;

  // Computed or read-only values: shown and dumped, never edited.
  template <class T>
  void shown(const char* name, T v) {
    value(name, v);
  }
  void shown(const char* name, const char* v) {
    std::string s = v ? v : "";
    value(name, s);
  }

  // A list of values (colours, numbers, vectors) that needs at least
  // `atLeast` entries.
  template <class T>
  void values(const char* name, std::vector<T>& list, std::size_t atLeast = 0) {
    begin_list(name, list.size(), atLeast);
    for (std::size_t i = 0; i < list.size(); ++i) {
      if constexpr (std::is_same_v<T, bool>) {
        bool b = list[i];
        value(nullptr, b);
      } else {
        value(nullptr, list[i]);
      }
    }
    end_list();
  }

  // An animation curve that needs at least `minKeys` keys.
  virtual void curve(const char* name, Curve& c, std::size_t minKeys = 1) = 0;

  // A reference to an object, node or component. Required unless `optional`.
  template <class T>
  void ref(const char* name, Ref<T>& r, bool optional = false) {
    reference(name, target_of(r), !optional);
  }
  // A list of references that needs at least `atLeast` entries, every one set.
  template <class T>
  void refs(const char* name, std::vector<Ref<T>>& list, std::size_t atLeast = 0) {
    begin_list(name, list.size(), atLeast);
    for (auto& r : list) reference(nullptr, target_of(r), true);
    end_list();
  }
  template <class T, std::size_t N>
  void refs(const char* name, Ref<T> (&list)[N]) {
    begin_list(name, N, N);
    for (auto& r : list) reference(nullptr, target_of(r), true);
    end_list();
  }

  // Asset paths (resource paths of clips or pictures), required unless empty is allowed.
  void asset(const char* name, std::string& path, bool optional = false) {
    if (!optional && path.empty()) missing(name);
    value(name, path);
  }

 protected:
  // `target` is the referenced object, or nullptr when unset or destroyed.
  // Inside a list `name` is nullptr.
  virtual void reference(const char* name, const GameObject* target, bool required) = 0;
  virtual void begin_list(const char* name, std::size_t size, std::size_t atLeast) = 0;
  virtual void end_list() = 0;
  // A required value is missing (an empty asset path); readers that check report it.
  virtual void missing(const char*) {}

  template <class T>
  static const GameObject* target_of(const Ref<T>& r) {
    const T* p = r.get();
    return p ? detail::object_of(handle_id(*p)) : nullptr;
  }
};

}  // namespace eng
