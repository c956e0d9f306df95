#pragma once
// The developer's inspector overlay (F1 in a window run that asks for it),
// drawn with Dear ImGui: the object tree, and for the selected object its
// transform and its components' value fields, and their references as the
// paths of the objects they point to (a press selects that object). Both come
// from each component's Describe, the listing the scene dump writes. It
// only shows what it reads unless it is made editable: then the active flag,
// the transform and the value fields can be changed in place.
#include <string>
#include <vector>

#include "platform/base/Handle.hpp"

namespace eng {

class World;
class GameObject;

class GuiInspector {
 public:
  bool visible() const { return m_visible; }
  void set_visible(bool on) { m_visible = on; }
  void toggle() { m_visible = !m_visible; }
  bool editable() const { return m_editable; }
  void set_editable(bool on) { m_editable = on; }

  // Draws the overlay window; call between ImGui::NewFrame and ImGui::Render.
  // Does nothing while hidden.
  void draw(World& world);

  GameObject* selected() const { return m_selected.get(); }
  void select(GameObject* object) { m_selected = object; }

  // Fields edited since the last draw began (always 0 unless editable).
  int edits() const { return m_edits; }

  // One reference row as last drawn: the field ("mc_fader", "mg_player[2]"),
  // the target's path (empty when unset) and the button's box in ImGui's
  // screen coordinates (y down).
  struct RefRow {
    std::string field;
    std::string path;
    float x0, y0, x1, y1;
  };
  const std::vector<RefRow>& reference_rows() const { return m_refRows; }

 private:
  class Reader;
  void draw_tree(GameObject& object);
  void draw_details(GameObject& object);

  Ref<GameObject> m_selected;
  bool m_visible = false;
  bool m_editable = false;
  int m_edits = 0;
  std::vector<RefRow> m_refRows;
};

}  // namespace eng
