// The scene check: every component's own description says what it needs
// (references set, lists long enough, curves with keys, asset paths given);
// one loop reads them all. Below it, the rules no single list can say.
#include <string>

#include "game/frame/C_GameMananger.hpp"
#include "game/frame/C_Saund.hpp"
#include "game/frame/C_UIController.hpp"
#include "game/frame/C_Variable.hpp"
#include "game/frame/Fader.hpp"
#include "game/hair/C_HairController.hpp"
#include "game/hair/C_Sprite.hpp"
#include "game/menu/C_Meny.hpp"
#include "platform/core/Fields.hpp"
#include "scene/SceneParts.hpp"

namespace scene {

namespace {

// Throws SceneError at the first requirement of one component that is not met:
// "scene 0: <object path>: <Type>.<field> <what is wrong>".
class CheckFields : public eng::Fields {
 public:
  explicit CheckFields(const eng::Component& c) : m_component(c) {}

  void value(const char*, bool&) override { next(); }
  void value(const char*, std::int32_t&) override { next(); }
  void value(const char*, float&) override { next(); }
  void value(const char*, double&) override { next(); }
  void value(const char*, std::string&) override { next(); }
  void value(const char*, eng::Vec2&) override { next(); }
  void value(const char*, eng::Vec3&) override { next(); }
  void value(const char*, eng::Color&) override { next(); }
  void curve(const char* name, eng::Curve& c, std::size_t minKeys) override {
    if (c.keys().size() < minKeys)
      fail(name, "has " + std::to_string(c.keys().size()) + " keys, needs " + std::to_string(minKeys));
  }

 protected:
  void reference(const char* name, eng::GameObject* target, bool required) override {
    if (!target && required) fail(name ? std::string(name) : entry(), "is not set");
    next();
  }
  void begin_list(const char* name, std::size_t size, std::size_t atLeast, bool) override {
    if (size < atLeast)
      fail(name, "has " + std::to_string(size) + " entries, needs " + std::to_string(atLeast));
    m_list = name;
    m_index = 0;
  }
  void end_list() override { m_list = nullptr; }
  void missing(const char* name) override { fail(name, "is empty"); }

 private:
  void next() {
    if (m_list) ++m_index;
  }
  std::string entry() const { return std::string(m_list) + "[" + std::to_string(m_index) + "]"; }
  [[noreturn]] void fail(const std::string& field, const std::string& what) const {
    throw SceneError("scene 0: " + m_component.gameObject().path() + ": " + m_component.type_name() + "." + field +
                     " " + what);
  }

  const eng::Component& m_component;
  const char* m_list = nullptr;
  std::size_t m_index = 0;
};

template <class T>
int count_live(eng::World& w) {
  int n = 0;
  for (eng::Component* c : w.components())
    if (dynamic_cast<T*>(c) && !c->gameObject().destroying()) ++n;
  return n;
}

// The controllers the others reach through their class-wide pointer.
template <class T>
void exactly_one(eng::World& w) {
  const int n = count_live<T>(w);
  if (n != 1)
    throw SceneError(std::string("scene 0: needs exactly one ") + T::static_type_name() + ", has " +
                     std::to_string(n));
}

// The menu walks its characters and their objects with one index.
void same_count(const C_Meny& m) {
  if (m.mg_player.size() != m.c_playerStart.size())
    throw SceneError("scene 0: " + m.gameObject().path() + ": C_Meny.mg_player has " +
                     std::to_string(m.mg_player.size()) + " entries, needs one per c_playerStart (" +
                     std::to_string(m.c_playerStart.size()) + ")");
}

}  // namespace

void check_components(eng::World& w) {
  for (eng::Component* c : w.components()) {
    if (c->gameObject().destroying()) continue;
    CheckFields check(*c);
    c->Describe(check);
    if (const auto* m = dynamic_cast<const C_Meny*>(c)) same_count(*m);
  }
}

void check_scene(eng::World& w) {
  exactly_one<C_GameMananger>(w);
  exactly_one<C_Variable>(w);
  exactly_one<Fader>(w);
  exactly_one<C_Saund>(w);
  exactly_one<C_UIController>(w);
  exactly_one<C_Meny>(w);
  exactly_one<C_Sprite>(w);
  exactly_one<C_HairController>(w);
  check_components(w);
}

}  // namespace scene
