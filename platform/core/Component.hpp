#pragma once
#include <string_view>

#include "platform/base/Handle.hpp"
#include "platform/core/Routine.hpp"

namespace eng {

class GameObject;
class Node;
class Fields;
class Collider2D;
class World;

// Base of every component. Start runs once before the first update, in the
// first frame the object is active in the hierarchy; Update every frame while
// it is. The other callbacks run at the fixed moments of the frame.
class Component {
 public:
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // The class name as the code spells it ("C_Meny"); used by dumps.
  virtual const char* type_name() const = 0;
  // The component's one description of its fields and references (Fields.hpp).
  virtual void Describe(Fields&) {}

  virtual void Start() {}
  virtual void Update() {}
  // The object became active in the hierarchy (it was made active, or its
  // parent was); not called for the activity an object is created with. It
  // can come before Start, when an object is shown for the first time later.
  virtual void OnEnable() {}
  // The object stopped being active in the hierarchy (it or a parent was made
  // inactive); its routines have ended. Not called when it is destroyed.
  virtual void OnDisable() {}
  // True for components that take pointer presses on their object's collider.
  virtual bool has_pointer_handler() const { return false; }
  virtual void OnPointerDown() {}
  virtual void OnPointerDrag() {}
  virtual void OnPointerUp() {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}
  // Immediate-mode GUI drawing, once per drawn frame.
  virtual void OnGui() {}
  // The application lost (true) or regained (false) focus.
  virtual void OnApplicationPause(bool) {}

  GameObject& gameObject() const { return *m_object; }
  Node& node() const;
  World& world() const;
  bool started() const { return m_started; }

  // Routines. Start runs `routine` at once up to its first wait; later it
  // resumes once per frame when its wait is over. Starting on an object that
  // is not active in the hierarchy logs an error and does nothing.
  void StartRoutine(std::string_view name, Routine routine);
  // Stops every running copy of `name` on this component.
  void StopRoutine(std::string_view name);
  void StopAllRoutines();
  // Number of running routines with this name on this component.
  int running_routines(std::string_view name) const;

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class World;
  GameObject* m_object = nullptr;
  bool m_started = false;
};

ObjectId handle_id(const Component& c);

}  // namespace eng

// Declares the type name of a component class.
// Works in local classes too (test fixtures), so it declares no static data.
#define ENG_COMPONENT(Type)                                  \
 public:                                                     \
  static constexpr const char* static_type_name() { return #Type; } \
  const char* type_name() const override { return #Type; }   \
                                                             \
 private:
