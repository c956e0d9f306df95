#pragma once
// The in-game inspector overlay (F1 in the window), drawn with Dear ImGui:
// the object tree, and for the selected object its transform and its
// components' value fields, editable in place. The fields come from each
// component's Inspect, the same listing the scene dump writes.
#include "platform/Handle.hpp"
#include "platform/Inspector.hpp"

namespace eng {

class World;
class GameObject;

class GuiInspector : public Inspector {
 public:
  bool visible() const { return m_visible; }
  void set_visible(bool on) { m_visible = on; }
  void toggle() { m_visible = !m_visible; }

  // Draws the overlay window; call between ImGui::NewFrame and ImGui::Render.
  // Does nothing while hidden.
  void draw(World& world);

  GameObject* selected() const { return m_selected.get(); }
  void select(GameObject* object) { m_selected = object; }

  // Fields edited since the last draw began.
  int edits() const { return m_edits; }

  void field(const char* name, bool& v) override;
  void field(const char* name, std::int32_t& v) override;
  void field(const char* name, float& v) override;
  void field(const char* name, double& v) override;
  void field(const char* name, std::string& v) override;
  void field(const char* name, Vec2& v) override;
  void field(const char* name, Vec3& v) override;
  void field(const char* name, Color& v) override;

 private:
  void draw_tree(GameObject& object);
  void draw_details(GameObject& object);

  Ref<GameObject> m_selected;
  bool m_visible = false;
  int m_edits = 0;
};

}  // namespace eng
