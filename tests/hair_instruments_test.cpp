/*
 * Checks the panel of tool icons: which tool is awake, how its icon lifts, hovers, fades and goes
 * back, and which sounds and character reactions a tap sets off. Most tests choose icons in a
 * ready salon, step frames and then look at the panel, the icons' named routines and a Recorder.
 * The panel remembers one working icon, and choosing another sends that one back through
 * IEDoneWork while the new one rises through IEWork. Other tests hold the built scene against the
 * rows of kInstruments, where a row's index is the tool's id. The glare test builds a single icon
 * in an empty world so that it can foretell the random draws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/frame/C_Variable.hpp"
#include "game/frame/C_Saund.hpp"
#include "game/hair/C_BubleController.hpp"
#include "game/hair/C_HairColor.hpp"
#include "game/hair/C_InstrumentButton.hpp"
#include "game/hair/C_InstrumentController.hpp"
#include "game/hair/C_Particle.hpp"
#include "game/hair/C_Plaice.hpp"
#include "game/hair/Instruments.hpp"
#include "platform/draw/Emitter.hpp"
#include "platform/draw/SpriteView.hpp"
#include "tests/SalonHarness.hpp"

using namespace testing_game;
using eng::Vec2;
using eng::Vec3;

namespace {

// Counts triggers that begin with "Reaction_"; others, such as "Idle", are left out.
int reactions(const Recorder& rec) {
  int n = 0;
  for (const auto& t : rec.triggers()) n += t.rfind("Reaction_", 0) == 0 ? 1 : 0;
  return n;
}
// Recorded sounds start with the channel they played on, so the prefix separates interface clicks
// from voices and work sounds.
int ui_clicks(const Recorder& rec) {
  int n = 0;
  for (const auto& s : rec.sounds()) n += s.rfind("UI:", 0) == 0 ? 1 : 0;
  return n;
}
int voices(const Recorder& rec) {
  int n = 0;
  for (const auto& s : rec.sounds()) n += s.rfind("Player:", 0) == 0 ? 1 : 0;
  return n;
}

}  // namespace

TEST(InstrumentPanel, SetUpLeavesEveryToolWaitingAndEveryIconTwinkling) {
  Game g;
  g.frames(2);
  // The panel is set up from this callback, called here by hand on a plain Game, so the state seen
  // below is the one before any tap.
  C_GameMananger::mc_this->OnFaderChange(0);
  C_InstrumentController& panel = *C_InstrumentController::mc_this;
  EXPECT_EQ(panel.mg_instrument.size(), kInstruments.size());
  EXPECT_EQ(panel.c_instrumentButton.size(), kInstruments.size());
  for (auto& t : panel.mg_instrument) EXPECT_FALSE(t->active_self());
  for (auto& b : panel.c_instrumentButton) {
    EXPECT_EQ(b->running_routines("IEWait"), 1) << b->m_idInstrumet;
    EXPECT_TRUE(b->mt_glare->active_self());
    // The glare is active but has no size: it is waiting for its twinkle and cannot be seen yet.
    EXPECT_FLOAT_EQ(b->mt_glare->node().local_scale().x, 0.0f);
    EXPECT_FALSE(b->_work);
  }
  EXPECT_FALSE(panel.c_workInstrument);
  EXPECT_EQ(C_BubleController::mc_this.get(), panel.mC_BubleController.get());
}

TEST(InstrumentPanel, TapsWhileTheTableIsNotAtRestAreIgnored) {
  SalonGame s;
  // The flag is true while the table is at rest, so false stands for a table on the move.
  C_Variable::mc_this->m_muveTable = false;
  Recorder rec;
  s.choose(0);
  s.choose(5);
  s.frames(3);
  EXPECT_EQ(s.active_tools(), 0);
  EXPECT_FALSE(s.icon(0)._work);
  EXPECT_FALSE(s.icon(5)._work);
  EXPECT_EQ(s.icon(0).running_routines("IEWork"), 0);
  EXPECT_EQ(ui_clicks(rec), 0);
  EXPECT_EQ(reactions(rec), 0);
}

// One icon to tap and the click its group must play.
struct ClickCase {
  int id;
  const char* clip;
};
class InstrumentClick : public ::testing::TestWithParam<ClickCase> {};

TEST_P(InstrumentClick, PlaysItsGroupsClickAndWakesOnlyItsTool) {
  const ClickCase c = GetParam();
  SalonGame s;
  Recorder rec;
  s.choose(c.id);
  EXPECT_EQ(rec.count_sound(c.clip), 1);
  // Together with the line above: the right click sounds once and no other group's click sounds
  // with it.
  EXPECT_EQ(ui_clicks(rec), 1);
  EXPECT_EQ(s.active_tools(), 1);
  EXPECT_TRUE(s.tool(c.id).active_self());
  EXPECT_TRUE(s.icon(c.id)._work);
  EXPECT_EQ(s.panel().c_workInstrument.get(), &s.icon(c.id));
  EXPECT_FALSE(s.icon(c.id).mt_glare->active_self());
  EXPECT_EQ(reactions(rec), 1);
}

// Tools 6 and 2 share one clip because both have click id 3; the other four cases each have a
// click of their own.
INSTANTIATE_TEST_SUITE_P(Groups, InstrumentClick,
                         ::testing::Values(ClickCase{0, "Saund/UI/ShampooClick"}, ClickCase{5, "Saund/UI/ScissorClick"},
                                           ClickCase{6, "Saund/UI/InstrumentClik"}, ClickCase{12, "Saund/UI/SprayClick"},
                                           ClickCase{8, "Saund/UI/HairGrowClick"}, ClickCase{2, "Saund/UI/InstrumentClik"}));

TEST(InstrumentPanel, ClickIdsByInstrumentId) {
  // Pairs of instrument id and click id, picked around the steps between groups: 4 gives 3, 5
  // gives 4 and 6 gives 3 again. From 10 up to 99 the answer is 6, and at 100 it is -1, no click.
  const int expect[][2] = {{0, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 4}, {6, 3}, {7, 5},
                           {8, 5}, {9, 5}, {10, 6}, {17, 6}, {99, 6}, {100, -1}, {250, -1}};
  for (const auto& e : expect) EXPECT_EQ(C_InstrumentController::f_ClickId(e[0]), e[1]) << e[0];
}

// The component of that class on `o`, if any.
const eng::Component* component_named(const eng::GameObject& o, const std::string& type) {
  // Compares class names as text because the table's component is known here only by name. The
  // first match wins, and null means the tool lacks it.
  for (const auto& c : o.components())
    if (c->type_name() == type) return c.get();
  return nullptr;
}

TEST(InstrumentTable, EveryRowIsBuiltAsItsRowSays) {
  SalonGame s;
  for (std::size_t i = 0; i < kInstruments.size(); ++i) {
    const InstrumentRow& row = kInstruments[i];
    const int id = static_cast<int>(i);
    EXPECT_EQ(f_InstrumentId(row), id);
    // Compares addresses: the lookup must return the table's own row, not an equal one.
    EXPECT_EQ(f_Instrument(id), &row);
    const eng::GameObject& tool = s.tool(id);
    EXPECT_EQ(tool.name(), row.m_name);
    EXPECT_TRUE(component_named(tool, f_ToolComponent(row.m_tool))) << row.m_name;
    // Only form tools have this component, so other rows skip the check; the colour check below
    // works the same way.
    if (const C_Plaice* form = tool.get<C_Plaice>()) {
      EXPECT_EQ(form->m_idPlase, row.m_variant) << row.m_name;
    }
    if (const C_HairColor* spray = tool.get<C_HairColor>()) {
      EXPECT_EQ(spray->m_idColor, row.m_variant) << row.m_name;
    }
    // The way back from tool and variant must end at this same row. Two rows sharing a tool and a
    // variant would fail here, as one lookup can return only one of them.
    EXPECT_EQ(f_InstrumentOf(row.m_tool, row.m_variant), &row) << row.m_name;
    // The icon: on its row's slot, in its row's art; its click is the row's.
    C_InstrumentButton& icon = s.icon(id);
    EXPECT_EQ(icon.node().parent()->object().name(), "InstrumentSlot_" + std::to_string(row.m_slot)) << row.m_name;
    EXPECT_EQ(icon.mt_tarns->object().get<eng::SpriteView>()->sprite_name(), row.m_art) << row.m_name;
    EXPECT_EQ(C_InstrumentController::f_ClickId(id), row.m_click) << row.m_name;
  }
  // One step outside the table at either end gives null.
  EXPECT_EQ(f_Instrument(-1), nullptr);
  EXPECT_EQ(f_Instrument(static_cast<int>(kInstruments.size())), nullptr);
}

TEST(InstrumentTable, IconsOfASlotLieLeftToRightInRowOrder) {
  SalonGame s;
  for (int slot = 0; slot < f_InstrumentSlots(); ++slot) {
    // Starts afresh for each slot, far left of any icon, so the first icon always passes and only
    // neighbours within a slot are compared.
    float last = -1e9f;
    int n = 0;
    for (const InstrumentRow& row : kInstruments) {
      if (row.m_slot != slot) continue;
      const float x = s.icon(f_InstrumentId(row)).node().local_position().x;
      EXPECT_GT(x, last) << row.m_name;
      last = x;
      ++n;
    }
    // A slot without rows would pass the loop unchecked, so it is caught here.
    EXPECT_GT(n, 0) << "slot " << slot;
  }
}

// The sound board plays a tool's row's work sound; a form or colour with no
// row sounds like the tool's first row.
TEST(InstrumentTable, TheSoundBoardPlaysTheRowsWorkSound) {
  const struct {
    E_Tool tool;
    int variant;
    const char* clip;
  } cases[] = {{E_Tool::Shampoo, 0, "Saund/WorkInstrument/Buble"},
               {E_Tool::Combo, 0, "Saund/WorkInstrument/Towel"},
               {E_Tool::Hairdryer, 0, "Saund/WorkInstrument/Hairdryer"},
               {E_Tool::Plaice, 2, "Saund/WorkInstrument/Curl"},
               {E_Tool::HairColor, 7, "Saund/WorkInstrument/Spray"},
               {E_Tool::HairColor, 99, "Saund/WorkInstrument/Spray"}};
  SalonGame s;
  C_Saund& board = *C_Saund::mc_this;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clip);
    // A new recorder for each case, so the counts start at zero and the stop at the end of the
    // last case is not included.
    Recorder rec;
    board.f_WorkTool(c.tool, c.variant);
    EXPECT_EQ(rec.count_sound(c.clip), 1);
    // Nothing else may sound along with the work sound.
    EXPECT_EQ(rec.sounds().size(), 1u);
    board.f_StopInstrument();
  }
}

TEST(InstrumentPanel, TheChosenIconTappedAgainGoesBackAndATapDuringItsWayOnlyReacts) {
  SalonGame s;
  s.choose(5);
  s.frames(30);
  Recorder rec;
  s.choose(5);  // second tap: put back
  EXPECT_EQ(reactions(rec), 1);
  EXPECT_EQ(ui_clicks(rec), 0);
  EXPECT_EQ(s.active_tools(), 0);
  // A second tap also clears the panel's record, unlike a table move, which keeps it.
  EXPECT_FALSE(s.panel().c_workInstrument);
  EXPECT_EQ(s.icon(5).running_routines("IEDoneWork"), 1);
  EXPECT_EQ(s.icon(5).running_routines("IEWork"), 0);
  EXPECT_TRUE(s.icon(5)._work);  // until the way back ends

  s.frames(10);
  s.choose(5);  // third tap before the end: the character reacts once more, nothing else
  EXPECT_EQ(reactions(rec), 2);
  EXPECT_EQ(ui_clicks(rec), 0);
  EXPECT_EQ(s.active_tools(), 0);
  EXPECT_EQ(s.icon(5).running_routines("IEWork"), 0);

  s.frames(30);  // about 0.5 s after the put-back began, it is over
  EXPECT_FALSE(s.icon(5)._work);
  // The icon at rest again: no lift, shadow at full size, glare back on.
  EXPECT_FLOAT_EQ(s.icon(5).mt_tarns->local_position().y, 0.0f);
  EXPECT_FLOAT_EQ(s.icon(5).mt_transShadow->local_scale().x, 1.0f);
  EXPECT_TRUE(s.icon(5).mt_glare->active_self());

  s.choose(5);  // third tap after the end: chosen again
  EXPECT_TRUE(s.tool(5).active_self());
  // The first click since the recorder began: neither the put-back nor the tap during the way back
  // made one.
  EXPECT_EQ(ui_clicks(rec), 1);
  EXPECT_TRUE(s.icon(5)._work);
}

TEST(InstrumentPanel, ChoosingBWhileAIsChosenPutsABackAndReactsOnce) {
  SalonGame s;
  s.choose(0);
  // Gives A time to rise, so that its sinking can be seen later.
  s.frames(40);
  const float liftedA = s.icon(0).mt_tarns->local_position().y;
  EXPECT_GT(liftedA, 0.1f);
  Recorder rec;
  s.choose(1);
  // Putting A back and taking B up count as one event for the character: one voice and one
  // reaction.
  EXPECT_EQ(voices(rec), 1);
  EXPECT_EQ(reactions(rec), 1);
  EXPECT_EQ(s.active_tools(), 1);
  EXPECT_TRUE(s.tool(1).active_self());
  EXPECT_EQ(s.icon(0).running_routines("IEDoneWork"), 1);
  EXPECT_EQ(s.icon(1).running_routines("IEWork"), 1);
  // Few enough frames to catch both icons on their way.
  s.frames(5);
  // A sinks while B rises.
  EXPECT_LT(s.icon(0).mt_tarns->local_position().y, liftedA);
  EXPECT_GT(s.icon(1).mt_tarns->local_position().y, 0.0f);
  s.frames(30);
  EXPECT_FALSE(s.icon(0)._work);
  EXPECT_FLOAT_EQ(s.icon(0).mt_tarns->local_position().y, 0.0f);
  EXPECT_TRUE(s.icon(1)._work);
}

TEST(InstrumentPanel, ATableMovePutsTheIconBackButKeepsItRecorded) {
  SalonGame s;
  s.choose(2);
  s.frames(30);
  Recorder rec;
  s.panel().f_MuveBg();
  EXPECT_EQ(s.active_tools(), 0);
  // The record stays although no tool is awake, so the next choice still finds this icon to put
  // back.
  EXPECT_EQ(s.panel().c_workInstrument.get(), &s.icon(2));
  EXPECT_EQ(s.icon(2).running_routines("IEDoneWork"), 1);
  EXPECT_EQ(rec.triggers().back(), "Idle");
  s.frames(40);
  EXPECT_FALSE(s.icon(2)._work);
  // The next choice puts the recorded icon back once more; it keeps one twinkle.
  s.choose(4);
  // The way back runs again for an icon already at rest. Its waiting routine must be replaced, not
  // doubled, or two would drive the same glare.
  EXPECT_EQ(s.icon(2).running_routines("IEDoneWork"), 1);
  EXPECT_EQ(s.icon(2).running_routines("IEWait"), 1);
  EXPECT_EQ(s.panel().c_workInstrument.get(), &s.icon(4));
  EXPECT_TRUE(s.tool(4).active_self());
  EXPECT_EQ(s.active_tools(), 1);
}

namespace {
float icon_alpha(C_InstrumentButton& b) { return b.mt_tarns->object().get<eng::SpriteView>()->color().a; }
}  // namespace

TEST(InstrumentPanel, TheIconOfTheToolInHandIsFaintUntilItIsPutBack) {
  SalonGame s;
  for (auto& b : s.panel().c_instrumentButton) EXPECT_FLOAT_EQ(icon_alpha(*b), 1.0f);
  s.choose(1);
  s.frames(30);
  // Faintness and lift are separate: the icon stays raised while it is faint.
  EXPECT_FLOAT_EQ(icon_alpha(s.icon(1)), C_InstrumentButton::kFaint);
  EXPECT_GT(s.icon(1).mt_tarns->local_position().y, 0.0f);  // and still lifted
  // Another choice: the first is whole again, the new one faint.
  s.choose(2);
  // No frame has passed since the choice, so the alpha changes at once and does not wait for the
  // way back.
  EXPECT_FLOAT_EQ(icon_alpha(s.icon(1)), 1.0f);
  EXPECT_FLOAT_EQ(icon_alpha(s.icon(2)), C_InstrumentButton::kFaint);
  // Tapped again, and put back by a table move.
  s.frames(40);
  s.choose(2);
  EXPECT_FLOAT_EQ(icon_alpha(s.icon(2)), 1.0f);
  s.frames(40);
  s.choose(4);
  EXPECT_FLOAT_EQ(icon_alpha(s.icon(4)), C_InstrumentButton::kFaint);
  s.panel().f_MuveBg();
  EXPECT_FLOAT_EQ(icon_alpha(s.icon(4)), 1.0f);
  // Looks at all icons, so none handled earlier in the test is left faint.
  int faint = 0;
  for (auto& b : s.panel().c_instrumentButton) faint += icon_alpha(*b) < 1.0f ? 1 : 0;
  EXPECT_EQ(faint, 0);
}

TEST(InstrumentPanel, ThePointerFollowerRestsBelowTheScreenUntilHeld) {
  SalonGame s;
  const eng::Node& f = *C_Particle::mc_this->mt_trans;
  // The depth is remembered because holding and releasing may change only x and y; the last line
  // compares it.
  const float z = f.position().z;
  EXPECT_NEAR(f.position().x, 0.0f, 1e-5f);
  EXPECT_NEAR(f.position().y, -3.0f, 1e-5f);
  s.down({0.5f, 0.4f});
  EXPECT_NEAR(f.position().x, 0.5f, 1e-4f);
  EXPECT_NEAR(f.position().y, 0.4f, 1e-4f);
  s.move({-0.7f, 0.1f});
  EXPECT_NEAR(f.position().x, -0.7f, 1e-4f);
  EXPECT_NEAR(f.position().y, 0.1f, 1e-4f);
  s.up();
  EXPECT_NEAR(f.position().x, 0.0f, 1e-5f);
  EXPECT_NEAR(f.position().y, -3.0f, 1e-5f);
  EXPECT_FLOAT_EQ(f.position().z, z);
}

TEST(InstrumentPanel, LiftAtAQuarterSecondFrameRisesFourTimesThenSinksFourTimes) {
  SalonGame s;
  C_Variable& v = *C_Variable::mc_this;
  C_InstrumentButton& b = s.icon(3);
  // Both curves are copied and evaluated here, giving heights and shadow sizes that do not come
  // from the icon.
  const eng::Curve rise = v.ac_muveInstrument;
  const eng::Curve shadow = v.ac_schadowInstrument;
  // Must come before the choice. The first pass runs inside the tap and uses the last frame time,
  // so without this frame the first step would not be 0.25.
  s.frame(0.25f);  // frame time now reads 0.25
  s.choose(3);     // the first pass runs at once
  std::vector<float> heights{b.mt_tarns->local_position().y};
  std::vector<float> shadows{b.mt_transShadow->local_scale().x};
  // With the sample taken at the tap this makes nine: four rising, four sinking and the first of
  // the next rise.
  for (int i = 0; i < 8; ++i) {
    s.frame(0.25f);
    heights.push_back(b.mt_tarns->local_position().y);
    shadows.push_back(b.mt_transShadow->local_scale().x);
  }
  const float up[4] = {0.25f, 0.5f, 0.75f, 1.0f};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(heights[static_cast<std::size_t>(i)], rise.evaluate(up[i])) << i;
    EXPECT_FLOAT_EQ(shadows[static_cast<std::size_t>(i)], shadow.evaluate(up[i])) << i;
  }
  // At the top the sparkle sits on the icon and the hover starts from 0.1.
  EXPECT_EQ(C_Particle::mc_this->mp_particle->node().parent(), b.mt_tarns.get());
  // Read after all nine samples, so the sparkle is still on while the icon hovers.
  EXPECT_TRUE(C_Particle::mc_this->mp_particle->emission_enabled());
  EXPECT_TRUE(v.m_workInstrument);
  // The hover steps down by the same quarter through its own functions. Sample 4 is the first of
  // these, at 0.75, and sample 7 the last, at 0.
  const float down[4] = {0.75f, 0.5f, 0.25f, 0.0f};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(heights[static_cast<std::size_t>(4 + i)], v.f_MuveInstrument(down[i])) << i;
    EXPECT_FLOAT_EQ(shadows[static_cast<std::size_t>(4 + i)], v.f_Shadow(down[i])) << i;
  }
  // The bottom of the hover is 0.1, not the resting height 0, so an icon in hand stays off the
  // table.
  EXPECT_FLOAT_EQ(heights[7], 0.1f);
  // ... and rises again.
  EXPECT_FLOAT_EQ(heights[8], v.f_MuveInstrument(0.25f));
}

// One icon on its own, so the glare's random draws are the only ones made.
TEST(InstrumentGlare, WaitsThenGrowsThenSpinsAtTheDrawnSpeed) {
  eng::World world(config(1280, 720, 7));
  auto& root = world.create("Icon");
  auto& b = root.add<C_InstrumentButton>();
  auto& icon = world.create("Picture", &root);
  auto& shadow = world.create("Shadow", &root);
  auto& glare = world.create("Glare", &icon);
  // No salon builds this icon, so its parts are connected by hand before the first step.
  b.mt_tarns = &icon.node();
  b.mt_transShadow = &shadow.node();
  b.mt_glare = &glare;
  world.step(1.0f / 60.0f);
  // A copy of the generator taken before the wait begins. It yields the same numbers the icon will
  // draw, without using up any of the world's.
  eng::Random replay = world.random();
  const double start = world.play_time();
  b.f_Wait(true);
  // The draws must be made in the icon's own order and with its ranges: wait, spin time,
  // direction, speed. One draw more or less would shift those after it.
  const float wait = replay.range(1.0f, 5.0f);
  float spin = replay.range(0.5f, 1.5f);
  // Whole-number ranges leave out their upper end, so this is 0 or 1.
  const int a = replay.range(0, 2);
  int speed = replay.range(100, 200);
  // The negative speed is an extra draw that replaces the positive one, so the first must be made
  // in either case.
  if (a == 0) speed = replay.range(-200, -100);
  // Drawn only to keep the sequence in step; its value is not checked.
  static_cast<void>(spin);
  const float dt = 1.0f / 60.0f;
  // Steps only while the next frame still ends before the wait is over. The small margin keeps
  // rounding from checking the very frame in which growth may begin.
  while (world.play_time() + dt < start + static_cast<double>(wait) - 1e-4) {
    world.step(dt);
    ASSERT_FLOAT_EQ(glare.node().local_scale().x, 0.0f);
  }
  // Grows to full size, then turns by speed x frame time every frame.
  int guard = 0;
  while (glare.node().local_scale().x < 1.0f && guard++ < 400) world.step(dt);
  // The loop above also ends after 400 frames, so this tells a grown glare from one that never
  // grew.
  ASSERT_GE(glare.node().local_scale().x, 1.0f);
  float before = glare.node().rotation_z_degrees();
  world.step(dt);
  const float after = glare.node().rotation_z_degrees();
  // The angle may wrap within the step. At speed 180 a frame turns 3 degrees, and going from 179
  // to -178 reads as -357, which becomes 3 after adding 360.
  float turned = after - before;
  if (turned > 180.0f) turned -= 360.0f;
  if (turned < -180.0f) turned += 360.0f;
  EXPECT_NEAR(turned, static_cast<float>(speed) * dt, 1e-3f);
  // Shows the same open upper ends: 200 and -100 are never drawn.
  EXPECT_TRUE((speed >= 100 && speed <= 199) || (speed >= -200 && speed <= -101));
  // In the end it shrinks away and a fresh twinkle waits, with one routine only.
  for (int i = 0; i < 200; ++i) world.step(dt);
  EXPECT_EQ(b.running_routines("IEWait"), 1);
  // Stopping ends the routine and also hides the glare at size zero, so nothing is left showing
  // halfway through a twinkle.
  b.f_Wait(false);
  EXPECT_EQ(b.running_routines("IEWait"), 0);
  EXPECT_FALSE(glare.active_self());
  EXPECT_FLOAT_EQ(glare.node().local_scale().x, 0.0f);
}

TEST(InstrumentPanelBadInput, TapsOnTwoIconsInOneFrameLeaveOneToolLive) {
  SalonGame s;
  s.choose(0);
  // No frame runs between the two taps, so the first icon has to be put back while its lift has
  // barely begun.
  s.choose(5);
  s.frame();
  EXPECT_EQ(s.active_tools(), 1);
  EXPECT_TRUE(s.tool(5).active_self());
  EXPECT_EQ(s.panel().c_workInstrument.get(), &s.icon(5));
  s.choose(5);
  // The first of these taps puts the icon back, and the second falls on its way back and only
  // brings a reaction. The tool must not wake again.
  s.choose(5);
  s.frame();
  EXPECT_EQ(s.active_tools(), 0);
  // Time for both ways back to finish, so neither icon is left marked as working.
  s.frames(40);
  EXPECT_FALSE(s.icon(0)._work);
  EXPECT_FALSE(s.icon(5)._work);
}
