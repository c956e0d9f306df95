/*
 * Checks that C_HairController turns a character id into that character's strands and then treats
 * them as one head. The fixture builds eight characters with distinct depths, lengths and colours,
 * so a strand taken from the wrong character shows up in the numbers. Each behaviour test first
 * calls f_Init, which registers the controller and fills l_usedHair; the whole-head calls then act
 * on that list alone. An id outside 0 to 7 has to leave the list empty and the later calls without
 * effect.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/hair/C_Hair.hpp"
#include "game/hair/C_HairController.hpp"
#include "game/hair/C_Sprite.hpp"
#include "platform/draw/Assets.hpp"
#include "platform/draw/SpriteView.hpp"
#include "scene/SceneParts.hpp"
#include "tests/GameHarness.hpp"

namespace {

// Eight characters with three strands each; character i's markers sit at
// z -0.5 - i (front) and z -i (middle), its strands at the middle depth - 0.2.
struct SetsFixture {
  eng::World world{testing_game::config()};
  C_HairController* sets = nullptr;
  // Indexed as strands[character][k], in the same order as the controller's own arrays, so the
  // tests can compare by position.
  std::vector<std::vector<C_Hair*>> strands;
  SetsFixture() {
    scene::register_hair_sprites();
    auto& t = world.create("HairSprites");
    auto& table = t.add<C_Sprite>();
    for (int i = 0; i < C_Sprite::kCount; ++i) table.ms_hair.push_back(eng::Assets::instance().sprite(C_Sprite::f_Name(i)));
    table.f_Init();
    sets = &world.create("HairController").add<C_HairController>();
    for (int c = 0; c < 8; ++c) {
      const float fc = static_cast<float>(c);
      auto& character = world.create("Character_" + std::to_string(c));
      auto& front = world.create("Front", &character);
      front.node().set_local_position({0.0f, 0.0f, -0.5f - fc});
      auto& centre = world.create("Centre", &character);
      centre.node().set_local_position({0.0f, 0.0f, -fc});
      sets->m_forvardHair.push_back(&front.node());
      sets->m_centrHair.push_back(&centre.node());
      strands.emplace_back();
      for (int k = 0; k < 3; ++k) {
        auto& pivot = world.create("Pivot", &character);
        // Depth -c - 0.2 lies between the character's front and middle markers, for character 3 at
        // -3.2 between -3.5 and -3.
        pivot.node().set_local_position({0.1f * static_cast<float>(k), 0.5f, -fc - 0.2f});
        pivot.node().set_local_scale({1.0f, 0.5f + 0.1f * static_cast<float>(k), 1.0f});
        auto& s = world.create("Strand", &pivot);
        // Strand k shows form k in colour c: character 3, strand 1 gets index 3 + 8 = 11, "S_3_2",
        // which activation reads back as plaice 1, colour 3.
        s.add<eng::SpriteView>(eng::Assets::instance().sprite(C_Sprite::f_Name(c + 8 * (k % 3))));
        auto& hair = s.add<C_Hair>();
        sets->f_Strands(c)->push_back(&hair);
        strands.back().push_back(&hair);
      }
    }
    world.step(1.0f / 60.0f);
  }
};

}  // namespace

TEST(HairSets, InitThreeActivatesPampkinsStrandsInArrayOrder) {
  SetsFixture f;
  f.sets->f_Init(3);
  EXPECT_EQ(C_HairController::mc_this.get(), f.sets);
  // ASSERT rather than EXPECT, because the loop below indexes three entries.
  ASSERT_EQ(f.sets->l_usedHair.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(f.sets->l_usedHair[k].get(), f.strands[3][k]);
    // Between the front (-3.5) and middle (-3) depths: middle - 0.1.
    EXPECT_FLOAT_EQ(f.strands[3][k]->m_zPosTarget, -3.1f);
    EXPECT_FLOAT_EQ(f.strands[3][k]->m_yScaleHair, 0.5f + 0.1f * static_cast<float>(k));
    EXPECT_EQ(f.strands[3][k]->m_idColor, 3);
  }
  EXPECT_EQ(f.strands[3][1]->m_idPlaice, 1);
  for (int c = 0; c < 8; ++c) {
    if (c == 3) continue;
    // mt_trans is set by activation, so a null one shows that the strand was never activated.
    for (C_Hair* h : f.strands[static_cast<std::size_t>(c)]) EXPECT_FALSE(h->mt_trans) << "character " << c;
  }
}

TEST(HairSets, ArraysFollowTheCharacterOrder) {
  SetsFixture f;
  // Addresses are compared, not contents: f_Strands has to hand out the member array itself, since
  // the fixture fills the arrays through it.
  const std::vector<eng::Ref<C_Hair>>* arrays[8] = {&f.sets->c_hairBuggi,   &f.sets->c_hairMummy,
                                                    &f.sets->c_hairFranki,  &f.sets->c_hairPampkin,
                                                    &f.sets->c_hairMinotavr, &f.sets->c_hairRabbit,
                                                    &f.sets->c_hairScarecrow, &f.sets->c_hairVampi};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(f.sets->f_Strands(c), arrays[c]);
}

class HairSetsBadId : public ::testing::TestWithParam<int> {};
TEST_P(HairSetsBadId, RegistersAndLeavesTheListEmpty) {
  SetsFixture f;
  testing_game::Recorder rec;
  f.sets->f_Init(GetParam());
  EXPECT_EQ(C_HairController::mc_this.get(), f.sets);
  EXPECT_TRUE(f.sets->l_usedHair.empty());
  f.sets->f_UsedHairdryer({1.0f, 1.0f, 0.0f});
  f.sets->f_DoneTowel();
  f.sets->f_DoneCombo();
  for (auto& list : f.strands)
    for (C_Hair* h : list) EXPECT_FALSE(h->mt_trans);
  EXPECT_EQ(rec.errors(), 0);
}
// Both neighbours of the range 0 to 7, a distant id and the smallest int, written as a subtraction
// because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(Ids, HairSetsBadId, ::testing::Values(-1, 8, 100, -2147483647 - 1));

TEST(HairSets, DoneComboClearsBothFlagsOnEveryUsedStrand) {
  SetsFixture f;
  f.sets->f_Init(0);
  // The three strands start with both flags, no flag and only the comb flag, so clearing must not
  // depend on m_used.
  f.strands[0][0]->m_used = true;
  f.strands[0][0]->m_usedCombo = true;
  f.strands[0][2]->m_usedCombo = true;
  f.strands[1][0]->m_used = true;  // not on the head in the salon: untouched
  f.sets->f_DoneCombo();
  for (C_Hair* h : f.strands[0]) {
    EXPECT_FALSE(h->m_used);
    EXPECT_FALSE(h->m_usedCombo);
  }
  EXPECT_TRUE(f.strands[1][0]->m_used);
}

TEST(HairSets, WholeHeadOperationsReachEveryUsedStrand) {
  SetsFixture f;
  f.sets->f_Init(5);
  // One call takes 1.5 / 60 = 0.025 off a timer at 0; it falls below 0, so each strand mirrors its
  // x-scale and restarts at 0.05.
  f.world.set_frame_time(1.0f / 60.0f);
  f.sets->f_UsedHairdryer({2.0f, 0.5f, 0.0f});
  for (C_Hair* h : f.strands[5]) {
    EXPECT_FLOAT_EQ(h->m_time, 0.05f);
    EXPECT_LT(h->m_xScale, 0.0f);
  }
  for (C_Hair* h : f.strands[5]) {
    h->m_used = true;
    // 1.5 is longer than each rest length here (0.5, 0.6 and 0.7), so the return to rest is
    // visible on all three.
    h->mt_trans->set_local_scale({1.0f, 1.5f, 1.0f});
  }
  f.sets->f_DoneTowel();
  for (C_Hair* h : f.strands[5]) {
    EXPECT_FALSE(h->m_used);
    EXPECT_FLOAT_EQ(h->mt_trans->local_scale().y, h->m_yScaleHair);
  }
}
