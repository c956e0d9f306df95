#include <gtest/gtest.h>

#include <string>

#include "game/frame/C_GameMananger.hpp"
#include "game/frame/C_Saund.hpp"
#include "game/menu/C_Meny.hpp"
#include "scene/SceneParts.hpp"
#include "tests/GameHarness.hpp"

using namespace testing_game;

namespace {
std::string check_message(eng::World& w) {
  try {
    scene::check_scene(w);
  } catch (const scene::SceneError& e) {
    return e.what();
  }
  return {};
}
}  // namespace

TEST(SceneCheck, AuthoredSceneIsCompleteAndAMissingReferenceIsNamed) {
  Game g;
  g.frames(1);
  EXPECT_EQ(check_message(g.world), "");

  C_Meny::mc_this->c_arrowMenyLeft = nullptr;
  EXPECT_EQ(check_message(g.world), "scene 0: C_Meny.c_arrowMenyLeft is not set");

  C_Meny::mc_this->c_arrowMenyLeft = C_Meny::mc_this->c_arrowMenyRight;
  C_GameMananger::mc_this->mg_player.pop_back();
  EXPECT_EQ(check_message(g.world), "scene 0: C_GameMananger.mg_player has 7 entries, needs 8");

  g.world.destroy(C_Saund::mc_this->ma_player->gameObject());
  C_GameMananger::mc_this->mg_player.push_back(C_GameMananger::mc_this->mg_player.front());
  EXPECT_EQ(check_message(g.world), "scene 0: C_Saund.ma_player is not set");
}

TEST(SceneCheck, ASceneWithoutTheManagerFails) {
  eng::World w{config()};
  w.create("Lonely").add<C_Meny>();
  EXPECT_EQ(check_message(w), "scene 0: needs exactly one C_GameMananger, has 0");
}
