/*
 * Checks that opening the salon brings up the chosen character with the right dress and hair, and
 * that the strands' hit boxes match what is drawn. Salon starts scene 0, sets the character on the
 * menu and runs the transition; the tests then read the state through the manager, the current
 * player and the list of used strands. The box tests come at the same rule from two sides: one
 * rasterises the strand art and compares its pixels with the box measurements, the other probes
 * the live colliders with points on and beside each strand.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <sstream>

#include "game/frame/C_GameMananger.hpp"
#include "game/hair/C_Hair.hpp"
#include "game/hair/C_HairController.hpp"
#include "game/menu/C_Meny.hpp"
#include "game/salon/C_Player.hpp"
#include "platform/draw/Assets.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/draw/Sprite.hpp"
#include "platform/draw/Texture2D.hpp"
#include "scene/hair/HairBuild.hpp"
#include "tests/GameHarness.hpp"

using namespace testing_game;

namespace {

// Scene 0 after its start-up, with the salon opened for `character`.
struct Salon {
  Game game;
  C_GameMananger* manager = nullptr;
  // The order matters: two frames bring up the singletons read here, and the character has to be
  // stored on the menu before OnFaderChange, which is given nothing but the dress.
  explicit Salon(int character, int dress) {
    game.frames(2);
    manager = C_GameMananger::mc_this.get();
    C_Meny::mc_this->m_idPlayerActive = character;
    manager->OnFaderChange(dress);
    game.frames(1);
  }
};

// The opaque pixels of a strand form's art, in the strand node's space.
std::vector<eng::Vec2> art_pixels(const char* file, float ppu) {
  std::ifstream in(eng::Assets::instance().path_of(file), std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  const std::string svg = ss.str();
  float vb[4];
  EXPECT_TRUE(eng::Assets::parse_view_box(svg, vb));
  // View box units are hundredths of a node unit, so at 300 pixels per unit a box 40 wide becomes
  // 120 pixels. The casts drop any fraction.
  const int w = static_cast<int>(vb[2] * ppu / 100.0f), h = static_cast<int>(vb[3] * ppu / 100.0f);
  std::string error;
  SDL_Surface* s = eng::Sprite::rasterise(svg, w, h, error);
  EXPECT_NE(s, nullptr) << error;
  eng::Texture2D tex(w, h);
  tex.copy_from(s);
  // The loop below reads the pixels from tex after the surface is gone, so the copy has to come
  // first.
  SDL_FreeSurface(s);
  std::vector<eng::Vec2> out;
  // Alpha sits in the top byte, and the limit of 200 leaves out soft edge pixels. A pixel counts
  // at its centre, hence the 0.5. Picture y runs down while node y runs up, so y is negated: with
  // vb[1] at 0, row 0 at 300 pixels per unit lies at -0.5 / 300.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if ((tex.pixels()[static_cast<std::size_t>(y * w + x)] >> 24) >= 200)
        out.push_back({vb[0] / 100.0f + (static_cast<float>(x) + 0.5f) / ppu,
                       -vb[1] / 100.0f - (static_cast<float>(y) + 0.5f) / ppu});
  return out;
}

}  // namespace

TEST(SalonCharacter, TransitionDressesActivatesAndSetsUpTheChosenCharacter) {
  Salon s(3, 1);
  C_GameMananger& m = *s.manager;
  for (int i = 0; i < 8; ++i) EXPECT_EQ(m.mg_player[static_cast<std::size_t>(i)]->active_self(), i == 3) << i;
  C_Player& p = *m.c_player[3];
  EXPECT_EQ(C_Player::mc_this.get(), &p);
  EXPECT_EQ(p.m_startIdDress, 1);
  for (std::size_t d = 0; d < p.c_dress.size(); ++d)
    EXPECT_EQ(p.c_dress[d]->mg_dress.front()->active_self(), d == 1) << d;
  EXPECT_FALSE(p.m_boy);  // Pampkin has the girl voice
  const std::vector<eng::Ref<C_Hair>>& used = C_HairController::mc_this->l_usedHair;
  // A fatal check, because the loop below uses k as an index into both lists.
  ASSERT_EQ(used.size(), m.mC_HairController->c_hairPampkin.size());
  for (std::size_t k = 0; k < used.size(); ++k) {
    EXPECT_EQ(used[k].get(), m.mC_HairController->c_hairPampkin[k].get());
    EXPECT_TRUE(used[k]->mt_trans);
    EXPECT_GT(used[k]->m_yScaleHair, 0.0f);
    EXPECT_NE(used[k]->m_zPosTarget, 0.0f);  // every strand is in front of or behind the middle depth
    EXPECT_FLOAT_EQ(used[k]->mt_transParent->local_scale().y, 1.0f);
  }
  // mt_trans tells whether a strand was set up: filled on the used strands above, still empty on
  // those of a character that was not chosen.
  for (auto& h : m.mC_HairController->c_hairBuggi) EXPECT_FALSE(h->mt_trans);
}

TEST(SalonCharacter, StrandsKeepTheirPictureThroughActivation) {
  Salon s(6, 0);
  for (auto& h : C_HairController::mc_this->l_usedHair) {
    const std::string& name = h->ms_hair->sprite_name();
    // The form index picks the letter and the colour follows, so m_idPlaice 1 with m_idColor 4
    // expects "S_4_2".
    EXPECT_EQ(std::string(1, "DSW"[h->m_idPlaice]) + "_" + std::to_string(h->m_idColor) + "_2", name);
  }
}

TEST(SalonCharacter, SlidesInAndSitsInTheChairAtItsRestPlace) {
  Salon s(0, 4);
  s.game.seconds(1.5f);
  C_GameMananger& m = *s.manager;
  const eng::Node& holder = *m.mt_playerTransform;
  // By 1.5 seconds the slide is expected to be over, so the holder is compared with the end of its
  // curve at 1.0. The character's own offset inside the holder is checked apart from it.
  EXPECT_NEAR(holder.local_position().x, m.ac_playerMuve.evaluate(1.0f), 0.05f);
  const eng::Vec3 p = m.c_player[0]->node().local_position();
  EXPECT_FLOAT_EQ(p.x, 0.0f);
  EXPECT_FLOAT_EQ(p.y, -0.8f);
  // The head with its hair lies in the band the tools act in (world y 0 to 0.85).
  for (auto& h : C_HairController::mc_this->l_usedHair) {
    const float y = h->mt_transParent->position().y;
    EXPECT_GT(y, 0.0f);
    EXPECT_LT(y, 0.85f);
  }
}

// The hit box of each form covers its drawn strand and not the space beside it.
class StrandBoxFit : public ::testing::TestWithParam<int> {};
TEST_P(StrandBoxFit, CoversThePictureAndNotItsSides) {
  const int form = GetParam();
  const char* files[3] = {"hair_D", "hair_S", "hair_W"};
  const scene::StrandBox b = scene::strand_box(form);
  const std::vector<eng::Vec2> px = art_pixels(files[form], 300.0f);
  ASSERT_FALSE(px.empty());
  // Both limits start far outside the art, so the first pixel replaces them.
  float minX = 1e9f, maxX = -1e9f;
  int inside = 0;
  for (const eng::Vec2& p : px) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    if (std::abs(p.x - b.centre.x) <= 0.5f * b.size.x && std::abs(p.y - b.centre.y) <= 0.5f * b.size.y) ++inside;
  }
  // The share is 85 percent and not all, so a few pixels of a curved strand may stick out of the
  // rectangular box.
  EXPECT_GT(static_cast<float>(inside), 0.85f * static_cast<float>(px.size()));
  // A stroke a little beside the drawn strand misses the box.
  EXPECT_LT(b.centre.x + 0.5f * b.size.x, maxX + 0.02f);
  // With the check above, this lets the box pass the drawn edges by less than 0.02 on either side.
  // The next check stops a sliver of a box from passing, as it must span more than half the drawn
  // width.
  EXPECT_GT(b.centre.x - 0.5f * b.size.x, minX - 0.02f);
  EXPECT_GT(b.size.x, 0.5f * (maxX - minX));
  // It runs from the root to the tip.
  EXPECT_NEAR(b.centre.y + 0.5f * b.size.y, 0.0f, 0.03f);
  // The root is at y 0 and the strand hangs towards negative y, so the lower edge has to reach
  // below -0.4.
  EXPECT_LT(b.centre.y - 0.5f * b.size.y, -0.4f);
}
INSTANTIATE_TEST_SUITE_P(Forms, StrandBoxFit, ::testing::Values(0, 1, 2));

TEST(SalonCharacter, AStrokeOverAStrandTouchesItAndOneBesideItDoesNot) {
  Salon s(2, 0);
  eng::Physics2D& physics = s.game.world.physics();
  physics.sync();
  int checked = 0;
  for (auto& h : C_HairController::mc_this->l_usedHair) {
    auto* box = h->gameObject().get<eng::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->compare_tag("Hair"));
    EXPECT_TRUE(box->is_trigger());
    const eng::Node& n = *h->mt_trans;
    const float half = 0.5f * box->size().x;
    for (float f : {0.25f, 0.5f, 0.75f}) {
      // The three fractions spread the points along the length. With an offset of -0.3 and a
      // height of 0.6, f = 0.25 gives -0.3 - 0.25 * 0.6 = -0.45, and f = 0.5 gives the middle.
      const float y = box->offset().y + (f - 0.5f) * box->size().y;
      const eng::Vec3 on = n.transform_point({box->offset().x, y, 0.0f});
      // The 0.06 is added in the strand's own space before the transform, so the point stays
      // beside the strand however it is turned.
      const eng::Vec3 beside = n.transform_point({box->offset().x + half + 0.06f, y, 0.0f});
      EXPECT_TRUE(box->contains({on.x, on.y})) << h->gameObject().path();
      EXPECT_FALSE(box->contains({beside.x, beside.y})) << h->gameObject().path();
      ++checked;
    }
  }
  // Without this the test would pass on an empty list of strands.
  EXPECT_GT(checked, 0);
}
