/*
 * Draws the inspector window with ImGui and is itself the Inspector that components list their
 * fields to. The tree sets the selection and the details pane reads it; there a component's
 * Inspect calls back into the field overloads, whose widgets edit the given value in place.
 * Changes are counted from the start of a draw.
 */
#include "platform/GuiInspector.hpp"

#include <cmath>
#include <string>

#include <imgui.h>
#include <imgui_stdlib.h>

#include "platform/GameObject.hpp"
#include "platform/World.hpp"

namespace eng {

namespace {
// Rotation about z of a quaternion, in degrees.
float z_degrees(const Quat& q) { return glm::degrees(2.0f * std::atan2(q.z, q.w)); }
}  // namespace

void GuiInspector::draw(World& world) {
  // Reset before the visibility test, so a hidden inspector reports no edits.
  m_edits = 0;
  if (!m_visible) return;
  // ImGui places windows from the top left of the screen.
  ImGui::SetNextWindowPos(ImVec2(8.0f, 8.0f), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(560.0f, 520.0f), ImGuiCond_FirstUseEver);
  // ImGui needs End even when Begin returns false for a collapsed window. The close button clears
  // m_visible.
  if (!ImGui::Begin("Inspector (F1)", &m_visible)) {
    ImGui::End();
    return;
  }
  // The game's GUI uses big letters for children; the inspector is for us.
  ImGui::SetWindowFontScale(0.6f);
  ImGui::Text("frame %llu   play time %.3f s   components %zu", static_cast<unsigned long long>(world.frame()),
              world.play_time(), world.components().size());
  ImGui::Separator();
  ImGui::BeginChild("tree", ImVec2(220.0f, 0.0f), true);
  for (GameObject* root : world.roots()) draw_tree(*root);
  ImGui::EndChild();
  ImGui::SameLine();
  ImGui::BeginChild("details", ImVec2(0.0f, 0.0f), true);
  // The tree is drawn first, so a click there shows its details in the same frame.
  if (GameObject* o = m_selected.get())
    draw_details(*o);
  else
    ImGui::TextDisabled("Select an object in the tree.");
  ImGui::EndChild();
  ImGui::End();
}

void GuiInspector::draw_tree(GameObject& object) {
  ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_OpenOnDoubleClick |
                             ImGuiTreeNodeFlags_SpanAvailWidth;
  const auto& children = object.node().children();
  // A leaf pushes nothing on ImGui's tree stack, so the TreePop below is skipped for objects
  // without children.
  if (children.empty()) flags |= ImGuiTreeNodeFlags_Leaf | ImGuiTreeNodeFlags_NoTreePushOnOpen;
  if (m_selected.get() == &object) flags |= ImGuiTreeNodeFlags_Selected;
  const bool dim = !object.active_in_hierarchy();
  if (dim) ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyle().Colors[ImGuiCol_TextDisabled]);
  // The object's address is the widget ID, so siblings with equal names stay apart and a rename
  // keeps the node open.
  const bool open = ImGui::TreeNodeEx(static_cast<const void*>(&object), flags, "%s", object.name().c_str());
  if (dim) ImGui::PopStyleColor();
  // A click on the arrow only folds the node and leaves the selection alone.
  if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) m_selected = &object;
  if (open && !children.empty()) {
    for (Node* c : children)
      if (!c->object().destroying()) draw_tree(c->object());
    ImGui::TreePop();
  }
}

void GuiInspector::draw_details(GameObject& object) {
  ImGui::TextUnformatted(object.path().c_str());
  bool active = object.active_self();
  // ImGui's widgets return true only on a change, so the object is written to only when the user
  // edits.
  if (ImGui::Checkbox("active", &active)) {
    object.set_active(active);
    ++m_edits;
  }
  ImGui::SameLine();
  ImGui::Text("tag %s%s", object.tag().c_str(), object.active_in_hierarchy() ? "" : "  (hidden by a parent)");

  if (ImGui::CollapsingHeader("Transform", ImGuiTreeNodeFlags_DefaultOpen)) {
    Node& n = object.node();
    Vec3 p = n.local_position();
    // ImGui writes three floats starting at x, so x, y and z must lie next to each other in Vec3.
    if (ImGui::DragFloat3("local_pos", &p.x, 0.01f)) {
      n.set_local_position(p);
      ++m_edits;
    }
    // A quarter turn has q.z and q.w both near 0.707; atan2 gives 45 degrees, doubled to 90.
    float rz = z_degrees(n.local_rotation());
    if (ImGui::DragFloat("local_rot_z", &rz, 0.5f)) {
      n.set_local_rotation(rotation_z(rz));
      ++m_edits;
    }
    Vec3 s = n.local_scale();
    if (ImGui::DragFloat3("local_scale", &s.x, 0.01f)) {
      n.set_local_scale(s);
      ++m_edits;
    }
    const Vec3 wp = n.position();
    const Vec3 ws = n.lossy_scale();
    ImGui::Text("pos (%.3f, %.3f, %.3f)  rot_z %.2f", wp.x, wp.y, wp.z, n.rotation_z_degrees());
    ImGui::Text("scale (%.3f, %.3f, %.3f)", ws.x, ws.y, ws.z);
  }

  int index = 0;
  for (const auto& c : object.components()) {
    // Two components may list a field of the same name; the index keeps their widget IDs apart.
    ImGui::PushID(index++);
    if (ImGui::CollapsingHeader(c->type_name(), ImGuiTreeNodeFlags_DefaultOpen)) c->Inspect(*this);
    ImGui::PopID();
  }
}

void GuiInspector::field(const char* name, bool& v) {
  if (ImGui::Checkbox(name, &v)) ++m_edits;
}
void GuiInspector::field(const char* name, std::int32_t& v) {
  if (ImGui::InputInt(name, &v)) ++m_edits;
}
void GuiInspector::field(const char* name, float& v) {
  // Equal minimum and maximum mean no limit to ImGui, so the value can be dragged below 0.
  if (ImGui::DragFloat(name, &v, 0.01f, 0.0f, 0.0f, "%.4g")) ++m_edits;
}
void GuiInspector::field(const char* name, double& v) {
  // Zero steps leave out the plus and minus buttons.
  if (ImGui::InputDouble(name, &v, 0.0, 0.0, "%.6g")) ++m_edits;
}
void GuiInspector::field(const char* name, std::string& v) {
  if (ImGui::InputText(name, &v)) ++m_edits;
}
void GuiInspector::field(const char* name, Vec2& v) {
  if (ImGui::DragFloat2(name, &v.x, 0.01f)) ++m_edits;
}
void GuiInspector::field(const char* name, Vec3& v) {
  if (ImGui::DragFloat3(name, &v.x, 0.01f)) ++m_edits;
}
void GuiInspector::field(const char* name, Color& v) {
  if (ImGui::ColorEdit4(name, &v.r)) ++m_edits;
}

}  // namespace eng
