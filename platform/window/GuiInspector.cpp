/*
 * Draws a debug window with the object tree on the left and the selected object's transform and
 * components on the right. A draw starts by clearing the edit count and the reference rows, then
 * fills them as widgets change values and references are shown. Component fields arrive through
 * Describe(), which calls back into Reader, and Reader turns them into ImGui widgets. A click on a
 * tree node or a reference button changes the one shared selection. When the inspector is not
 * editable, values are drawn greyed and changes are not written back.
 */
#include "platform/window/GuiInspector.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include <imgui.h>
#include <imgui_stdlib.h>

#include "platform/core/Fields.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"

namespace eng {

namespace {
// Rotation about z of a quaternion, in degrees.
float z_degrees(const Quat& q) { return glm::degrees(2.0f * std::atan2(q.z, q.w)); }
}  // namespace

// Draws one component's description: values as widgets (read-only ones
// greyed), curves as their key count, references as buttons naming the
// target's path. A list folds under its name.
class GuiInspector::Reader : public Fields {
 public:
  explicit Reader(GuiInspector& owner) : m_owner(owner) {}

  void value(const char* name, bool& v) override {
    edit(name, v, [](const char* l, bool& x) { return ImGui::Checkbox(l, &x); });
  }
  void value(const char* name, std::int32_t& v) override {
    edit(name, v, [](const char* l, std::int32_t& x) { return ImGui::InputInt(l, &x); });
  }
  void value(const char* name, float& v) override {
    // A minimum equal to the maximum (both 0) means no limits in ImGui, so the drag is not held to
    // a range.
    edit(name, v, [](const char* l, float& x) { return ImGui::DragFloat(l, &x, 0.01f, 0.0f, 0.0f, "%.4g"); });
  }
  void value(const char* name, double& v) override {
    edit(name, v, [](const char* l, double& x) { return ImGui::InputDouble(l, &x, 0.0, 0.0, "%.6g"); });
  }
  void value(const char* name, std::string& v) override {
    edit(name, v, [](const char* l, std::string& x) { return ImGui::InputText(l, &x); });
  }
  void value(const char* name, Vec2& v) override {
    edit(name, v, [](const char* l, Vec2& x) { return ImGui::DragFloat2(l, &x.x, 0.01f); });
  }
  void value(const char* name, Vec3& v) override {
    edit(name, v, [](const char* l, Vec3& x) { return ImGui::DragFloat3(l, &x.x, 0.01f); });
  }
  void value(const char* name, Color& v) override {
    edit(name, v, [](const char* l, Color& x) { return ImGui::ColorEdit4(l, &x.r); });
  }
  void curve(const char* name, Curve& c, std::size_t) override {
    Row row(*this, name);
    if (row.shown) ImGui::Text("%s: curve, %zu keys", row.label, c.keys().size());
  }

 protected:
  void reference(const char* name, GameObject* target, bool required) override {
    Row row(*this, name, false);  // a press selects the target: reading, not editing
    if (!row.shown) return;
    // A null name stands for a list element, so the recorded field is built from the list: the
    // third element of a list "doors" becomes "doors[2]".
    const std::string field = name ? std::string(name) : m_listName + row.label;
    const std::string path = target ? target->path() : std::string();
    ImGui::TextUnformatted(name ? name : row.label);
    ImGui::SameLine(150.0f);
    if (target) {
      // Shows in the next draw: draw_details() already holds its object and finishes it first.
      if (ImGui::SmallButton(path.c_str())) m_owner.m_selected = target;
    } else {
      ImGui::TextColored(required ? ImVec4(1.0f, 0.35f, 0.3f, 1.0f) : ImGui::GetStyle().Colors[ImGuiCol_TextDisabled],
                         required ? "(not set)" : "(none)");
    }
    // The rect calls refer to the last item, so they have to follow the button or text directly.
    // The row keeps screen coordinates, and an empty path when there is no target.
    const ImVec2 lo = ImGui::GetItemRectMin(), hi = ImGui::GetItemRectMax();
    m_owner.m_refRows.push_back(RefRow{field, path, lo.x, lo.y, hi.x, hi.y});
  }
  void begin_list(const char* name, std::size_t size, std::size_t, bool) override {
    ImGui::PushID(m_id++);
    m_listName = name;
    m_index = 0;
    m_inList = true;
    // The name is the ID and the size is only part of the label, so a change of size alone does
    // not reset whether the list is folded.
    m_listOpen = ImGui::TreeNodeEx(name, ImGuiTreeNodeFlags_DefaultOpen, "%s (%zu)", name, size);
  }
  void end_list() override {
    // TreeNodeEx pushes only when open, so the pop depends on it; the PushID of begin_list() is
    // undone either way.
    if (m_listOpen) ImGui::TreePop();
    ImGui::PopID();
    m_inList = m_listOpen = false;
  }

 private:
  // One field's widget scope: a unique ID (names may repeat, e.g. a count
  // shown beside the list it counts), the label, greyed when read-only.
  struct Row {
    // Counts an element and takes an ID even when its list is folded, so the IDs of fields after
    // the list do not shift when it folds. The caller checks shown before drawing.
    Row(Reader& r, const char* name, bool edits = true) : reader(r) {
      if (r.m_inList) {
        std::snprintf(index, sizeof index, "[%zu]", r.m_index++);
        label = index;
        shown = r.m_listOpen;
      } else {
        label = name;
      }
      ImGui::PushID(r.m_id++);
      readOnly = edits && (r.read_only() || !r.m_owner.m_editable);
      if (readOnly) ImGui::BeginDisabled();
    }
    ~Row() {
      if (readOnly) ImGui::EndDisabled();
      ImGui::PopID();
    }
    Reader& reader;
    char index[24] = {};
    const char* label = "";
    bool shown = true;
    bool readOnly = false;
  };

