#include "app/Dump.hpp"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/base/ReplacingFile.hpp"
#include "platform/core/Camera.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Fields.hpp"
#include "platform/draw/SpriteView.hpp"
#include "platform/core/World.hpp"

namespace app {

using eng::Json;

double json_number(float v) {
  if (!std::isfinite(v)) return 0.0;  // JSON has no infinities; a dump shows 0
  char buf[32];
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
  // An older libc++ (the web toolchain's) has no to_chars for floats: the
  // fewest digits that read back as the same float, which is what it gives.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
    if (std::strtof(buf, nullptr) == v) break;
  }
#else
  const auto res = std::to_chars(buf, buf + sizeof buf - 1, v);
  *res.ptr = '\0';
#endif
  return std::strtod(buf, nullptr);
}
Json json_array(const eng::Vec2& v) { return Json::array({json_number(v.x), json_number(v.y)}); }
Json json_array(const eng::Vec3& v) { return Json::array({json_number(v.x), json_number(v.y), json_number(v.z)}); }
Json json_array(const eng::Color& v) {
  return Json::array({json_number(v.r), json_number(v.g), json_number(v.b), json_number(v.a)});
}

namespace {

// Reads a component's description into `fields` (values under their names;
// a list of values as name[0], name[1]...) and `refs` (paths or null, a list
// as a list). Curves are authored data and not dumped.
class JsonFields : public eng::Fields {
 public:
  // Both objects are held by reference and must outlive this reader. dump_object() makes a fresh
  // pair for each component, so equal field names in two components do not collide.
  JsonFields(Json& fields, Json& refs) : m_fields(fields), m_refs(refs) {}

  void value(const char* name, bool& v) override { put(name, v); }
  void value(const char* name, std::int32_t& v) override { put(name, v); }
  void value(const char* name, float& v) override { put(name, json_number(v)); }
  void value(const char* name, double& v) override { put(name, std::isfinite(v) ? v : 0.0); }
  void value(const char* name, std::string& v) override { put(name, v); }
  void value(const char* name, eng::Vec2& v) override { put(name, json_array(v)); }
  void value(const char* name, eng::Vec3& v) override { put(name, json_array(v)); }
  void value(const char* name, eng::Color& v) override { put(name, json_array(v)); }
  void curve(const char*, eng::Curve&, std::size_t) override {}

 protected:
  // A null name marks an element of the list now open: it waits in m_list until end_list() stores
  // the whole.
  void reference(const char* name, eng::GameObject* target, bool) override {
    Json path = target ? Json(target->path()) : Json(nullptr);
    if (name)
      m_refs[name] = std::move(path);
    else
      m_list.push_back(std::move(path));
  }
  // One list at a time: name, index and kind are single members, so a list opened inside another
  // would take their place. The name is kept as a pointer and must stay valid until end_list().
  void begin_list(const char* name, std::size_t, std::size_t, bool refs) override {
    m_listName = name;
    m_listIsRefs = refs;
    m_index = 0;
    m_list = Json::array();
  }
  void end_list() override {
    // Reference lists are stored even when empty, as []; an empty list of values leaves no trace,
    // since put() writes its elements one by one.
    if (m_listIsRefs) m_refs[m_listName] = std::move(m_list);
    m_listName = nullptr;
  }

 private:
  void put(const char* name, Json v) {
    if (name) {
      m_fields[name] = std::move(v);
      return;
    }
    // The second value of a list "speeds" lands under "speeds[1]".
    m_fields[std::string(m_listName) + "[" + std::to_string(m_index++) + "]"] = std::move(v);
  }

