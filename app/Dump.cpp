#include "app/Dump.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/Camera.hpp"
#include "platform/Collider2D.hpp"
#include "platform/GameObject.hpp"
#include "platform/JsonInspector.hpp"
#include "platform/SpriteView.hpp"
#include "platform/World.hpp"

namespace app {

using eng::Json;
using eng::JsonInspector;

namespace {

// The shown sprite and its tint, when the object draws one.
void add_sprite(const eng::GameObject& o, Json& j) {
  const eng::SpriteView* view = o.get<eng::SpriteView>();
  if (!view) return;
  j["sprite"] = view->sprite_name();
  j["tint"] = JsonInspector::array(view->color());
}

// The object's 2D colliders: {"type", "enabled", "trigger"} each.
void add_colliders(const eng::GameObject& o, Json& j) {
  Json list = Json::array();
  for (const auto& c : o.components()) {
    const auto* col = dynamic_cast<const eng::Collider2D*>(c.get());
    if (!col) continue;
    list.push_back(Json{{"type", col->collider_type()}, {"enabled", col->enabled()}, {"trigger", col->is_trigger()}});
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
  j["pos"] = JsonInspector::array(n.position());
  j["local_pos"] = JsonInspector::array(n.local_position());
  j["rot_z"] = JsonInspector::number(n.rotation_z_degrees());
  j["scale"] = JsonInspector::array(n.lossy_scale());
  j["local_scale"] = JsonInspector::array(n.local_scale());
  add_sprite(o, j);
  add_colliders(o, j);
  if (!o.components().empty()) {
    Json list = Json::array();
    for (const auto& c : o.components()) {
      Json fields = Json::object();
      JsonInspector in(fields);
      c->Inspect(in);
      list.push_back(Json{{"type", c->type_name()}, {"fields", std::move(fields)}});
    }
    j["components"] = std::move(list);
  }
  return j;
}

Json dump_scene(const eng::World& world) {
  Json j = Json::object();
  j["frame"] = world.frame();
  j["screen"] = Json::array({world.screen_width(), world.screen_height()});
  if (const eng::Camera* cam = world.main_camera())
    j["camera"] = Json{{"pos", JsonInspector::array(cam->node().position())},
                       {"half_height", JsonInspector::number(cam->m_halfHeight)}};
  else
    j["camera"] = nullptr;
  Json objects = Json::array();
  world.for_each_object([&](eng::GameObject& o) { objects.push_back(dump_object(o)); });
  j["objects"] = std::move(objects);
  return j;
}

bool write_dump(const eng::World& world, const std::string& path, std::string& error) {
  const std::string text = dump_scene(world).dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    error = path + ": cannot write the dump (" + std::strerror(errno) + ")";
    return false;
  }
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  if (std::fclose(f) != 0 || !ok) {
    error = path + ": cannot write the dump";
    return false;
  }
  return true;
}

}  // namespace app
