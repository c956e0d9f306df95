/*
 * Passes a component's calls on to its object and that object's world, which keeps the routines;
 * they go through m_object, so the component must already belong to an object.
 */
#include "platform/core/Component.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"

namespace eng {

// Answers with the object's id, so components of one object share it.
ObjectId handle_id(const Component& c) { return c.gameObject().id(); }

Component::~Component() = default;

Node& Component::node() const { return m_object->node(); }
World& Component::world() const { return m_object->world(); }

void Component::StartRoutine(std::string_view name, Routine routine) {
  m_object->world().start_routine(*this, name, std::move(routine));
}
void Component::StopRoutine(std::string_view name) { m_object->world().stop_routines(*this, name, false); }
void Component::StopAllRoutines() { m_object->world().stop_routines(*this, {}, true); }
int Component::running_routines(std::string_view name) const {
  return m_object->world().count_routines(*this, name);
}

}  // namespace eng