  Json& m_fields;
  Json& m_refs;
  const char* m_listName = nullptr;
  bool m_listIsRefs = false;
  std::size_t m_index = 0;
  Json m_list;
};

// The shown sprite and its tint, when the object draws one.
void add_sprite(const eng::GameObject& o, Json& j) {
  const eng::SpriteView* view = o.get<eng::SpriteView>();
  if (!view) return;
  j["sprite"] = view->sprite_name();
  j["tint"] = json_array(view->color());
}

// The object's 2D colliders: {"type", "enabled", "trigger", "bounds"} each,
// bounds being the placed shape's world box [min x, min y, max x, max y]
// (null while the collider takes no part in physics).
void add_colliders(const eng::GameObject& o, Json& j) {
  Json list = Json::array();
  for (const auto& c : o.components()) {
    const auto* col = dynamic_cast<const eng::Collider2D*>(c.get());
    if (!col) continue;
    // Read only when world_bounds() returns true; otherwise the bounds become null and these are
    // not looked at.
    eng::Vec2 lo, hi;
    Json bounds = col->world_bounds(lo, hi) ? Json::array({json_number(lo.x), json_number(lo.y), json_number(hi.x),
                                                           json_number(hi.y)})
                                            : Json(nullptr);
    list.push_back(Json{{"type", col->collider_type()},
                        {"enabled", col->enabled()},
                        {"trigger", col->is_trigger()},
                        {"bounds", std::move(bounds)}});
  }
  if (!list.empty()) j["colliders"] = std::move(list);
}

}  // namespace

Json dump_object(const eng::GameObject& o) {
  const eng::Node& n = o.node();
  Json j = Json::object();
  j["path"] = o.path();
  j["name"] = o.name();
  j["tag"] = o.tag();
  j["active"] = o.active_self();
  j["visible"] = o.active_in_hierarchy();
  j["pos"] = json_array(n.position());
  j["local_pos"] = json_array(n.local_position());
  j["rot_z"] = json_number(n.rotation_z_degrees());
  j["scale"] = json_array(n.lossy_scale());
  j["local_scale"] = json_array(n.local_scale());
  add_sprite(o, j);
  add_colliders(o, j);
  if (!o.components().empty()) {
    Json list = Json::array();
    for (const auto& c : o.components()) {
      Json fields = Json::object(), refs = Json::object();
      JsonFields in(fields, refs);
      c->Describe(in);
      list.push_back(Json{{"type", c->type_name()}, {"fields", std::move(fields)}, {"refs", std::move(refs)}});
    }
    j["components"] = std::move(list);
  }
  return j;
}

namespace {
// A rectangle of the screen (pixels from the lower left) as [x0, y0, x1, y1]
// in pixels from the top left.
Json screen_rect(const eng::World& world, float x, float y, float w, float h) {
  const float top = static_cast<float>(world.screen_height());
  return Json::array({json_number(x), json_number(top - (y + h)), json_number(x + w), json_number(top - y)});
}
}  // namespace

Json dump_scene(const eng::World& world) {
  Json j = Json::object();
  j["frame"] = world.frame();
  j["screen"] = Json::array({world.screen_width(), world.screen_height()});
  const eng::Letterbox& vp = world.viewport();
  if (const eng::Camera* cam = world.main_camera())
    j["camera"] = Json{{"pos", json_array(cam->node().position())},
                       {"half_height", json_number(cam->m_halfHeight)},
                       {"viewport", screen_rect(world, vp.x, vp.y, vp.w, vp.h)}};
  else
    j["camera"] = nullptr;
  Json overlays = Json::array();
  for (const eng::Overlay& o : world.overlays())
    overlays.push_back(Json{{"kind", eng::overlay_kind_name(o.kind)},
                            {"rect", screen_rect(world, o.rect.x, o.rect.y, o.rect.w, o.rect.h)}});
  j["overlays"] = std::move(overlays);
  Json objects = Json::array();
  world.for_each_object([&](eng::GameObject& o) { objects.push_back(dump_object(o)); });
  j["objects"] = std::move(objects);
  return j;
}

bool write_dump(const eng::World& world, const std::string& path, std::string& error) {
  const std::string text = dump_scene(world).dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
  return eng::ReplacingFile::write_all(path, text, "the dump", error);
}

}  // namespace app