  // One value's widget. Greyed and drawn from a copy when the field is
  // read-only or the inspector only reads: nothing it does reaches the field.
  template <class T, class Draw>
  void edit(const char* name, T& v, Draw draw) {
    Row row(*this, name);
    if (!row.shown) return;
    if (row.readOnly) {
      T copy = v;
      draw(row.label, copy);
      return;
    }
    if (draw(row.label, v)) edited();
  }

  // A held drag counts again in each draw in which it moves the value.
  void edited() {
    if (!read_only() && m_owner.m_editable) ++m_owner.m_edits;
  }

  GuiInspector& m_owner;
  int m_id = 0;
  std::string m_listName;
  std::size_t m_index = 0;
  bool m_inList = false;
  bool m_listOpen = false;
};

void GuiInspector::draw(World& world) {
  // Reset before the visibility check, so a hidden inspector leaves no edits or rows from the last
  // draw behind.
  m_edits = 0;
  m_refRows.clear();
  if (!m_visible) return;
  // ImGui places windows from the top left of the screen.
  ImGui::SetNextWindowPos(ImVec2(8.0f, 8.0f), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(560.0f, 520.0f), ImGuiCond_FirstUseEver);
  // Only the part from ### on makes the window's ID, so position and size survive the change of
  // title between the two modes.
  if (!ImGui::Begin(m_editable ? "Inspector (F1, editing)###inspector" : "Inspector (F1, read-only)###inspector",
                    &m_visible)) {
    // Begin needs its End even when it returns false, as for a collapsed window.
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
  // Read after the tree was drawn, so a click there shows in the same frame.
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
  // A leaf reports itself open but pushes nothing with these flags, which is why the TreePop below
  // also asks for children.
  if (children.empty()) flags |= ImGuiTreeNodeFlags_Leaf | ImGuiTreeNodeFlags_NoTreePushOnOpen;
  if (m_selected.get() == &object) flags |= ImGuiTreeNodeFlags_Selected;
  const bool dim = !object.active_in_hierarchy();
  if (dim) ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyle().Colors[ImGuiCol_TextDisabled]);
  const bool open = ImGui::TreeNodeEx(static_cast<const void*>(&object), flags, "%s", object.name().c_str());
  if (dim) ImGui::PopStyleColor();
  // A click that folds or unfolds the node does not select it.
  if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) m_selected = &object;
  if (open && !children.empty()) {
    for (Node* c : children)
      if (!c->object().destroying()) draw_tree(c->object());
    ImGui::TreePop();
  }
}

void GuiInspector::draw_details(GameObject& object) {
  ImGui::TextUnformatted(object.path().c_str());
  if (!m_editable) ImGui::BeginDisabled();
  bool active = object.active_self();
  if (ImGui::Checkbox("active", &active) && m_editable) {
    object.set_active(active);
    ++m_edits;
  }
  if (!m_editable) ImGui::EndDisabled();
  ImGui::SameLine();
  ImGui::Text("tag %s%s", object.tag().c_str(), object.active_in_hierarchy() ? "" : "  (hidden by a parent)");

  if (ImGui::CollapsingHeader("Transform", ImGuiTreeNodeFlags_DefaultOpen)) {
    Node& n = object.node();
    if (!m_editable) ImGui::BeginDisabled();
    Vec3 p = n.local_position();
    if (ImGui::DragFloat3("local_pos", &p.x, 0.01f) && m_editable) {
      n.set_local_position(p);
      ++m_edits;
    }
    // The quaternion holds half angles: z = w = 0.707 gives 45 degrees from atan2, doubled to 90.
    // An edit writes back a rotation built from this one angle.
    float rz = z_degrees(n.local_rotation());
    if (ImGui::DragFloat("local_rot_z", &rz, 0.5f) && m_editable) {
      n.set_local_rotation(rotation_z(rz));
      ++m_edits;
    }
    Vec3 s = n.local_scale();
    if (ImGui::DragFloat3("local_scale", &s.x, 0.01f) && m_editable) {
      n.set_local_scale(s);
      ++m_edits;
    }
    if (!m_editable) ImGui::EndDisabled();
    const Vec3 wp = n.position();
    const Vec3 ws = n.lossy_scale();
    ImGui::Text("pos (%.3f, %.3f, %.3f)  rot_z %.2f", wp.x, wp.y, wp.z, n.rotation_z_degrees());
    ImGui::Text("scale (%.3f, %.3f, %.3f)", ws.x, ws.y, ws.z);
  }

  int index = 0;
  for (const auto& c : object.components()) {
    // Two components of one type have the same header text; the index keeps their IDs apart. It
    // also separates their field IDs, which start at 0 in each new Reader.
    ImGui::PushID(index++);
    if (ImGui::CollapsingHeader(c->type_name(), ImGuiTreeNodeFlags_DefaultOpen)) {
      Reader reader(*this);
      c->Describe(reader);
    }
    ImGui::PopID();
  }
}

}  // namespace eng
