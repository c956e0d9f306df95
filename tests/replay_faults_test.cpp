// Strokes and drops replayed through the pointer as a child makes them, at
// awkward moments: a towel stroke that ends on a table icon, a piece dropped
// while the character twirls, a photo taken while a piece flies.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "app/InputScript.hpp"
#include "game/frame/C_Variable.hpp"
#include "game/hair/C_Hair.hpp"
#include "game/hair/C_HairController.hpp"
#include "game/hair/C_InstrumentButton.hpp"
#include "game/hair/C_InstrumentController.hpp"
#include "game/photo/C_Photo.hpp"
#include "game/salon/C_Decor.hpp"
#include "game/salon/C_DecorInit.hpp"
#include "game/salon/C_Player.hpp"
#include "platform/core/Animator.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "game/frame/C_Variable.hpp"
#include "tests/GameHarness.hpp"

using namespace testing_game;

namespace {

// Instruments and pieces by id.
constexpr int kTowel = 2, kShampoo = 0, kComb = 3;
constexpr int kNecklace = 0, kScarf = 2, kTopHat = 10;

// A visit replayed from the start: Pampkin (the monster seed 1 shows first)
// is chosen on the menu and the salon has faded in; further input lines are
// replayed from the next frame on.
struct Replayed {
  Recorder rec;
  Game game{config(1280, 720, 1)};
  app::InputScript input;
  Replayed() {
    play(R"({"f": 200, "tap": "Meny/BG/Players/Player_Pampkin"})");
    while (now() < 520) step();
  }
  eng::World& world() { return game.world; }
  std::uint64_t now() { return world().frame(); }
  // Table arrow taps, one scroll each, until the table shows `pos`.
  void go_to(int pos) {
    while (C_Variable::mc_this->m_idMuveTable > pos) {
      play("{\"f\": " + at(1) + ", \"tap\": \"Game/TableArrowRight\"}");
      run(40);
    }
  }
  // Lines as an input file has them, their frames counted from now.
  void play(const std::string& lines) {
    std::istringstream in(lines);
    std::string error;
    ASSERT_TRUE(input.parse(in, "replay.jsonl", error)) << error;
  }
  void step() {
    input.apply(world(), world().frame() + 1);
    world().step(1.0f / 60.0f);
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) step();
  }
  std::string at(std::uint64_t offset) { return std::to_string(now() + offset); }
  C_InstrumentButton& icon(int id) {
    for (auto& b : C_InstrumentController::mc_this->c_instrumentButton)
      if (b->m_idInstrumet == id) return *b;
    throw std::runtime_error("no icon " + std::to_string(id));
  }
  static std::string point(eng::Vec3 p) {
    std::string s = "[";
    s.append(std::to_string(p.x)).append(", ").append(std::to_string(p.y)).append("]");
    return s;
  }
  static std::string middle(eng::GameObject& o) { return point(app::tap_point(o)); }
  int held_strands() {
    int n = 0;
    for (auto& h : C_HairController::mc_this->l_usedHair) n += h->m_used ? 1 : 0;
    return n;
  }
};

}  // namespace

TEST(ReplayFaults, ATowelStrokeEndingOnATableIconLeavesNoStrandHeld) {
  Replayed r;
  r.play("{\"f\": " + r.at(1) + ", \"tap\": \"" + r.icon(kTowel).gameObject().path() + "\"}");
  r.run(40);
  ASSERT_TRUE(r.icon(kTowel)._work);
  // The stroke starts on the shampoo's icon and sweeps up over the head: the
  // icon chooses the shampoo at the release, before the towel's frame.
  // It then runs along the hair from one side of the head to the other.
  std::string lines = "{\"f\": " + r.at(1) + ", \"down\": " + Replayed::middle(r.icon(kShampoo).gameObject()) + "}\n";
  for (int i = 0; i <= 30; ++i) {
    const float x = -0.6f + 1.2f * static_cast<float>(i) / 30.0f;
    lines += "{\"f\": " + r.at(static_cast<std::uint64_t>(2 + i)) + ", \"move\": " +
             Replayed::point({x, 0.62f - 0.3f * std::abs(x), 0.0f}) + "}\n";
  }
  lines += "{\"f\": " + r.at(33) + ", \"up\": [0.6, 0.44]}";
  r.play(lines);
  int most = 0;
  for (int i = 0; i < 32; ++i) {
    r.step();
    most = std::max(most, r.held_strands());
  }
  ASSERT_GT(most, 0) << "the stroke never took a strand";
  r.run(2);
  EXPECT_TRUE(r.icon(kShampoo)._work);
  EXPECT_EQ(r.held_strands(), 0);
  // And the comb can take a strand again.
  r.play("{\"f\": " + r.at(1) + ", \"tap\": \"" + r.icon(kComb).gameObject().path() + "\"}");
  r.run(40);
  C_Player::mc_this->ma_anim->stop();
  // A comb stroke across the hair takes strands again.
  std::string comb = "{\"f\": " + r.at(1) + ", \"down\": [-0.6, 0.5]}\n";
  for (int i = 0; i <= 20; ++i)
    comb += "{\"f\": " + r.at(static_cast<std::uint64_t>(2 + i)) + ", \"move\": " +
            Replayed::point({-0.6f + 1.2f * static_cast<float>(i) / 20.0f, 0.62f - 0.3f * std::abs(-0.6f + 1.2f * static_cast<float>(i) / 20.0f), 0.0f}) + "}\n";
  comb += "{\"f\": " + r.at(23) + ", \"up\": [0.6, 0.44]}";
  r.play(comb);
  bool combed = false;
  for (int i = 0; i < 22; ++i) {
    r.step();
    combed = combed || r.held_strands() > 0;
  }
  EXPECT_TRUE(combed);
}

