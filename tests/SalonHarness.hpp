#pragma once
// Scene 0 with the salon opened, and a pointer driven in world units.
#include <string>
#include <vector>

#include "game/frame/C_GameMananger.hpp"
#include "game/hair/C_Hair.hpp"
#include "game/hair/C_HairController.hpp"
#include "game/hair/C_InstrumentButton.hpp"
#include "game/hair/C_InstrumentController.hpp"
#include "game/hair/Instruments.hpp"
#include "game/menu/C_Meny.hpp"
#include "game/salon/C_Player.hpp"
#include "platform/core/Animator.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/core/Camera.hpp"
#include "tests/GameHarness.hpp"

namespace testing_game {

struct SalonGame {
  Game game;
  explicit SalonGame(int character = 3, int dress = 0, eng::AppConfig c = config()) : game(std::move(c)) {
    // Past the menu's first fade-in.
    game.frames(200);
    C_Meny::mc_this->m_idPlayerActive = character;
    C_GameMananger::mc_this->OnFaderChange(dress);
    // The menu stays out of the strokes made here.
    game.world.find("Meny")->set_active(false);
    // The character has slid in and sits in the chair.
    game.frames(70);
  }
  eng::World& world() { return game.world; }
  C_InstrumentController& panel() { return *C_InstrumentController::mc_this; }
  C_InstrumentButton& icon(int id) {
    for (auto& b : panel().c_instrumentButton)
      if (b->m_idInstrumet == id) return *b;
    throw std::runtime_error("no icon " + std::to_string(id));
  }
  eng::GameObject& tool(int id) { return *panel().mg_instrument.at(static_cast<std::size_t>(id)); }
  // The instrument id of a tool (of the form or colour `variant`), from the table.
  static int id_of(E_Tool kind, int variant = 0) { return f_InstrumentId(*f_InstrumentOf(kind, variant)); }
  // The tap on an icon ending (the icon's release callback).
  void choose(int id) { icon(id).OnPointerUp(); }
  // The character's reaction or working wiggle moves its strands; stopped
  // here where a stroke aims at a strand's place.
  void still() { C_Player::mc_this->ma_anim->stop(); }
  int active_tools() {
    int n = 0;
    for (auto& g : panel().mg_instrument) n += g->active_self() ? 1 : 0;
    return n;
  }
  std::vector<C_Hair*> strands() {
    std::vector<C_Hair*> out;
    for (auto& h : C_HairController::mc_this->l_usedHair) out.push_back(h.get());
    return out;
  }
  // The middle of a strand's hit box, in world units.
  eng::Vec2 centre(const C_Hair& h) {
    const eng::Vec3 c = h.gameObject().get<eng::BoxCollider2D>()->world_center();
    return {c.x, c.y};
  }

  void frame(float dt = 1.0f / 60.0f) { game.world.step(dt); }
  void frames(int n) { game.frames(n); }
  void at(eng::Vec2 p) {
    const eng::Vec3 s = game.world.main_camera()->world_to_screen({p.x, p.y, 0.0f});
    game.world.pointer().rawScreen = {s.x, s.y};
  }
  void down(eng::Vec2 p) {
    at(p);
    game.world.pointer().rawDown = true;
    frame();
  }
  void move(eng::Vec2 p) {
    at(p);
    frame();
  }
  void up() {
    game.world.pointer().rawDown = false;
    frame();
  }
  // A held stroke through the points, one frame each, released at the end.
  void stroke(const std::vector<eng::Vec2>& pts) {
    down(pts.front());
    for (std::size_t i = 1; i < pts.size(); ++i) move(pts[i]);
    up();
  }
};

}  // namespace testing_game
