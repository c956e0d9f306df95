/*
 * Pins down the sprite table's naming and what each tool does to a single strand. A strand is two
 * nodes: the pivot carries position, turn and mirroring, while the strand below it carries the
 * length. f_Activ has to run before any tool call, because it reads the ids from the shown sprite,
 * moves the length from pivot to strand and picks the target depth. The tool tests then place a
 * pointer or set a frame time, make one or a few calls and compare the nodes with hand-computed
 * numbers. The last tests change form and colour and follow which table entry is shown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/hair/C_Hair.hpp"
#include "game/hair/C_Sprite.hpp"
#include "platform/draw/Assets.hpp"
#include "platform/draw/SpriteView.hpp"
#include "scene/SceneParts.hpp"
#include "tests/GameHarness.hpp"

using eng::Vec3;

namespace {

// The sprite table and one strand hanging from its pivot under a hair group.
struct StrandFixture {
  eng::World world{testing_game::config()};
  C_Sprite* table = nullptr;
  eng::GameObject* group = nullptr;
  eng::GameObject* pivot = nullptr;
  eng::GameObject* strand = nullptr;
  eng::SpriteView* view = nullptr;
  C_Hair* hair = nullptr;

  // Builds the strand but does not activate it, so each test chooses when f_Activ runs. The y of
  // pivotScale becomes the rest length at that point.
  explicit StrandFixture(const std::string& shown = "D_0_2", Vec3 pivotScale = {1, 1, 1}, Vec3 strandScale = {1, 1, 1},
                         Vec3 pivotPos = {0, 0, 0}) {
    scene::register_hair_sprites();
    auto& t = world.create("HairSprites");
    table = &t.add<C_Sprite>();
    for (int i = 0; i < C_Sprite::kCount; ++i) table->ms_hair.push_back(eng::Assets::instance().sprite(C_Sprite::f_Name(i)));
    table->f_Init();
    group = &world.create("Hair");
    pivot = &world.create("Pivot", group);
    pivot->node().set_local_position(pivotPos);
    pivot->node().set_local_scale(pivotScale);
    strand = &world.create("Strand", pivot);
    strand->node().set_local_scale(strandScale);
    // Looked up by name through find_sprite because some tests show a picture that is not in the
    // table.
    view = &strand->add<eng::SpriteView>(eng::Assets::instance().find_sprite(shown));
    hair = &strand->add<C_Hair>();
    world.step(1.0f / 60.0f);
  }
  // After activation the pivot's y-scale is 1, so the strand's own y-scale is the whole length.
  float length() const { return strand->node().local_scale().y; }
  // Finds the picture by sprite identity, not by name; -1 means that it is no table entry.
  int shown_index() const {
    for (int i = 0; i < C_Sprite::kCount; ++i)
      if (view->sprite() == table->ms_hair[static_cast<std::size_t>(i)]) return i;
    return -1;
  }
};

}  // namespace

TEST(HairSprite, TableOrderAndNamesRoundTrip) {
  for (int i = 0; i < C_Sprite::kCount; ++i) {
    const std::string name = C_Sprite::f_Name(i);
    // The index splits into form i / 8 and colour i % 8: 12 gives 'S' and 4, so "S_4_2", and back
    // 1 * 8 + 4 = 12.
    const char form = "DSW"[i / 8];
    EXPECT_EQ(name, std::string(1, form) + "_" + std::to_string(i % 8) + "_2");
    const auto id = C_Sprite::f_HairID(name);
    EXPECT_EQ(id[0] * 8 + id[1], i) << name;
  }
}

TEST(HairSprite, NamesOutsideTheTableGiveZeroZero) {
  // The whole name has to match: a lower-case form, a trailing space, a cut or longer suffix and
  // colour 8 are all refused. The answer {0, 0} equals that of "D_0_2", so a caller cannot tell
  // the two apart.
  for (const char* name : {"", "D_8_2", "d_1_2", "W_5_2 ", "W_5", "X_1_2", "S_1_3", "W_5_2_2", "hair_D"}) {
    const auto id = C_Sprite::f_HairID(name);
    EXPECT_EQ(id[0], 0) << name;
    EXPECT_EQ(id[1], 0) << name;
  }
}

TEST(HairSprite, FHairReturnsTheEntryAtTheCombinedIndex) {
  StrandFixture f;
  // Includes the first and last index of the table and the step from one form to the next, 7 to 8.
  for (int i : {0, 1, 7, 8, 12, 17, 23}) {
    ASSERT_NE(f.table->f_Hair(i), nullptr);
    EXPECT_EQ(f.table->f_Hair(i)->name(), C_Sprite::f_Name(i));
  }
}

struct ActivCase {
  const char* sprite;
  int plaice, colour;
};
class HairActivIds : public ::testing::TestWithParam<ActivCase> {};
TEST_P(HairActivIds, ReadsPlaiceAndColourFromTheShownSprite) {
  const ActivCase c = GetParam();
  StrandFixture f(c.sprite);
  eng::Sprite* before = f.view->sprite();
  testing_game::Recorder rec;
  // The arguments are the front and the middle depth, in that order; the strand returns itself, so
  // the call can be chained or stored.
  EXPECT_EQ(f.hair->f_Activ(-0.5f, 0.0f), f.hair);
  EXPECT_EQ(f.hair->m_idPlaice, c.plaice);
  EXPECT_EQ(f.hair->m_idColor, c.colour);
  EXPECT_EQ(f.view->sprite(), before);  // activation never swaps the picture
  EXPECT_EQ(rec.errors(), 0);
}
INSTANTIATE_TEST_SUITE_P(Sprites, HairActivIds,
                         ::testing::Values(ActivCase{"D_0_2", 0, 0}, ActivCase{"D_7_2", 0, 7}, ActivCase{"S_3_2", 1, 3},
                                           ActivCase{"W_5_2", 2, 5}, ActivCase{"W_7_2", 2, 7},
                                           // outside the table: plaice 0, colour 0, picture kept
                                           ActivCase{"hair_W", 0, 0}, ActivCase{"chair", 0, 0}));

TEST(HairActiv, HandsTheLengthFromThePivotToTheStrand) {
  // Only y moves over to the strand. The x-scale, with its mirror sign, stays on the pivot and is
  // copied to m_xScale, which the dryer later flips.
  StrandFixture f("D_1_2", {-0.8f, 0.6f, 1.0f}, {1.0f, 1.0f, 1.0f});
  f.hair->f_Activ(-0.5f, 0.0f);
  const Vec3 ss = f.strand->node().local_scale();
  const Vec3 ps = f.pivot->node().local_scale();
  EXPECT_FLOAT_EQ(ss.x, 1.0f);
  EXPECT_FLOAT_EQ(ss.y, 0.6f);
  EXPECT_FLOAT_EQ(ss.z, 1.0f);
  EXPECT_FLOAT_EQ(ps.x, -0.8f);
  EXPECT_FLOAT_EQ(ps.y, 1.0f);
  EXPECT_FLOAT_EQ(ps.z, 1.0f);
  EXPECT_FLOAT_EQ(f.hair->m_xScale, -0.8f);
  EXPECT_FLOAT_EQ(f.hair->m_yScaleHair, 0.6f);
  EXPECT_EQ(f.hair->mt_trans.get(), &f.strand->node());
  EXPECT_EQ(f.hair->mt_transParent.get(), &f.pivot->node());
  EXPECT_EQ(f.hair->ms_hair.get(), f.view);
}

// With front -0.5 and middle 0, a pivot before the front marker goes to front - 0.2 = -0.7, one
// between the markers to middle - 0.1 = -0.1, and one behind the middle to 1. Exactly at the front
// counts as between; exactly at the middle leaves the target at 0.
struct DepthCase {
  float z, target;
};
class HairDepthTarget : public ::testing::TestWithParam<DepthCase> {};
TEST_P(HairDepthTarget, ComesFromTheFrontAndMiddleDepths) {
  const DepthCase c = GetParam();
  StrandFixture f("D_0_2", {1, 1, 1}, {1, 1, 1}, {0.3f, 0.5f, c.z});
  const Vec3 before = f.pivot->node().position();
  f.hair->f_Activ(-0.5f, 0.0f);
  EXPECT_FLOAT_EQ(f.hair->m_zPosTarget, c.target);
  EXPECT_EQ(f.pivot->node().position(), before);  // nothing moves in depth yet
}
INSTANTIATE_TEST_SUITE_P(Depths, HairDepthTarget,
                         ::testing::Values(DepthCase{-1.0f, -0.7f}, DepthCase{-0.5f, -0.1f}, DepthCase{-0.2f, -0.1f},
                                           DepthCase{0.3f, 1.0f}, DepthCase{0.0f, 0.0f}));

TEST(HairShower, TurnsTheStrandOverAndSetsItsDepth) {
  StrandFixture f("D_0_2", {0.7f, 0.5f, 1}, {1, 1, 1}, {0.4f, 2.0f, 0.0f});
  f.hair->f_Activ(-0.5f, 0.0f);  // at z 0: the target stays 0
  // Set by hand to tell the target from the pivot's own depth: the shower should give -1 - 0.2 =
  // -1.2 while x and y stay.
  f.hair->m_zPosTarget = -1.0f;
  f.strand->node().set_local_scale({0.6f, 0.9f, 1.0f});
  f.hair->f_Shower({5.0f, 5.0f});
  const Vec3 p = f.pivot->node().position();
  EXPECT_FLOAT_EQ(p.x, 0.4f);
  EXPECT_FLOAT_EQ(p.y, 2.0f);
  EXPECT_FLOAT_EQ(p.z, -1.2f);
  const Vec3 s = f.strand->node().local_scale();
  EXPECT_FLOAT_EQ(s.x, 1.0f);  // the strand's z-scale
  EXPECT_FLOAT_EQ(s.y, 0.5f);  // rest length
  // 180 and -180 degrees are the same turn, hence the absolute value. The second call, with
  // another pointer, shows that the pointer has no influence on it.
  EXPECT_NEAR(std::abs(f.pivot->node().rotation_z_degrees()), 180.0f, 1e-3f);
  f.hair->f_Shower({0.0f, 0.0f});
  EXPECT_NEAR(std::abs(f.pivot->node().rotation_z_degrees()), 180.0f, 1e-3f);
}

// The length follows the pointer at 2.5 times the distance: 0.2 gives 0.5 and 0.25 gives 0.625. At
// 0.3 the 0.75 is too long for a rest length of 0.5, so the towel lets go back to 0.5 while the
// comb holds at 0.59. Nearer pointers shorten the strand, 0.1 to 0.25.
struct FollowCase {
  bool comb;
  float distance, length;
};
class HairFollow : public ::testing::TestWithParam<FollowCase> {};
TEST_P(HairFollow, StretchesWithinRestPlusAFewHundredthsAndSpringsBack) {
  const FollowCase c = GetParam();
  StrandFixture f("D_0_2", {1, 0.5f, 1});
  f.hair->f_Activ(-0.5f, 0.0f);
  // A target different from the pivot's depth of 0 shows which tool moves the pivot: the towel at
  // distance 0.2 gives -0.2 - 0.01 = -0.21, the comb leaves 0.
  f.hair->m_zPosTarget = -0.2f;
  const Vec3 pointer{c.distance, 0.0f, 0.0f};  // to the right of the root
  if (c.comb)
    f.hair->f_Combo(pointer);
  else
    f.hair->f_Towel(pointer);
  EXPECT_NEAR(f.length(), c.length, 1e-5f);
  // The up axis points at the pointer: a turn of -90 degrees.
  EXPECT_NEAR(f.pivot->node().rotation_z_degrees(), -90.0f, 1e-3f);
  const float z = f.pivot->node().position().z;
  if (c.comb)
    EXPECT_FLOAT_EQ(z, 0.0f);  // the comb moves depth only through f_ComboPos
  else
    EXPECT_NEAR(z, -0.2f - c.distance / 20.0f, 1e-6f);
}
INSTANTIATE_TEST_SUITE_P(Lengths, HairFollow,
                         ::testing::Values(FollowCase{false, 0.2f, 0.5f}, FollowCase{false, 0.25f, 0.625f},
                                           FollowCase{false, 0.3f, 0.5f}, FollowCase{true, 0.2f, 0.5f},
                                           FollowCase{true, 0.25f, 0.625f}, FollowCase{true, 0.3f, 0.59f},
                                           FollowCase{false, 0.1f, 0.25f}));

TEST(HairFollow, AStretchedStrandStaysUntilTheTowelIsFartherThenSpringsBack) {
  StrandFixture f("D_0_2", {1, 0.5f, 1});
  f.hair->f_Activ(-0.5f, 0.0f);
  // 0.25 * 2.5 = 0.625 is still below the towel's limit of 0.64 for this rest length, so the
  // strand stays stretched.
  f.hair->f_Towel({0.0f, 0.25f, 0.0f});
  EXPECT_NEAR(f.length(), 0.625f, 1e-5f);
  EXPECT_NEAR(f.pivot->node().rotation_z_degrees(), 0.0f, 1e-3f);
  f.hair->f_Towel({0.0f, 0.4f, 0.0f});  // 1.0 > 0.64: back to rest
  EXPECT_NEAR(f.length(), 0.5f, 1e-5f);
  f.hair->m_used = true;
  f.strand->node().set_local_scale({1.0f, 0.62f, 1.0f});
  f.hair->f_DoneTowel();
  EXPECT_FALSE(f.hair->m_used);
  EXPECT_FLOAT_EQ(f.length(), 0.5f);
}

TEST(HairFollow, PointerOnTheRootLeavesNothingNonFinite) {
  StrandFixture f("D_0_2", {1, 0.5f, 1});
  f.hair->f_Activ(-0.5f, 0.0f);
  // The pointer lies exactly on the pivot, so the direction has length zero; normalizing it
  // unguarded would put NaN into the rotation, and from there into each later frame.
  f.hair->f_Towel({0.0f, 0.0f, 0.0f});
  f.hair->f_Combo({0.0f, 0.0f, 0.0f});
  f.hair->f_UsedHairdryer({0.0f, 0.0f, 0.0f});
  const eng::Quat q = f.pivot->node().rotation();
  EXPECT_TRUE(std::isfinite(q.w) && std::isfinite(q.z));
  EXPECT_TRUE(std::isfinite(f.length()));
}

TEST(HairComboPos, MovesOnlyTheDepth) {
  StrandFixture f("D_0_2", {1, 1, 1}, {1, 1, 1}, {0.1f, 0.2f, -0.6f});
  f.hair->f_Activ(-0.5f, 0.0f);  // target -0.7
  // The pointer is 1 away in the plane, so z is -0.7 - 1 / 20 = -0.75. The depth difference of 0.6
  // must not count, or the distance would be about 1.17.
  f.hair->f_ComboPos({0.1f, 1.2f, 0.0f});
  const Vec3 p = f.pivot->node().position();
  EXPECT_FLOAT_EQ(p.x, 0.1f);
  EXPECT_FLOAT_EQ(p.y, 0.2f);
  EXPECT_NEAR(p.z, -0.75f, 1e-6f);
}

struct CutCase {
  float rest, dt, rest_after;
};
class HairScissors : public ::testing::TestWithParam<CutCase> {};
TEST_P(HairScissors, ShortensByHalfPerSecondDownTo0_3) {
  const CutCase c = GetParam();
  StrandFixture f("S_3_2", {1, c.rest, 1});
  f.hair->f_Activ(-0.5f, 0.0f);
  f.world.set_frame_time(c.dt);
  // The return value is the strand's colour id, 3 for "S_3_2", which lets the caller colour the
  // cut hair.
  EXPECT_EQ(f.hair->f_Scissors(), 3);
  EXPECT_NEAR(f.hair->m_yScaleHair, c.rest_after, 1e-6f);
  EXPECT_NEAR(f.length(), c.rest_after, 1e-6f);
}
INSTANTIATE_TEST_SUITE_P(Cuts, HairScissors,
                         ::testing::Values(CutCase{1.0f, 0.02f, 0.99f}, CutCase{0.3f, 0.02f, 0.3f},
                                           CutCase{0.305f, 0.02f, 0.3f}, CutCase{0.2f, 0.02f, 0.3f},
                                           CutCase{1.0f, 1.0f, 0.5f}));

TEST(HairScissors, NewLengthComesFromTheRestLength) {
  StrandFixture f("D_2_2", {1, 0.8f, 1});
  f.hair->f_Activ(-0.5f, 0.0f);
  f.strand->node().set_local_scale({1.0f, 0.9f, 1.0f});  // stretched by a towel
  f.world.set_frame_time(0.1f);
  f.hair->f_Scissors();
  // 0.8 - 0.05 = 0.75; starting from the stretched 0.9 would give 0.85.
  EXPECT_NEAR(f.length(), 0.75f, 1e-6f);
}

TEST(HairDryer, FirstCallFlipsAtOnceThenAboutEveryThirtiethOfASecond) {
  StrandFixture f("D_0_2", {0.8f, 0.5f, 1}, {1, 1, 1}, {0.0f, 0.5f, 0.0f});
  f.hair->f_Activ(-0.5f, 0.0f);
  // The dryer's depth runs the other way from the towel's: the distance of 1 is added as 1 / 20,
  // giving -0.05, instead of subtracted.
  f.hair->m_zPosTarget = -0.1f;
  f.world.set_frame_time(0.01f);  // 0.015 off the timer per call
  f.hair->f_UsedHairdryer({1.0f, 0.5f, 0.0f});  // dryer to the right
  EXPECT_FLOAT_EQ(f.hair->m_time, 0.05f);
  EXPECT_FLOAT_EQ(f.hair->m_xScale, -0.8f);
  EXPECT_FLOAT_EQ(f.pivot->node().local_scale().x, -0.8f);
  EXPECT_FLOAT_EQ(f.pivot->node().local_scale().y, 1.0f);
  // The up axis points away from the dryer: to the left, +90 degrees.
  EXPECT_NEAR(f.pivot->node().rotation_z_degrees(), 90.0f, 1e-3f);
  EXPECT_NEAR(f.pivot->node().position().z, -0.1f + 1.0f / 20.0f, 1e-6f);
  for (int call = 2; call <= 4; ++call) {  // 0.035, 0.02, 0.005: no flip
    f.hair->f_UsedHairdryer({1.0f, 0.5f, 0.0f});
    EXPECT_FLOAT_EQ(f.hair->m_xScale, -0.8f) << "call " << call;
  }
  // The fifth call takes the timer from 0.005 to -0.01, which flips the mirror sign again and
  // restarts the timer at 0.05.
  f.hair->f_UsedHairdryer({1.0f, 0.5f, 0.0f});  // below 0: flips back
  EXPECT_FLOAT_EQ(f.hair->m_xScale, 0.8f);
  EXPECT_FLOAT_EQ(f.hair->m_time, 0.05f);
  EXPECT_FLOAT_EQ(f.pivot->node().local_scale().x, 0.8f);
}

// Each call adds 0.05 if the length is below 2. The check comes before the step, so 1.98 may
// overshoot to 2.03, while exactly 2 no longer grows.
struct GrowCase {
  float length, after;
};
class HairGrowth : public ::testing::TestWithParam<GrowCase> {};
TEST_P(HairGrowth, AddsAFixedStepWhileShorterThan2) {
  const GrowCase c = GetParam();
  StrandFixture f("W_1_2", {1, c.length, 1});
  f.hair->f_Activ(-0.5f, 0.0f);
  f.world.set_frame_time(0.5f);  // the step does not depend on time
  f.hair->f_HairExtensions();
  EXPECT_NEAR(f.hair->m_yScaleHair, c.after, 1e-5f);
  EXPECT_NEAR(f.length(), c.after, 1e-5f);
}
INSTANTIATE_TEST_SUITE_P(Lengths, HairGrowth,
                         ::testing::Values(GrowCase{0.5f, 0.55f}, GrowCase{1.98f, 2.03f}, GrowCase{2.03f, 2.03f},
                                           GrowCase{2.0f, 2.0f}));

TEST(HairGrowth, TheCallAfter1_98DoesNothing) {
  StrandFixture f("W_1_2", {1, 1.98f, 1});
  f.hair->f_Activ(-0.5f, 0.0f);
  f.hair->f_HairExtensions();
  // The second call meets 2.03 and must leave it, so 2.03 is not a length that keeps creeping up.
  f.hair->f_HairExtensions();
  EXPECT_NEAR(f.length(), 2.03f, 1e-5f);
}

// One change of form or colour after activation on "W_5_2" (plaice 2, colour 5).
struct SwapStep {
  // The picture is entry plaice * 8 + colour, but only if both ids are in range; the ids are
  // stored either way, so a later valid id can complete the pair. Colour -1 with plaice 2 gives
  // 15, which is inside the table, yet the picture must stay: each id is checked on its own, not
  // the combined index.
  bool plaice;  // f_SetPlaice, else f_SetColor
  int id;
  int plaiceAfter, colourAfter, shownAfter;  // shown: sprite table index, -1: unchanged
};
struct SwapCase {
  const char* name;
  std::vector<SwapStep> steps;
};
class HairSwap : public ::testing::TestWithParam<SwapCase> {};
TEST_P(HairSwap, GoesThroughTheTableAndStoresEveryId) {
  StrandFixture f("W_5_2");
  f.hair->f_Activ(-0.5f, 0.0f);
  // "W_5_2" is entry 2 * 8 + 5 = 21. The variable carries the last expected picture over steps
  // marked -1.
  int shown = 21;
  for (const SwapStep& s : GetParam().steps) {
    if (s.plaice)
      f.hair->f_SetPlaice(s.id);
    else
      f.hair->f_SetColor(s.id);
    if (s.shownAfter >= 0) shown = s.shownAfter;
    EXPECT_EQ(f.hair->m_idPlaice, s.plaiceAfter);
    EXPECT_EQ(f.hair->m_idColor, s.colourAfter);
    EXPECT_EQ(f.shown_index(), shown);
  }
}
INSTANTIATE_TEST_SUITE_P(
    Swaps, HairSwap,
    ::testing::Values(SwapCase{"colour then plaice", {{false, 1, 2, 1, 17}, {true, 0, 0, 1, 1}}},
                      SwapCase{"same plaice does nothing", {{true, 2, 2, 5, -1}}},
                      SwapCase{"plaice 3 then colour 4 then plaice 1",
                               {{true, 3, 3, 5, -1}, {false, 4, 3, 4, -1}, {true, 1, 1, 4, 12}}},
                      SwapCase{"colour out of range both sides",
                               {{false, 8, 2, 8, -1}, {false, -1, 2, -1, -1}, {true, 1, 1, -1, -1}, {false, 7, 1, 7, 15}}},
                      SwapCase{"plaice below 0", {{true, -1, -1, 5, -1}, {false, 2, -1, 2, -1}, {true, 0, 0, 2, 2}}},
                      SwapCase{"large ids", {{true, 1000000, 1000000, 5, -1}, {false, -1000000, 1000000, -1000000, -1}}}),
    [](const ::testing::TestParamInfo<SwapCase>& i) {
      // GoogleTest accepts only letters, digits and underscores in parameter names, so the spaces
      // of the readable case names are replaced.
      std::string n = i.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(HairSwap, SamePlaiceDoesNothingEvenWhenThePictureDisagrees) {
  StrandFixture f("W_5_2");
  f.hair->f_Activ(-0.5f, 0.0f);
  f.view->set_sprite(f.table->f_Hair(3));  // someone else changed the picture
  // Plaice 2 is already stored, so the call returns before it looks at the picture; it does not
  // bring a changed picture back in line with the ids.
  f.hair->f_SetPlaice(2);
  EXPECT_EQ(f.shown_index(), 3);
}