TEST(ReplayFaults, APieceDroppedMidTwirlIsWornAsItWasHeld) {
  Replayed r;
  r.go_to(-4);
  C_DecorInit& init = *C_DecorInit::mc_this;
  C_Decor& necklace = *init.c_decor[kNecklace];
  C_Decor& scarf = *init.c_decor[kScarf];
  // The scarf's look in the hand: its world scale while held.
  const eng::Vec3 table = scarf.mt_startParent->lossy_scale();
  const eng::Vec3 held = C_Player::mc_this->m_decorScale[static_cast<std::size_t>(scarf.m_idDecor)];
  const eng::Vec2 want{table.x * held.x, table.y * held.y};
  // The necklace goes on; its landing makes the character twirl.
  r.play("{\"f\": " + r.at(1) + ", \"drag\": {\"from\": " + Replayed::middle(necklace.gameObject()) +
         ", \"to\": [0.0, 0.3], \"frames\": 10}}");
  eng::Animator& anim = *C_Player::mc_this->ma_anim;
  int guard = 0;
  while (anim.current_clip() != "Dressing" && ++guard < 200) r.step();
  ASSERT_EQ(anim.current_clip(), "Dressing");
  // The scarf is dropped while the body is deep in the twirl.
  r.play("{\"f\": " + r.at(1) + ", \"drag\": {\"from\": " + Replayed::middle(scarf.gameObject()) +
         ", \"to\": [0.0, 0.3], \"frames\": 12}}");
  r.run(13);
  EXPECT_EQ(anim.current_clip(), "Dressing");
  r.run(150);  // the flight, the landing's own twirl and the rest after it
  anim.stop();
  ASSERT_EQ(scarf.node().parent(), scarf.mt_doneParent.get());
  // Each landing was heard.
  EXPECT_EQ(r.rec.count_sound("Saund/Effect/DecorLand"), 2);
  const eng::Vec3 worn = scarf.node().lossy_scale();
  EXPECT_NEAR(worn.x, want.x, 1e-3f);
  EXPECT_NEAR(worn.y, want.y, 1e-3f);
}

TEST(ReplayFaults, APhotoTakenWhileAPieceFliesShowsItWornAndFreesTheDecor) {
  Replayed r;
  r.go_to(-6);
  C_Decor& hat = *C_DecorInit::mc_this->c_decor[kTopHat];
  // The photo button is tapped, and while its squeeze runs the hat is
  // dropped on the head: the photo is taken as the hat flies.
  r.play("{\"f\": " + r.at(1) + ", \"tap\": \"Game/ButtonPhoto\"}\n{\"f\": " + r.at(3) +
         ", \"drag\": {\"from\": " + Replayed::middle(hat.gameObject()) + ", \"to\": [0.0, 0.5], \"frames\": 3}}");
  bool flying = false;
  for (int guard = 0; guard < 120 && !C_Photo::mc_this->m_photto; ++guard) {
    flying = !C_Variable::mc_this->m_muveDecor;
    r.step();
  }
  ASSERT_TRUE(C_Photo::mc_this->m_photto);
  ASSERT_TRUE(flying) << "the hat had landed before the photo";
  const eng::Vec3 want = C_Player::mc_this->m_decorPos[static_cast<std::size_t>(hat.m_idDecor)];
  const eng::Vec3 at = hat.node().local_position();
  EXPECT_NEAR(at.x, want.x, 1e-5f);
  EXPECT_NEAR(at.y, want.y, 1e-5f);
  EXPECT_TRUE(C_Variable::mc_this->m_muveDecor);
  EXPECT_TRUE(hat.mc_collider->enabled());
}
