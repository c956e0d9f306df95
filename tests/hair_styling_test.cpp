/*
 * Plays the comb, scissors and hairdryer in the running salon scene and checks their effect on
 * strands, sounds, particles and the character. The fixture brings the game to a seated character
 * with one tool chosen; each pointer call then sets the raw input and runs one frame, so the order
 * of calls is the stroke. Some tests stroke beside the head and call the trigger handlers by hand,
 * which fixes exactly which strand is touched, while others let the physics find the strands.
 * Results are read from the tool's lists and nodes, from the strands in l_usedHair and from the
 * recorder. A release has to undo what the stroke switched on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/frame/C_GameMananger.hpp"
#include "game/frame/C_Variable.hpp"
#include "game/hair/C_BubleController.hpp"
#include "game/hair/C_Combo.hpp"
#include "game/hair/C_Hair.hpp"
#include "game/hair/C_HairController.hpp"
#include "game/hair/C_Hairdryer.hpp"
#include "game/hair/C_InstrumentController.hpp"
#include "game/hair/C_Scissors.hpp"
#include "game/menu/C_Meny.hpp"
#include "game/salon/C_Player.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/core/Camera.hpp"
#include "platform/physics/EdgeCollider2D.hpp"
#include "platform/draw/Emitter.hpp"
#include "tests/GameHarness.hpp"

using namespace testing_game;
using eng::Vec3;

namespace {

// Scene 0 in the salon with Pampkin, one instrument chosen, the recorder empty.
struct Styling {
  Game game;
  Recorder rec;
  // The order matters: the character id is set before the scene opens, the body is stopped before
  // the slide runs out, and the tool is chosen once the character sits. Clearing the recorder last
  // means that the counts in a test cover only its own stroke. Tools are 3 for the comb, 4 for the
  // dryer and 5 for the scissors.
  explicit Styling(int tool, int character = 3) {
    game.frames(2);
    C_Meny::mc_this->m_idPlayerActive = character;
    C_GameMananger::mc_this->OnFaderChange(0);
    // The body's own motions would move the pivots between the tool's work
    // and the checks: they stand still here (every clip starts at rest).
    C_Player::mc_this->ma_anim->m_speed = 0.0f;
    game.seconds(1.2f);  // past the slide into the chair
    C_InstrumentController::mc_this->f_ChoiseInstrument(tool, nullptr);
    game.frames(1);
    rec.clear();
  }
  eng::World& w() { return game.world; }
  // Takes world coordinates and converts them through the camera, as the game reads the pointer in
  // screen pixels. Each call runs exactly one frame.
  void pointer(bool down, float x, float y) {
    const Vec3 s = w().main_camera()->world_to_screen({x, y, 0.0f});
    w().pointer().rawDown = down;
    w().pointer().rawScreen = {s.x, s.y};
    game.frames(1);
  }
  // The same input as hold; a call acts as a press because the pointer was up in the frame before.
  void press(float x, float y) { pointer(true, x, y); }
  void hold(float x, float y) { pointer(true, x, y); }
  // Leaves the pointer at its last position, so the release happens where the stroke ended.
  void release() {
    w().pointer().rawDown = false;
    game.frames(1);
  }
  // Numbers the active character's strands; at() throws for a bad index, which fails the test
  // instead of reading past the list.
  C_Hair& strand(std::size_t k) { return *C_HairController::mc_this->l_usedHair.at(k); }
  eng::Collider2D& box(std::size_t k) { return *strand(k).gameObject().get<eng::BoxCollider2D>(); }
  int work_sounds(const std::string& clip) const { return rec.count_sound("Saund/WorkInstrument/" + clip); }
  // Collects the animation triggers fired on the salon character, in order, and skips those of
  // other objects.
  std::vector<std::string> player_triggers() const {
    std::vector<std::string> out;
    for (const auto& l : rec.lines)
      if (l["ev"] == "trigger" && l["object"].get<std::string>().find("SalonPlayer_") != std::string::npos)
        out.push_back(l["trigger"].get<std::string>());
    return out;
  }
};

float turn_of(const C_Hair& h) { return h.mt_transParent->rotation_z_degrees(); }

// The up axis of a pivot turned towards `target` (the towel's and comb's turn).
float turn_towards(const C_Hair& h, Vec3 target) {
  const Vec3 d = target - h.mt_transParent->position();
  // The turn is 0 when the target is straight above and grows counter-clockwise: a target to the
  // right, d = (1, 0), gives atan2(-1, 0), or -90 degrees. 57.29578 converts radians to degrees.
  return std::atan2(-d.x, d.y) * 57.29578f;
}

}  // namespace

// Away from the head the trail touches nothing by itself; the strands A and B
// are brought into and out of the comb's trigger by hand.
TEST(StylingComb, StrokeOverAThenABThenLeavingAThenNoneThenAAgain) {
  Styling s(3);
  auto& comb = *s.w().find("Combo")->get<C_Combo>();
  C_Hair& a = s.strand(0);
  C_Hair& b = s.strand(1);
  s.press(1.8f, 0.2f);
  s.hold(1.85f, 0.2f);
  // Entering the trigger puts the strand on both lists and sets both flags; the turn itself
  // follows in the next frame with a moving pointer.
  comb.OnTriggerEnter2D(s.box(0));
  EXPECT_TRUE(a.m_used);
  EXPECT_TRUE(a.m_usedCombo);
  s.hold(1.9f, 0.25f);
  EXPECT_NEAR(turn_of(a), turn_towards(a, comb.m_pos), 1e-3f);
  EXPECT_GE(s.work_sounds("Towel"), 1);  // the towel's sound, not the comb's own
  EXPECT_EQ(s.work_sounds("Combo"), 0);

  comb.OnTriggerEnter2D(s.box(1));
  s.hold(1.9f, 0.3f);
  EXPECT_NEAR(turn_of(a), turn_towards(a, comb.m_pos), 1e-3f);
  EXPECT_NEAR(turn_of(b), turn_towards(b, comb.m_pos), 1e-3f);
  EXPECT_EQ(comb.l_hairList.size(), 2u);
  EXPECT_EQ(comb.l_hairListCombo.size(), 2u);

  // Leaving clears only m_used. The strand stays on the comb list as long as another strand is
  // still held, so it goes on moving in depth without turning.
  comb.OnTriggerExit2D(s.box(0));
  EXPECT_FALSE(a.m_used);
  EXPECT_TRUE(a.m_usedCombo);
  const float aTurn = turn_of(a);
  s.hold(1.95f, 0.35f);
  EXPECT_FLOAT_EQ(turn_of(a), aTurn);  // A stops following...
  const float dA = eng::distance2d(a.mt_transParent->position(), comb.m_pos);
  EXPECT_NEAR(a.mt_transParent->position().z, a.m_zPosTarget - dA / 20.0f, 1e-5f);  // ...but moves in depth
  EXPECT_NEAR(turn_of(b), turn_towards(b, comb.m_pos), 1e-3f);

  comb.OnTriggerExit2D(s.box(1));
  // With the last strand gone, the next frame empties the comb list too and clears the flags.
  // Without that, a strand could not be grabbed afresh below.
  s.hold(2.0f, 0.4f);
  EXPECT_TRUE(comb.l_hairList.empty());
  EXPECT_TRUE(comb.l_hairListCombo.empty());
  for (auto& h : C_HairController::mc_this->l_usedHair) {
    EXPECT_FALSE(h->m_used);
    EXPECT_FALSE(h->m_usedCombo);
  }

  comb.OnTriggerEnter2D(s.box(0));  // grabbed afresh
  EXPECT_EQ(comb.l_hairList.size(), 1u);
  EXPECT_EQ(comb.l_hairListCombo.size(), 1u);
  s.hold(2.0f, 0.45f);
  EXPECT_NEAR(turn_of(a), turn_towards(a, comb.m_pos), 1e-3f);

  s.release();
  EXPECT_TRUE(comb.l_hairList.empty());
  EXPECT_TRUE(comb.l_hairListCombo.empty());
  EXPECT_FALSE(a.m_used);
  EXPECT_FALSE(a.m_usedCombo);
  EXPECT_FALSE(comb.e_dge->enabled());
  EXPECT_EQ(comb.l_pointsList.f_Count(), 0u);
  // Exactly one stop for the whole stroke: losing all strands midway does not stop the sound, only
  // the release does.
  EXPECT_EQ(s.rec.sounds("stop").size(), 1u);
  EXPECT_TRUE(s.player_triggers().empty());  // the comb makes no call to the character
}

TEST(StylingComb, PointerAtRestCombsNothing) {
  Styling s(3);
  auto& comb = *s.w().find("Combo")->get<C_Combo>();
  C_Hair& a = s.strand(0);
  s.press(1.8f, 0.2f);
  // One moved frame builds the trail before the strand enters; the five frames after it repeat the
  // same point.
  s.hold(1.8f, 0.25f);
  comb.OnTriggerEnter2D(s.box(0));
  // Drops the sounds of the moving frames, so the count at the end belongs to the resting pointer
  // alone.
  s.rec.clear();
  const Vec3 pivot = a.mt_transParent->position();
  const float turn = turn_of(a);
  for (int i = 0; i < 5; ++i) s.hold(1.8f, 0.25f);
  EXPECT_EQ(a.mt_transParent->position(), pivot);
  EXPECT_FLOAT_EQ(turn_of(a), turn);
  EXPECT_EQ(s.work_sounds("Towel"), 0);
}

TEST(StylingComb, AStrokeOverTheHeadGrabsStrandsThroughThePhysics) {
  Styling s(3);
  auto& comb = *s.w().find("Combo")->get<C_Combo>();
  s.press(-0.6f, 0.55f);
  std::size_t most = 0;
  for (int i = 0; i <= 30; ++i) {
    s.hold(-0.6f + 0.04f * static_cast<float>(i), 0.55f);
    // Keeps the peak, because the strands may have left the comb again by the end of the stroke.
    most = std::max(most, comb.l_hairListCombo.size());
  }
  EXPECT_GT(most, 0u);
  EXPECT_GE(s.work_sounds("Towel"), 1);
  s.release();
  for (auto& h : C_HairController::mc_this->l_usedHair) EXPECT_FALSE(h->m_used || h->m_usedCombo);
}

TEST(StylingScissors, CutBelowTheTableLineStaysOnTheOldTrailAndKeepsTheColour) {
  Styling s(5);
  auto& sc = *s.w().find("Scissors")->get<C_Scissors>();
  const std::vector<eng::Color>& palette = C_Variable::mc_this->mc_hairColor;
  s.press(1.8f, 0.2f);
  s.hold(1.85f, 0.2f);
  s.hold(1.9f, 0.2f);
  // Three frames leave two points: the press alone adds none, each of the two moves adds one.
  EXPECT_EQ(sc.l_pointsList.f_Count(), 2u);
  const Vec3 picture = sc.mt_trans->position();
  EXPECT_FLOAT_EQ(picture.x, 1.9f);
  s.hold(1.0f, -0.5f);  // below -0.3: nothing moves, the trail stays
  EXPECT_EQ(sc.mt_trans->position(), picture);
  EXPECT_EQ(sc.mt_transParticle->position(), picture);
  EXPECT_EQ(sc.l_pointsList.f_Count(), 2u);
  EXPECT_TRUE(sc.e_dge->enabled());
  // The stored pointer position still follows below the line, although picture, particles and
  // trail stay behind.
  EXPECT_FLOAT_EQ(sc.m_pos.y, -0.5f);

  C_Hair& h = s.strand(2);
  // Given a colour other than the character's own 5, so the palette entry can only have come from
  // the strand's id.
  h.m_idColor = 3;
  const float before = h.m_yScaleHair;
  s.w().set_frame_time(0.02f);
  // The cut takes 0.5 * 0.02 = 0.01 off the rest length, held at 0.3. It works although the
  // pointer is below the line, because the old trail's collider is still enabled.
  sc.OnTriggerStay2D(s.box(2));  // a strand still lying on the old trail
  EXPECT_NEAR(h.m_yScaleHair, std::max(0.3f, before - 0.01f), 1e-5f);
  EXPECT_TRUE(sc.mp_particle->emission_enabled());
  EXPECT_EQ(sc.mp_particle->start_color(), palette[3]);
  EXPECT_GE(s.work_sounds("Scissors"), 1);

  s.hold(1.0f, -0.6f);  // the cut left the hair: the emitter stays on
  s.hold(1.2f, -0.6f);
  EXPECT_TRUE(sc.mp_particle->emission_enabled());
  s.release();
  EXPECT_FALSE(sc.mp_particle->emission_enabled());
  EXPECT_FALSE(sc.e_dge->enabled());
  EXPECT_TRUE(sc.e_dge->points().empty());
  EXPECT_EQ(sc.l_pointsList.f_Count(), 0u);
  const std::vector<std::string> t = s.player_triggers();
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(t.front(), "Work");  // working while held, happy at the release
  // Any of the three reactions will do, so the test does not depend on which one is picked.
  EXPECT_TRUE(t.back() == "Reaction_0" || t.back() == "Reaction_1" || t.back() == "Reaction_2") << t.back();
}

struct CutColourCase {
  int colour;
  int expected;  // palette entry, -1: the colour set before stays
};
class StylingScissorsColour : public ::testing::TestWithParam<CutColourCase> {};
TEST_P(StylingScissorsColour, CutHairTakesTheStrandsColour) {
  Styling s(5);
  auto& sc = *s.w().find("Scissors")->get<C_Scissors>();
  const std::vector<eng::Color>& palette = C_Variable::mc_this->mc_hairColor;
  s.press(1.8f, 0.2f);
  const eng::Color marker{0.1f, 0.2f, 0.3f, 1.0f};
  // Set after the press, so a changed colour can only come from the cut. An id outside the
  // palette's 0 to 7 must leave it as it is rather than index past the end.
  sc.mp_particle->set_start_color(marker);
  C_Hair& h = s.strand(0);
  h.m_idColor = GetParam().colour;
  sc.OnTriggerStay2D(s.box(0));
  const eng::Color want = GetParam().expected < 0 ? marker : palette[static_cast<std::size_t>(GetParam().expected)];
  EXPECT_EQ(sc.mp_particle->start_color(), want);
  EXPECT_TRUE(std::isfinite(h.m_yScaleHair));
}
INSTANTIATE_TEST_SUITE_P(Colours, StylingScissorsColour,
                         ::testing::Values(CutColourCase{0, 0}, CutColourCase{3, 3}, CutColourCase{7, 7},
                                           CutColourCase{8, -1}, CutColourCase{-1, -1}, CutColourCase{1000, -1}));

TEST(StylingScissors, AStrokeOverTheHeadShortensStrandsAndThrowsHair) {
  Styling s(5);
  auto& sc = *s.w().find("Scissors")->get<C_Scissors>();
  float before = 0.0f;
  // The lengths are summed because the test does not fix which strands the stroke hits; the sum
  // falls as soon as one is cut.
  for (auto& h : C_HairController::mc_this->l_usedHair) before += h->m_yScaleHair;
  s.press(-0.6f, 0.6f);
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i <= 30; ++i) s.hold(-0.6f + 0.04f * static_cast<float>(k % 2 ? 30 - i : i), 0.6f);
  float after = 0.0f;
  for (auto& h : C_HairController::mc_this->l_usedHair) {
    after += h->m_yScaleHair;
    EXPECT_GE(h->m_yScaleHair, 0.3f - 1e-6f);
  }
  EXPECT_LT(after, before);
  EXPECT_GT(sc.mp_particle->alive_count(), 0);
  s.release();
}

TEST(StylingScissors, AReleaseWithoutAPressIsHarmless) {
  Styling s(5);
  auto& sc = *s.w().find("Scissors")->get<C_Scissors>();
  s.w().pointer().rawDown = true;  // held before the tool was chosen...
  // Set directly, without a frame in between, so the tool sees the pointer go up without having
  // seen it go down.
  s.w().pointer().held = true;
  s.release();                     // ...and let go
  EXPECT_FALSE(sc.mp_particle->emission_enabled());
  EXPECT_EQ(s.rec.errors(), 0);
}

// The dryer's band, tested at its exact ends: the camera is moved so that the
// screen's middle row is the world height wanted.
struct BandCase {
  // The band is open at both ends: -0.4 and 0.85 themselves do not blow, while -0.39 and 0.84 do.
  float y;
  bool blows;
};
class StylingDryerBand : public ::testing::TestWithParam<BandCase> {};
TEST_P(StylingDryerBand, BlowsOnlyInsideTheBand) {
  Styling s(4);
  auto& dryer = *s.w().find("Hairdryer")->get<C_Hairdryer>();
  eng::Camera& cam = *s.w().main_camera();
  const Vec3 c = cam.node().position();
  cam.node().set_position({c.x, GetParam().y, c.z});
  const float w = static_cast<float>(s.w().screen_width());
  const float h = static_cast<float>(s.w().screen_height());
  s.w().pointer().rawDown = true;
  // On the middle row the world height equals the camera's own y, so no rounding from a conversion
  // can push a value such as 0.85 across the edge.
  s.w().pointer().rawScreen = {0.5f * w + 200.0f, 0.5f * h};
  s.game.frames(1);
  const Vec3 p = dryer.node().position();
  EXPECT_FLOAT_EQ(p.y, GetParam().y);  // the dryer moved
  EXPECT_TRUE(C_Player::mc_this->m_workInstrument);
  const std::vector<std::string> t = s.player_triggers();
  EXPECT_EQ(t, std::vector<std::string>{"Work"});  // the character works either way
  const C_Hair& strand = s.strand(0);
  // The timer starts at 0 and the first blow sets it to 0.05, so a positive value shows that the
  // air reached the strand.
  EXPECT_EQ(strand.m_time > 0.0f, GetParam().blows);
  EXPECT_EQ(s.work_sounds("Hairdryer") > 0, GetParam().blows);
  EXPECT_EQ(dryer.mp_particle->emission_enabled(), GetParam().blows);
}
INSTANTIATE_TEST_SUITE_P(Band, StylingDryerBand,
                         ::testing::Values(BandCase{0.85f, false}, BandCase{-0.4f, false}, BandCase{0.84f, true},
                                           BandCase{-0.39f, true}, BandCase{0.2f, true}, BandCase{1.0f, false},
                                           BandCase{-1.0f, false}));

TEST(StylingDryer, TurnsTheAirFromTheHeadTowardsTheDryerAndEveryStrandAway) {
  Styling s(4);
  auto& dryer = *s.w().find("Hairdryer")->get<C_Hairdryer>();
  s.hold(-1.2f, 0.5f);
  const Vec3 P = dryer.node().position();
  EXPECT_FLOAT_EQ(P.x, -1.2f);
  // The direction runs from the world origin to the dryer. Its depth does not matter here, because
  // atan2 uses only the ratio of x and y.
  const Vec3 d = glm::normalize(P);
  EXPECT_NEAR(dryer.mt_transParticle->rotation_z_degrees(), std::atan2(-d.x, d.y) * 57.29578f, 1e-3f);
  for (auto& h : C_HairController::mc_this->l_usedHair) {
    const Vec3 away = h->mt_transParent->position() - P;
    EXPECT_NEAR(h->mt_transParent->rotation_z_degrees(), std::atan2(-away.x, away.y) * 57.29578f, 1e-2f);
    // Still exactly 0.05 after one frame, so each strand was blown once; a second call would
    // already have taken time off.
    EXPECT_FLOAT_EQ(h->m_time, 0.05f);
  }
  s.release();
  EXPECT_FALSE(dryer.mp_particle->emission_enabled());
  EXPECT_EQ(s.rec.sounds("stop").size(), 1u);
}

TEST(StylingDryer, PictureKeepsItsHandleDownOnEitherSideOfTheHead) {
  Styling s(4);
  eng::GameObject* pic = s.w().find("Hairdryer/Aim/Picture");
  ASSERT_NE(pic, nullptr);
  s.hold(-1.2f, 0.4f);
  // A second, slightly shifted frame on the same side, so the picture is checked after the dryer
  // has moved there and not just on arrival.
  s.hold(-1.2f, 0.41f);
  EXPECT_GT(pic->node().local_scale().y, 0.0f);
  s.hold(1.2f, 0.4f);
  s.hold(1.2f, 0.41f);
  // On the right the picture is mirrored through a negative y-scale, since turning alone would
  // leave it upside down.
  EXPECT_LT(pic->node().local_scale().y, 0.0f);
  // Its up axis (the dryer's top) points up in both places.
  const Vec3 top = pic->node().transform_point({0.0f, 1.0f, 0.0f}) - pic->node().position();
  EXPECT_GT(top.y, 0.0f);
  s.hold(-1.2f, 0.4f);
  s.hold(-1.2f, 0.41f);
  EXPECT_GT(pic->node().local_scale().y, 0.0f);
}

TEST(StylingDryer, EachFrameInTheBandBlowsOneBubbleUntilNoneAreLeft) {
  Styling s(4);
  C_BubleController& pool = *C_BubleController::mc_this;
  // Bubbles are attached to the group that holds the pivots, in that group's coordinates.
  eng::Node& group = *s.strand(0).mt_transParent->parent();
  pool.f_ActivBuble(group, {0.1f, 0.6f});
  pool.f_ActivBuble(group, {-0.1f, 0.6f});
  ASSERT_EQ(pool.m_countBuble, 2);
  EXPECT_TRUE(pool.mp_particle->emission_enabled());
  // Two bubbles, one taken per frame: 2 to 1 to 0. The third frame shows that the count stays at 0
  // instead of going negative, and the emitter ends up off.
  const std::vector<int> expected{1, 0, 0};
  for (int k : expected) {
    s.hold(-1.0f, 0.3f);
    EXPECT_EQ(pool.m_countBuble, k);
  }
  EXPECT_FALSE(pool.mp_particle->emission_enabled());
}

// Very fast strokes, strokes leaving the screen and a stroke held for a long
// time keep every list bounded and every length finite.
TEST(StylingBadInput, WildStrokesStayBoundedAndFinite) {
  for (int tool : {3, 5, 4}) {
    Styling s(tool);
    s.press(-5.0f, 3.0f);
    for (int i = 0; i < 3600; ++i) {
      // The sign of x changes every frame, so the pointer leaps across the head, and every third
      // frame y = 5 takes it far above.
      const float x = (i % 2 ? 4.0f : -4.0f) * std::sin(0.37f * static_cast<float>(i));
      const float y = (i % 3 == 0) ? 5.0f : 0.6f * std::cos(0.21f * static_cast<float>(i));
      s.hold(x, y);
    }
    if (auto* comb = s.w().find("Combo")->get<C_Combo>()) {
      // A list longer than the head's own strands would mean that one strand was entered more than
      // once.
      EXPECT_LE(comb->l_hairList.size(), C_HairController::mc_this->l_usedHair.size());
      EXPECT_LE(comb->l_hairListCombo.size(), C_HairController::mc_this->l_usedHair.size());
      EXPECT_LE(comb->l_pointsList.f_Count(), C_Combo::kTrail);
    }
    // Checked for each tool in turn, not only while the scissors are chosen, so a trail growing on
    // an idle tool would show up as well.
    EXPECT_LE(s.w().find("Scissors")->get<C_Scissors>()->l_pointsList.f_Count(), C_Scissors::kTrail);
    for (auto& h : C_HairController::mc_this->l_usedHair) {
      EXPECT_TRUE(std::isfinite(h->m_yScaleHair));
      // Rest length, shown length and depth are checked separately, because a NaN in one of them
      // need not reach the others.
      EXPECT_TRUE(std::isfinite(h->mt_trans->local_scale().y));
      EXPECT_TRUE(std::isfinite(h->mt_transParent->position().z));
    }
    s.release();
    EXPECT_EQ(s.rec.errors(), 0) << "tool " << tool;
  }
}
