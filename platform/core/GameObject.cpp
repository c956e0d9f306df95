/*
 * Keeps the effective active flag of a scene object in step with its own flag and its ancestors'
 * flags. Both set_active and a parent change end in refresh_active, which stores the result, stops
 * routines through the World, descends the subtree and then calls the component hooks. Path
 * queries walk the node parents up to the root instead of storing anything.
 */
#include "platform/core/GameObject.hpp"

#include "platform/core/World.hpp"

namespace eng {

ObjectId handle_id(const GameObject& o) { return o.id(); }

GameObject::GameObject(World& world, std::string name, ObjectId id)
    : m_world(&world), m_name(std::move(name)), m_id(id), m_node(*this) {}

GameObject::~GameObject() = default;

std::string GameObject::path() const {
  std::string p = m_name;
  for (const Node* n = m_node.parent(); n; n = n->parent()) p = n->object().name() + "/" + p;
  return p;
}

bool GameObject::has_path(std::string_view path) const {
  // Matched from the end, name by name, so nothing is built.
  const GameObject* o = this;
  for (;;) {
    const std::string& n = o->m_name;
    // For "A/B" on B under A, this strips "B", then "/", then "A", and the root accepts because
    // nothing is left. "XB" fails because the character before "B" is not a slash.
    if (path.size() < n.size() || path.substr(path.size() - n.size()) != n) return false;
    path.remove_suffix(n.size());
    const Node* parent = o->m_node.parent();
    if (!parent) return path.empty();
    if (path.empty() || path.back() != '/') return false;
    path.remove_suffix(1);
    o = &parent->object();
  }
}

void GameObject::attach(std::unique_ptr<Component> c) {
  c->m_object = this;
  // The owner must be set first: registering puts the component in the world's list, whose passes
  // read m_object.
  m_world->register_component(*c);
  m_components.push_back(std::move(c));
}

void GameObject::set_active(bool active) {
  if (m_activeSelf == active) return;
  m_activeSelf = active;
  const Node* p = m_node.parent();
  refresh_active(p ? p->object().active_in_hierarchy() : true);
}

void GameObject::refresh_active(bool parentActive) {
  const bool now = parentActive && m_activeSelf && !m_destroying;
  const bool was = m_activeInHierarchy;
  m_activeInHierarchy = now;
  if (was && !now) m_world->stop_object_routines(*this);
  for (Node* child : m_node.children()) child->object().refresh_active(now);
  // World::destroy sets m_destroying before it refreshes, so a destroyed object loses its routines
  // but gets no OnDisable.
  if (was && !now && !m_destroying)
    for (auto& c : m_components) c->OnDisable();
  if (!was && now) {
    // Children first, then this object, like the Start order of a subtree.
    for (auto& c : m_components) c->OnEnable();
  }
}

void GameObject::on_parent_changed() {
  const Node* p = m_node.parent();
  refresh_active(p ? p->object().active_in_hierarchy() : true);
}

void GameObject::dont_destroy_on_load() {
  // Only whole trees survive: the mark goes on the root.
  GameObject* root = this;
  while (root->m_node.parent()) root = &root->m_node.parent()->object();
  root->m_survives = true;
}

}  // namespace eng
