/*
 * Drives the colouring, forming and growing tools through a whole salon and checks what a press, a
 * drag and a release do to the mist, the sound, the trail and the strands under it. Each test
 * builds a Tool, moves the pointer in world units, then reads the fields of the tool and the
 * strand directly. The trail is a list of points copied into an edge collider, and strands
 * touching that collider are recoloured, re-formed or grown. A Recorder is made only after the
 * tool has been chosen, so the sounds and reactions of choosing are not counted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/frame/C_Variable.hpp"
#include "game/hair/C_Hair.hpp"
#include "game/hair/C_HairColor.hpp"
#include "game/hair/C_HairExtensions.hpp"
#include "game/hair/C_Plaice.hpp"
#include "game/hair/C_Sprite.hpp"
#include "platform/physics/EdgeCollider2D.hpp"
#include "platform/draw/Emitter.hpp"
#include "platform/draw/SpriteView.hpp"
#include "tests/SalonHarness.hpp"

using namespace testing_game;
using eng::Vec2;

namespace {

const int kGrowth = SalonGame::id_of(E_Tool::HairExtensions);
int spray_id(int colour) { return SalonGame::id_of(E_Tool::HairColor, colour); }
int plaice_tool(int plaice) { return SalonGame::id_of(E_Tool::Plaice, plaice); }

float length(const C_Hair& h) { return h.mt_trans->local_scale().y; }
// Finds the strand's picture in the shared table by comparing pointers. The index is form * 8 +
// colour, so form 1 in colour 4 is 12. A picture outside the table gives -1, which equals no
// expected index.
int shown(const C_Hair& h) {
  for (int i = 0; i < C_Sprite::kCount; ++i)
    if (h.ms_hair->sprite() == C_Sprite::mc_this->f_Hair(i)) return i;
  return -1;
}
eng::Collider2D& box_of(const C_Hair& h) { return *h.gameObject().get<eng::BoxCollider2D>(); }

// A salon with the given tool chosen and the character held still.
struct Tool : SalonGame {
  explicit Tool(int id) {
    // Choosing a tool makes the character react, so holding it still comes last.
    choose(id);
    frame();
    still();
  }
};

}  // namespace

TEST(HairColor, BelowTheBandNoMistAndNoSoundButTheTrailStillRecolours) {
  Tool s(spray_id(3));
  C_HairColor& spray = *s.tool(spray_id(3)).get<C_HairColor>();
  Recorder rec;
  s.down({0.0f, -0.5f});
  s.move({0.2f, -0.6f});
  s.move({0.4f, -0.55f});
  EXPECT_FALSE(spray.mp_particle->emission_enabled());
  EXPECT_EQ(rec.count_sound("Saund/WorkInstrument/Spray"), 0);
  EXPECT_TRUE(spray.e_dge->enabled());  // the trail is kept whatever the height
  EXPECT_NEAR(spray.mt_trans->position().x, 0.4f, 1e-4f);
  // A strand lying on that trail takes the colour in the physics steps.
  C_Hair& h = *s.strands().front();
  ASSERT_NE(h.m_idColor, 3);
  // The contact is reported by hand, so the strand need not really lie under the trail. The check
  // above makes sure the strand did not have colour 3 already.
  spray.OnTriggerStay2D(box_of(h));
  EXPECT_EQ(h.m_idColor, 3);
  // Only the colour part of the index changes; the strand keeps its form.
  EXPECT_EQ(shown(h), h.m_idPlaice * 8 + 3);
  // Above the band the mist and the sound start.
  s.move({0.1f, 0.4f});
  EXPECT_TRUE(spray.mp_particle->emission_enabled());
  EXPECT_EQ(rec.count_sound("Saund/WorkInstrument/Spray"), 1);
  s.up();
  EXPECT_FALSE(spray.mp_particle->emission_enabled());
  EXPECT_FALSE(spray.e_dge->enabled());
  EXPECT_EQ(spray.l_pointsList.f_Count(), 0u);
  // rfind with position 0 can match only at the start, so this is a "begins with" test. The
  // recorder began after the tool was chosen, so the reaction belongs to this stroke.
  EXPECT_EQ(rec.triggers().back().rfind("Reaction_", 0), 0u);
}

TEST(HairColor, PressTakesTheMistColourFromThePalette) {
  for (int c = 0; c < 8; ++c) {
    // A fresh salon for each colour, so no mist colour is left over from the one before.
    Tool s(spray_id(c));
    C_HairColor& spray = *s.tool(spray_id(c)).get<C_HairColor>();
    s.down({0.0f, 0.5f});
    EXPECT_EQ(spray.mp_particle->start_color(), C_Variable::mc_this->mc_hairColor[static_cast<std::size_t>(c)]) << c;
    EXPECT_EQ(spray.m_idColor, c);
  }
}

TEST(HairColor, ColourFourOnPlaiceOneShowsSpriteTwelveAndASecondPassChangesNothing) {
  Tool s(spray_id(4));
  EXPECT_EQ(s.tool(spray_id(4)).get<C_HairColor>()->m_idColor, 4);
  C_Hair& h = *s.strands().front();
  // Form 1 in colour 0 is picture 8; colour 4 must then give 1 * 8 + 4 = 12.
  h.f_SetColor(0);
  h.f_SetPlaice(1);
  ASSERT_EQ(shown(h), 8);
  const Vec2 c = s.centre(h);
  s.stroke({{c.x - 0.2f, c.y}, {c.x, c.y}, {c.x + 0.2f, c.y}, {c.x + 0.25f, c.y}});
  EXPECT_EQ(h.m_idColor, 4);
  EXPECT_EQ(shown(h), 12);
  const float len = length(h);
  // The second stroke reuses the centre measured before the first, so the strand must still be in
  // that place.
  s.still();
  s.stroke({{c.x - 0.2f, c.y}, {c.x, c.y}, {c.x + 0.2f, c.y}, {c.x + 0.25f, c.y}});
  EXPECT_EQ(shown(h), 12);
  EXPECT_EQ(h.m_idColor, 4);
  EXPECT_FLOAT_EQ(length(h), len);  // a recoloured strand keeps its length
}

TEST(Plaice, FormTwoOnColourFiveShowsSpriteTwentyOne) {
  Tool s(plaice_tool(2));
  C_Plaice& tool = *s.tool(plaice_tool(2)).get<C_Plaice>();
  EXPECT_EQ(tool.m_idPlase, 2);
  C_Hair& h = *s.strands().front();
  // Starts from picture 5 (form 0, colour 5). Form 2 must give 2 * 8 + 5 = 21, with the colour
  // untouched.
  h.f_SetPlaice(0);
  h.f_SetColor(5);
  const Vec2 c = s.centre(h);
  s.stroke({{c.x - 0.2f, c.y}, {c.x, c.y}, {c.x + 0.2f, c.y}, {c.x + 0.25f, c.y}});
  EXPECT_EQ(h.m_idPlaice, 2);
  EXPECT_EQ(shown(h), 21);
}

TEST(Plaice, EmitterStaysOnBelowTheBandOnceStarted) {
  Tool s(plaice_tool(1));
  C_Plaice& tool = *s.tool(plaice_tool(1)).get<C_Plaice>();
  Recorder rec;
  s.down({0.0f, -0.6f});
  s.move({0.1f, -0.5f});
  EXPECT_FALSE(tool.mp_particle->emission_enabled());  // never started below
  s.move({0.1f, 0.3f});
  EXPECT_TRUE(tool.mp_particle->emission_enabled());
  EXPECT_EQ(rec.count_sound("Saund/WorkInstrument/Curl"), 1);
  s.move({0.2f, -0.7f});
  EXPECT_TRUE(tool.mp_particle->emission_enabled());
  s.up();
  EXPECT_FALSE(tool.mp_particle->emission_enabled());
  EXPECT_FALSE(tool.e_dge->enabled());
  EXPECT_EQ(rec.sounds("stop").size(), 1u);
  EXPECT_TRUE(rec.triggers().empty());  // the form tools make no call to the character
}

TEST(HairExtensions, ReleasedAboveTheBandItsTrailKeepsGrowingTheStrandsOnIt) {
  Tool s(kGrowth);
  C_HairExtensions& tool = *s.tool(kGrowth).get<C_HairExtensions>();
  C_Hair& h = *s.strands().front();
  const Vec2 c = s.centre(h);
  s.stroke({{c.x - 0.2f, c.y}, {c.x, c.y}, {c.x + 0.2f, c.y}});
  EXPECT_TRUE(tool.e_dge->enabled());
  EXPECT_GE(tool.e_dge->point_count(), 2);
  // The tool's own list is empty after the release, but the collider still holds its points, and
  // those keep the strand growing.
  EXPECT_EQ(tool.l_pointsList.f_Count(), 0u);
  EXPECT_FALSE(tool.mp_particle->emission_enabled());
  const float after = length(h);
  s.frames(10);
  EXPECT_GT(length(h), after);
  // Long enough for growth to reach its end: the length arrives at 2 and passes it by less than
  // 0.05.
  s.frames(600);
  EXPECT_GE(h.m_yScaleHair, 2.0f);
  EXPECT_LT(h.m_yScaleHair, 2.05f);
  EXPECT_FLOAT_EQ(length(h), h.m_yScaleHair);
}

TEST(HairExtensions, ReleasedBelowTheBandTheGrowthStopsAtOnce) {
  Tool s(kGrowth);
  C_HairExtensions& tool = *s.tool(kGrowth).get<C_HairExtensions>();
  C_Hair& h = *s.strands().front();
  const Vec2 c = s.centre(h);
  s.down({c.x - 0.2f, c.y});
  s.move({c.x, c.y});
  s.move({c.x + 0.2f, c.y});
  // Leaves the strand and drops below the band before letting go: the height at release decides
  // whether the trail lives on.
  s.move({c.x + 0.2f, -0.8f});
  s.up();
  EXPECT_LT(tool.m_pos.y, C_HairExtensions::kBand);
  const float after = length(h);
  s.frames(30);
  EXPECT_FLOAT_EQ(length(h), after);
}

TEST(HairExtensions, TheNextPressKeepsTheOldColliderPointsUntilTheNewTrailHasTwo) {
  Tool s(kGrowth);
  C_HairExtensions& tool = *s.tool(kGrowth).get<C_HairExtensions>();
  s.stroke({{-0.3f, 0.5f}, {-0.1f, 0.5f}, {0.1f, 0.5f}});
  // A copy, so later changes to the collider cannot change what it is compared with.
  const std::vector<Vec2> old = tool.e_dge->points();
  ASSERT_GE(old.size(), 2u);
  s.down({0.5f, 0.2f});
  EXPECT_EQ(tool.l_pointsList.f_Count(), 0u);
  EXPECT_EQ(tool.e_dge->points(), old);
  // The press itself records no point. The first move does, even though the pointer has not left
  // the spot.
  s.move({0.5f, 0.2f});
  EXPECT_EQ(tool.l_pointsList.f_Count(), 1u);
  EXPECT_EQ(tool.e_dge->points(), old);
  s.move({0.6f, 0.25f});
  // With a second point the new trail replaces the old one whole: it begins at x 0.5, where the
  // old one ran from -0.3 to 0.1.
  EXPECT_EQ(tool.e_dge->point_count(), 2);
  EXPECT_NEAR(tool.e_dge->points()[0].x, 0.5f, 1e-4f);
}

TEST(HairExtensions, EmitterStaysOnBelowTheBandAndFollowsAtDepthMinusOne) {
  Tool s(kGrowth);
  C_HairExtensions& tool = *s.tool(kGrowth).get<C_HairExtensions>();
  Recorder rec;
  s.down({0.0f, 0.3f});
  s.move({0.1f, 0.35f});
  EXPECT_TRUE(tool.mp_particle->emission_enabled());
  EXPECT_NEAR(tool.mt_transParticle->position().x, 0.1f, 1e-4f);
  EXPECT_FLOAT_EQ(tool.mt_transParticle->position().z, -1.0f);
  EXPECT_EQ(rec.count_sound("Saund/WorkInstrument/Spray"), 1);
  s.move({0.1f, -0.8f});
  EXPECT_TRUE(tool.mp_particle->emission_enabled());
  s.up();
  EXPECT_FALSE(tool.mp_particle->emission_enabled());
}

// Very fast strokes (the pointer jumping across the screen), strokes that
// leave and come back, and one held for three minutes: every trail stays
// within its bound, no physics assertion, every length finite.
TEST(ColourGrowthBadInput, WildAndEndlessStrokesStayBounded) {
  for (int id : {spray_id(5), plaice_tool(0), kGrowth}) {
    Tool s(id);
    Recorder rec;
    s.down({-3.0f, 1.0f});
    for (int i = 0; i < 120; ++i) {
      // x changes side on every pass and y is low on every third, so six passes visit all four
      // corners.
      const float x = (i % 2 == 0) ? -2.2f : 2.2f;
      const float y = (i % 3 == 0) ? -1.2f : 1.2f;
      s.move({x, y});  // across the whole screen every frame
    }
    s.move({9.0f, 9.0f});  // off the screen
    s.move({0.0f, 0.5f});  // and back
    // 60 * 180 = 10800 moves, each a small step on a looping curve that stays within x -0.4 to 0.4
    // and y 0.15 to 0.75.
    for (int i = 0; i < 60 * 180; ++i) {
      const float t = static_cast<float>(i) * 0.05f;
      s.move({0.4f * std::sin(t), 0.45f + 0.3f * std::cos(1.3f * t)});
    }
    s.up();
    EXPECT_EQ(rec.errors(), 0) << id;
    for (C_Hair* h : s.strands()) {
      EXPECT_TRUE(std::isfinite(length(*h))) << id;
      EXPECT_LT(h->m_yScaleHair, 2.05f);
      EXPECT_GE(h->m_idColor, 0);
    }
    const eng::GameObject& tool = s.tool(id);
    // The trail holds 31 points at most, however many moves fed it.
    EXPECT_LE(tool.get<eng::EdgeCollider2D>()->point_count(), 31);
  }
}
