#pragma once
// A component's one description of itself: its value fields, curves and
// references, each under its name in the code, with what the scene must set.
// The scene dump, the in-game inspector and the scene check are readers of
// this one list. Describing reads; only a reader that edits (the inspector)
// writes through the given references, and only when the user edits.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/base/Curve.hpp"
#include "platform/base/Handle.hpp"
#include "platform/base/Math.hpp"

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

  // A value that changes only through its owner's setter (it has to tell
  // someone): the reader sees a copy, and `apply` runs only when a reader
  // changed it.
  template <class T, class Apply>
  void value(const char* name, const T& current, Apply&& apply) {
    T v = current;
    value(name, v);
    if (!(v == current)) apply(v);
  }

  // Computed or read-only values: shown and dumped, never edited.
  template <class T>
  void shown(const char* name, T v) {
    const bool was = m_readOnly;
    m_readOnly = true;
    value(name, v);
    m_readOnly = was;
  }
  void shown(const char* name, const char* v) { shown(name, std::string(v ? v : "")); }

  // A list of values (colours, numbers, vectors) that needs at least
  // `atLeast` entries.
  template <class T>
  void values(const char* name, std::vector<T>& list, std::size_t atLeast = 0) {
    begin_list(name, list.size(), atLeast, false);
    for (std::size_t i = 0; i < list.size(); ++i) {
      if constexpr (std::is_same_v<T, bool>) {
        bool b = list[i];
        value(nullptr, b);
        if (b != list[i]) list[i] = b;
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
    begin_list(name, list.size(), atLeast, true);
    for (auto& r : list) reference(nullptr, target_of(r), true);
    end_list();
  }
  template <class T, std::size_t N>
  void refs(const char* name, Ref<T> (&list)[N]) {
    begin_list(name, N, N, true);
    for (auto& r : list) reference(nullptr, target_of(r), true);
    end_list();
  }
  template <class T, std::size_t N>
  void refs(const char* name, std::array<Ref<T>, N>& list) {
    begin_list(name, N, N, true);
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
  virtual void reference(const char* name, GameObject* target, bool required) = 0;
  // `refs`: a list of references (else of values).
  virtual void begin_list(const char* name, std::size_t size, std::size_t atLeast, bool refs) = 0;
  virtual void end_list() = 0;
  // A required value is missing (an empty asset path); readers that check report it.
  virtual void missing(const char*) {}
  // True while the value being read is only shown (a copy; editing it changes nothing).
  bool read_only() const { return m_readOnly; }

  template <class T>
  static GameObject* target_of(const Ref<T>& r) {
    return r.get() ? detail::object_of(r.id()) : nullptr;
  }

 private:
  bool m_readOnly = false;
};

}  // namespace eng
