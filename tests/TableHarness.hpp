#pragma once
// Scene 0 with the salon opened for one character, and pointer helpers in
// world units, for the table, decor and dress tests.
#include "game/frame/C_GameMananger.hpp"
#include "game/frame/C_Variable.hpp"
#include "game/menu/C_Meny.hpp"
#include "game/salon/C_MuveBG.hpp"
#include "game/salon/C_Player.hpp"
#include "platform/core/Camera.hpp"
#include "tests/GameHarness.hpp"

namespace testing_game {

struct SalonTable {
  Recorder rec;
  Game game;
  C_MuveBG* muve = nullptr;
  // The salon set up for `character` in `dress`; with `settle`, the start
  // slide has ended and input is open, as after the salon's fade-in.
  explicit SalonTable(int character = 3, int dress = 1, eng::AppConfig c = config(), bool settle = true)
      : game(std::move(c)) {
    game.frames(2);
    C_Meny::mc_this->m_idPlayerActive = character;
    C_GameMananger::mc_this->OnFaderChange(dress);
    muve = C_MuveBG::mc_this.get();
    if (settle) {
      game.seconds(1.2f);
      C_Variable::mc_this->m_clik = true;
      rec.clear();
    }
  }
  eng::World& world() { return game.world; }
  C_Variable& var() { return *C_Variable::mc_this; }
  int position() { return var().m_idMuveTable; }
  // One accepted scroll, run to its end.
  void scroll(int direction) {
    muve->f_SetMuveBG(direction);
    game.seconds(0.6f);
  }
  void go_to(int pos) {
    while (position() > pos) scroll(-1);
    while (position() < pos) scroll(+1);
  }
  eng::Vec2 screen(eng::Vec2 p) {
    const eng::Vec3 s = world().main_camera()->world_to_screen({p.x, p.y, 0.0f});
    return {s.x, s.y};
  }
  // Pointer state for the next frame, and at once for handlers called directly.
  void pointer(eng::Vec2 p, bool down) {
    eng::Pointer& ptr = world().pointer();
    ptr.rawScreen = ptr.screen = screen(p);
    ptr.rawDown = down;
  }
  // A swipe of real frames: press at `from`, move, release at `to`.
  void swipe(eng::Vec2 from, eng::Vec2 to) {
    pointer(from, true);
    game.frames(1);
    pointer({(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f}, true);
    game.frames(1);
    pointer(to, true);
    game.frames(1);
    pointer(to, false);
    game.frames(1);
  }
};

}  // namespace testing_game
