#pragma once
// Handles: references to scene objects and their components that read as
// empty once the target object is destroyed.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace eng {

class GameObject;

// Identifies one object for its whole life: a slot and the slot's
// generation at the time the object took it.
struct ObjectId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0 never names a live object
  friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

// Raised when code reaches through an empty handle. The engine catches it
// at the callback that made the call, logs it and carries on.
class DeadHandle : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {
// True while the object is alive.
bool alive(ObjectId id);
// The object in a live slot, or nullptr.
GameObject* object_of(ObjectId id);
// Name of the object last destroyed in this slot (for messages).
std::string dead_name(ObjectId id);
[[noreturn]] void throw_dead(ObjectId id, const char* type);
ObjectId id_of(const GameObject& o);
}  // namespace detail

// A handle to a GameObject, a Node or a Component: anything for which an
// overload `ObjectId handle_id(const T&)` names the owning object.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : m_ptr(target), m_id(target ? handle_id(*target) : ObjectId{}) {}  // NOLINT
  Ref(T& target) : Ref(&target) {}

  // The target, or nullptr when the handle was never set or its object died.
  T* get() const { return (m_ptr && detail::alive(m_id)) ? m_ptr : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  bool empty() const { return get() == nullptr; }

  // Reaching through an empty handle raises DeadHandle (caught by the engine).
  T* operator->() const { return checked(); }
  T& operator*() const { return *checked(); }
  T* checked() const {
    T* p = get();
    if (!p) detail::throw_dead(m_id, m_ptr ? "destroyed object" : "unset reference");
    return p;
  }
  void reset() {
    m_ptr = nullptr;
    m_id = {};
  }
  ObjectId id() const { return m_id; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  T* m_ptr = nullptr;
  ObjectId m_id{};
};

}  // namespace eng
