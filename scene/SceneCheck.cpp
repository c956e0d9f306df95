#include "game/frame/C_BorderAuto.hpp"
#include "game/frame/C_Buttons.hpp"
#include "game/frame/C_Cat.hpp"
#include "game/frame/C_GameMananger.hpp"
#include "game/frame/C_LightStart.hpp"
#include "game/frame/C_Saund.hpp"
#include "game/frame/C_Sky.hpp"
#include "game/frame/C_Spider.hpp"
#include "game/frame/C_Time.hpp"
#include "game/frame/C_UIController.hpp"
#include "game/frame/C_Variable.hpp"
#include "game/frame/Fader.hpp"
#include "game/menu/C_ArrowMeny.hpp"
#include "game/menu/C_Dress.hpp"
#include "game/menu/C_Meny.hpp"
#include "game/menu/C_PlayerStart.hpp"
#include "scene/SceneParts.hpp"

namespace scene {

namespace {

template <class R>
void require_all(const std::vector<R>& refs, std::size_t atLeast, const char* owner, const char* field) {
  if (refs.size() < atLeast)
    throw SceneError(std::string("scene 0: ") + owner + "." + field + " has " + std::to_string(refs.size()) +
                     " entries, needs " + std::to_string(atLeast));
  for (std::size_t i = 0; i < refs.size(); ++i) {
    const std::string name = std::string(field) + "[" + std::to_string(i) + "]";
    require(refs[i], owner, name.c_str());
  }
}

void check(const C_GameMananger& m) {
  const char* o = "C_GameMananger";
  require_all(m.mg_player, 8, o, "mg_player");
  require(m.mt_playerTransform, o, "mt_playerTransform");
  require(m.mg_game, o, "mg_game");
  require(m.mc_Variable, o, "mc_Variable");
  require(m.mc_UIController, o, "mc_UIController");
  require(m.mc_Saund, o, "mc_Saund");
  require(m.mc_Meny, o, "mc_Meny");
  require(m.mc_fader, o, "mc_fader");
  if (m.ac_playerMuve.keys().empty()) throw SceneError("scene 0: C_GameMananger.ac_playerMuve has no keys");
}

void check(const C_Variable& v) {
  if (v.mc_hairColor.size() < 8) throw SceneError("scene 0: C_Variable.mc_hairColor needs 8 colours");
  const eng::Curve* curves[] = {&v.ac_muveInstrument, &v.ac_muveInstrumentReturn, &v.ac_schadowInstrument,
                                &v.ac_schadowInstrumenReturnt, &v.ac_muveDecorX, &v.ac_muveDecorY,
                                &v.ac_returnDecorX, &v.ac_returnDecorY};
  for (const eng::Curve* c : curves)
    if (c->keys().size() < 2) throw SceneError("scene 0: a C_Variable curve has fewer than 2 keys");
}

void check(const Fader& f) { require(f.m_spRen, "Fader", "m_spRen"); }

void check(const C_Saund& s) {
  require(s.ma_bg, "C_Saund", "ma_bg");
  require(s.ma_ui, "C_Saund", "ma_ui");
  require(s.ma_workInstrument, "C_Saund", "ma_workInstrument");
  require(s.ma_player, "C_Saund", "ma_player");
}

void check(const C_UIController& u) {
  require_all(u.c_buttons, 2, "C_UIController", "c_buttons");
  require_all(u.c_border, 2, "C_UIController", "c_border");
}

void check(const C_Buttons& b) { require(b.mt_trans, "C_Buttons", "mt_trans"); }

void check(const C_Meny& m) {
  const char* o = "C_Meny";
  require(m.mg_bg, o, "mg_bg");
  require_all(m.c_playerStart, 3, o, "c_playerStart");
  require_all(m.mg_player, m.c_playerStart.size(), o, "mg_player");
  require(m.c_arrowMenyRight, o, "c_arrowMenyRight");
  require(m.c_arrowMenyLeft, o, "c_arrowMenyLeft");
  require_all(m.mg_button, 0, o, "mg_button");
  require_all(m.mp_particle, 3, o, "mp_particle");
}

void check(const C_ArrowMeny& a) {
  require(a.mc_collider, "C_ArrowMeny", "mc_collider");
  require(a.mt_transArrow, "C_ArrowMeny", "mt_transArrow");
}

void check(const C_PlayerStart& p) {
  require_all(p.c_dress, 1, "C_PlayerStart", "c_dress");
  require(p.mt_trans, "C_PlayerStart", "mt_trans");
  require(p.ma_anim, "C_PlayerStart", "ma_anim");
}

void check(const C_Dress& d) { require_all(d.mg_dress, 1, "C_Dress", "mg_dress"); }

void check(const C_Spider& s) {
  require(s.ml_line, "C_Spider", "ml_line");
  require(s.mt_spider, "C_Spider", "mt_spider");
  require(s.mt_parent, "C_Spider", "mt_parent");
  require(s.mc_collider, "C_Spider", "mc_collider");
}

void check(const C_Time& t) {
  for (std::size_t i = 0; i < t.mt_arrowTime.size(); ++i) {
    const std::string name = "mt_arrowTime[" + std::to_string(i) + "]";
    require(t.mt_arrowTime[i], "C_Time", name.c_str());
  }
}

void check(const C_Sky& s) { require_all(s.mt_cloud, 1, "C_Sky", "mt_cloud"); }
void check(const C_Cat& c) { require(c.ma_anim, "C_Cat", "ma_anim"); }
void check(const C_LightStart& l) {
  require(l.ms_spriteRenderer_0, "C_LightStart", "ms_spriteRenderer_0");
  require(l.ms_spriteRenderer_1, "C_LightStart", "ms_spriteRenderer_1");
}

template <class T>
int check_each(eng::World& w) {
  int n = 0;
  for (eng::Component* c : w.components())
    if (auto* t = dynamic_cast<T*>(c); t && !c->gameObject().destroying()) {
      check(*t);
      ++n;
    }
  return n;
}

template <class T>
void check_one(eng::World& w, const char* type) {
  const int n = check_each<T>(w);
  if (n != 1) throw SceneError(std::string("scene 0: needs exactly one ") + type + ", has " + std::to_string(n));
}

}  // namespace

void check_scene(eng::World& w) {
  check_one<C_GameMananger>(w, "C_GameMananger");
  check_one<C_Variable>(w, "C_Variable");
  check_one<Fader>(w, "Fader");
  check_one<C_Saund>(w, "C_Saund");
  check_one<C_UIController>(w, "C_UIController");
  check_one<C_Meny>(w, "C_Meny");
  check_each<C_Buttons>(w);
  check_each<C_ArrowMeny>(w);
  check_each<C_PlayerStart>(w);
  check_each<C_Dress>(w);
  check_each<C_Spider>(w);
  check_each<C_Time>(w);
  check_each<C_Sky>(w);
  check_each<C_Cat>(w);
  check_each<C_LightStart>(w);
}

}  // namespace scene
