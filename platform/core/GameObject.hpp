#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/base/Handle.hpp"
#include "platform/core/Node.hpp"

namespace eng {

class World;

// A scene object: a name, a tag, its own active flag, components and one node.
class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return m_name; }
  void set_name(std::string n) { m_name = std::move(n); }
  const std::string& tag() const { return m_tag; }
  void set_tag(std::string t) { m_tag = std::move(t); }
  bool compare_tag(std::string_view t) const { return m_tag == t; }

  bool active_self() const { return m_activeSelf; }
  bool active_in_hierarchy() const { return m_activeInHierarchy; }
  // Deactivating ends every routine of this object and of its descendants.
  void set_active(bool active);

  Node& node() { return m_node; }
  const Node& node() const { return m_node; }
  World& world() const { return *m_world; }
  ObjectId id() const { return m_id; }
  bool destroying() const { return m_destroying; }

  // "Root/Child/Name" from the root.
  std::string path() const;
  // Whether path() equals `path`, found without building it.
  bool has_path(std::string_view path) const;

  template <class T, class... Args>
  T& add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  template <class T>
  T* get() const {
    for (auto& c : m_components)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // The first component of type T on this object or below it, depth first.
  template <class T>
  T* get_in_children(bool includeInactive = true) const {
    if (auto* t = get<T>()) return t;
    for (Node* child : m_node.children()) {
      const GameObject& o = child->object();
      if (!includeInactive && !o.active_self()) continue;
      if (auto* t = o.get_in_children<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

  // The object (with its subtree) survives scene loads.
  void dont_destroy_on_load();
  bool survives_loads() const { return m_survives; }

 private:
  friend class World;
  friend class Node;
  GameObject(World& world, std::string name, ObjectId id);
  void attach(std::unique_ptr<Component> c);
  void on_parent_changed();
  void refresh_active(bool parentActive);

  World* m_world;
  std::string m_name;
  std::string m_tag = "Untagged";
  ObjectId m_id;
  // The flags the physics step reads for every collider sit beside the node.
  bool m_activeSelf = true;
  bool m_activeInHierarchy = true;
  bool m_survives = false;
  bool m_destroying = false;
  Node m_node;
  std::vector<std::unique_ptr<Component>> m_components;
};

ObjectId handle_id(const GameObject& o);

}  // namespace eng
