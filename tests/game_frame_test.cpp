/*
 * Tests the start-up, fades, shared state, sound channels and buttons by stepping a world frame by
 * frame and reading the state after each step. Some tests build a small world holding just the
 * component under test, others run a whole Game and wait out its opening fade first. Both reach
 * the controllers through their mc_this pointers, and the fade's progress is the static
 * Fader::m_step, so that state belongs to the world now running. The input gate m_clik ties the
 * parts together: a fade or a button press closes it, and it opens again when that action ends.
 * Expected times follow from a covering rate of 0.89 per second and an uncovering rate of 0.89 *
 * 0.55.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/frame/C_BorderAuto.hpp"
#include "game/frame/C_Buttons.hpp"
#include "game/frame/C_GameMananger.hpp"
#include "game/frame/C_Saund.hpp"
#include "game/frame/C_UIController.hpp"
#include "game/frame/C_Variable.hpp"
#include "game/frame/Fader.hpp"
#include "game/menu/C_Meny.hpp"
#include "platform/core/Camera.hpp"
#include "platform/sound/SoundChannel.hpp"
#include "platform/draw/SpriteView.hpp"
#include "tests/GameHarness.hpp"

using namespace testing_game;
using eng::Vec3;

namespace {

// The fader on its own, with the shared state it talks to.
struct FaderFixture {
  eng::World world{config()};
  C_Variable* variable;
  Fader* fader;
  eng::SpriteView* view;
  // C_Variable is set up before the fader, because Show and Hide write the input gate that lives
  // there.
  FaderFixture() {
    auto& v = world.create("Variable");
    variable = &v.add<C_Variable>();
    variable->f_Init();
    auto& f = world.create("Fader");
    view = &f.add<eng::SpriteView>();
    fader = &f.add<Fader>();
    fader->m_spRen = view;
    // With a straight curve from 0 to 1, the alpha equals the fade step between those ends, so the
    // tests can reason about one number.
    fader->mac_fader = eng::Curve::flat({{0.0f, 0.0f}, {1.0f, 1.0f}});
    fader->mg_cover = &world.create("Cover");
    // A frame of zero length passes before Init, so no fade time has been used up when a test
    // begins.
    world.step(0.0f);
    fader->Init();
  }
  float alpha() const { return view->color().a; }
};

// A component whose operations serve as fader callbacks.
class Listener : public eng::Component {
  ENG_COMPONENT(Listener)
 public:
  int shows = 0, hides = 0, otherHides = 0;
  std::uint64_t showFrame = 0, hideFrame = 0;
  // -1 can't be a real alpha, so it marks a show callback that has not run or had no view to read.
  float alphaAtShow = -1.0f;
  // Starts as the opposite of what the hide test expects, so a callback that recorded nothing
  // would fail the check.
  bool clikAtHide = true;
  eng::SpriteView* view = nullptr;
  // Notes the frame and the alpha at the moment of the call, since both may have changed by the
  // time step() returns to the test.
  void OnShowCb() {
    ++shows;
    showFrame = world().frame();
    alphaAtShow = view ? view->color().a : -1.0f;
  }
  void OnHideCb() {
    ++hides;
    hideFrame = world().frame();
    clikAtHide = C_Variable::mc_this->m_clik;
    C_Variable::mc_this->m_clik = false;  // overridden by the fader right after
  }
  void OnOtherHide() { ++otherHides; }
};

}  // namespace

TEST(GameStartUp, StateDirectlyAfterStartUp) {
  Recorder rec;
  Game g;
  g.frames(1);
  auto& m = *C_GameMananger::mc_this;
  // The salon and all its characters wait hidden behind the menu until OnFaderChange shows them.
  EXPECT_FALSE(m.mg_game->active_self());
  for (auto& p : m.mg_player) EXPECT_FALSE(p->active_self());
  EXPECT_TRUE(m.mc_fader->gameObject().active_self());
  EXPECT_FLOAT_EQ(m.mc_fader->m_spRen->color().a, 1.0f);
  EXPECT_EQ(m.mc_fader->m_spRen->color().r, 0.0f);
  EXPECT_FLOAT_EQ(Fader::m_step, 1.0f);  // the fader moves only from the next frame
  EXPECT_FALSE(C_Variable::mc_this->m_clik);
  EXPECT_TRUE(C_Variable::mc_this->m_muveDecor);
  EXPECT_EQ(C_Variable::mc_this->m_idMuveTable, 0);
  EXPECT_EQ(m.mt_playerTransform->local_position().x, 0.0f);
  // The music starts during start-up, in the first frame.
  ASSERT_FALSE(rec.sounds().empty());
  EXPECT_EQ(rec.sounds().front(), "BG:Saund/BG");
  EXPECT_EQ(rec.lines.front()["ev"], "scene");
  EXPECT_TRUE(m.mc_Saund->ma_bg->is_playing());
  EXPECT_EQ(rec.errors(), 0);
}

TEST(GameStartUp, SalonStageSitsAtTheLeftScreenEdge) {
  const struct {
    int w, h;
  } sizes[] = {{1280, 720}, {1024, 768}, {2560, 1080}};
  // The shapes are 16:9, 4:3 and an ultra-wide 64:27, so a stage placed by a fixed offset would
  // miss the edge on at least two of them.
  for (auto s : sizes) {
    Game g(config(s.w, s.h));
    g.frames(1);
    auto& m = *C_GameMananger::mc_this;
    const Vec3 edge = g.world.main_camera()->screen_to_world({0.0f, 0.0f, 0.0f});
    const Vec3 p = m.mg_game->node().position();
    EXPECT_NEAR(p.x, edge.x, 1e-5f) << s.w << "x" << s.h;
    EXPECT_EQ(p.y, 0.0f);
    EXPECT_EQ(p.z, 0.0f);
    // The side borders sit at the edges as well.
    auto& ui = *C_UIController::mc_this;
    EXPECT_NEAR(ui.c_border[0]->node().position().x, edge.x, 1e-5f);
    // The right edge is taken as the left one mirrored, which is true only while the camera stands
    // at x = 0.
    EXPECT_NEAR(ui.c_border[1]->node().position().x, -edge.x, 1e-5f);
  }
}

TEST(GameStartUp, FadeInUncoversInAboutTwoSecondsThenInputOpens) {
  Game g;
  g.frames(1);
  // Stays -1 if the fader never hides. The time then comes out negative and fails the check below,
  // so the loop's limit can't pass for success.
  int clearFrame = -1;
  for (int f = 2; f < 400 && clearFrame < 0; ++f) {
    g.frames(1);
    if (!C_GameMananger::mc_this->mc_fader->gameObject().active_self()) clearFrame = f;
  }
  // Frame 1 was spent on start-up and does not move the fade, so it is taken off the count.
  const double seconds = (clearFrame - 1) / 60.0;
  // 1 / (0.89 * 0.55) is about 2.04 s, or some 123 frames at 60 per second. The tolerance of 0.05
  // s allows three frames either way.
  EXPECT_NEAR(seconds, 1.0 / (0.89 * 0.55), 0.05);
  EXPECT_TRUE(C_Variable::mc_this->m_clik);
}

TEST(GameTransition, OnFaderChangeBuildsTheSalonForTheMenuCharacter) {
  Game g;
  g.seconds(2.5f);
  auto& m = *C_GameMananger::mc_this;
  // Any index but 0 will do here: it shows that the salon takes its character from the menu and
  // not from a default.
  C_Meny::mc_this->m_idPlayerActive = 3;
  m.OnFaderChange(1);
  EXPECT_TRUE(m.mg_game->active_self());
  for (int i = 0; i < 8; ++i) EXPECT_EQ(m.mg_player[static_cast<std::size_t>(i)]->active_self(), i == 3) << i;
  EXPECT_FALSE(C_Meny::mc_this->mg_bg->active_self());
  for (auto& b : C_Meny::mc_this->mg_button) EXPECT_FALSE(b->active_self());
  EXPECT_EQ(m.running_routines("IEPlayerMuve"), 1);
}

TEST(GameTransition, PlayerSlideSamplesAtFrameTimeSteps) {
  eng::World w{config()};
  auto& holder = w.create("Holder");
  auto& m = w.create("Manager").add<C_GameMananger>();
  // The slide moves this node, so it has to be set before the routine starts.
  m.mt_playerTransform = &holder.node();
  // x = t, so the holder's x is the sampled step.
  m.ac_playerMuve = eng::Curve{{0.0f, 0.0f, 1.0f, 1.0f}, {10.0f, 10.0f, 1.0f, 1.0f}};
  // Gives the world a frame time of 0.4 before the routine starts. StartRoutine runs the first
  // part at once and samples with that time, which is why xs[0] is 0.4 and not 0.
  w.step(0.4f);
  std::vector<float> xs;
  m.StartRoutine("IEPlayerMuve", m.IEPlayerMuve());
  xs.push_back(holder.node().local_position().x);
  for (int i = 0; i < 4; ++i) {
    w.step(0.4f);
    // After the routine ends, samples are taken only until there are three. A slide that ran one
    // frame too long would add a fourth and fail the size check.
    if (m.running_routines("IEPlayerMuve") || xs.size() < 3) xs.push_back(holder.node().local_position().x);
  }
  ASSERT_EQ(xs.size(), 3u);
  EXPECT_FLOAT_EQ(xs[0], 0.4f);
  EXPECT_FLOAT_EQ(xs[1], 0.8f);
  // The last sample overshoots 1 because the step is tested after it is used: 0.4, 0.8, 1.2. The
  // curve's second key lies at 10 so that 1.2 is not cut to 1.
  EXPECT_NEAR(xs[2], 1.2f, 1e-6f);
  EXPECT_EQ(m.running_routines("IEPlayerMuve"), 0);
}

TEST(FaderTest, CoveringAtHalfSecondFramesAndShowCallbackAtExactlyOne) {
  FaderFixture fx;
  auto& l = fx.world.create("L").add<Listener>();
  l.view = fx.view;
  EXPECT_FALSE(fx.fader->gameObject().active_self());
  // Init hides the object but leaves it opaque, so it covers fully as soon as it is switched on.
  EXPECT_FLOAT_EQ(fx.alpha(), 1.0f);
  // Opened by hand, so that the check after Show proves Show itself closes the gate.
  fx.variable->m_clik = true;
  fx.fader->Show(OnFaderShow::bind(&l, &Listener::OnShowCb), nullptr);
  EXPECT_FALSE(fx.variable->m_clik);
  const std::uint64_t start = fx.world.frame();
  // Each frame adds 0.5 * 0.89 = 0.445. The step passes 1 in the third frame, yet the callback
  // waits for the fourth, so one fully covered frame comes before it.
  const float expected[3] = {0.445f, 0.89f, 1.335f};
  for (float e : expected) {
    fx.world.step(0.5f);
    EXPECT_NEAR(Fader::m_step, e, 1e-6f);
    EXPECT_EQ(l.shows, 0);
  }
  fx.world.step(0.5f);
  EXPECT_EQ(l.shows, 1);
  EXPECT_EQ(l.showFrame, start + 4);
  // The step had run on to 1.335, but the alpha seen by the callback is exactly 1.
  EXPECT_EQ(l.alphaAtShow, 1.0f);
  // Without the services the uncovering starts in the same frame.
  EXPECT_FALSE(Fader::m_isOn);
  EXPECT_FLOAT_EQ(Fader::m_step, 1.0f);
  // Show(cb, none) still opens the input at the end of uncovering.
  for (int i = 0; i < 10; ++i) fx.world.step(0.5f);
  EXPECT_TRUE(fx.variable->m_clik);
  EXPECT_FALSE(fx.fader->gameObject().active_self());
  EXPECT_EQ(l.shows, 1);
}

TEST(FaderTest, HideCallbackRunsAfterStepReachesZeroThenInputOpens) {
  FaderFixture fx;
  auto& l = fx.world.create("L").add<Listener>();
  fx.fader->Hide(OnFaderHide::bind(&l, &Listener::OnHideCb));
  EXPECT_TRUE(fx.fader->gameObject().active_self());
  EXPECT_FLOAT_EQ(Fader::m_step, 1.0f);
  std::uint64_t zeroFrame = 0;
  for (int i = 0; i < 200 && l.hides == 0; ++i) {
    fx.world.step(1.0f / 60.0f);
    // Remembers only the first frame at or below zero; the callback is expected one frame later,
    // once the clear picture has been drawn.
    if (zeroFrame == 0 && Fader::m_step <= 0.0f) zeroFrame = fx.world.frame();
  }
  ASSERT_EQ(l.hides, 1);
  EXPECT_EQ(l.hideFrame, zeroFrame + 1);
  // The gate is still closed while the callback runs, so work done there can't be interrupted by a
  // tap.
  EXPECT_FALSE(l.clikAtHide);
  EXPECT_TRUE(fx.variable->m_clik);  // set after the callback, overriding it
  EXPECT_FALSE(fx.fader->gameObject().active_self());
  EXPECT_EQ(fx.alpha(), 0.0f);
}

TEST(FaderTest, SecondShowReplacesThePendingHideCallback) {
  FaderFixture fx;
  auto& l = fx.world.create("L").add<Listener>();
  fx.fader->Hide(OnFaderHide::bind(&l, &Listener::OnOtherHide));
  // Half a second uncovers only about a quarter of the way (0.5 * 0.4895), so the first hide
  // callback is still pending when Show arrives.
  for (int i = 0; i < 30; ++i) fx.world.step(1.0f / 60.0f);
  fx.fader->Show(OnFaderShow::bind(&l, &Listener::OnShowCb), OnFaderHide::bind(&l, &Listener::OnHideCb));
  // 400 frames are about 6.7 s, well over the 1.1 s of covering plus 2 s of uncovering, so a
  // callback that was merely late would still be counted.
  for (int i = 0; i < 400; ++i) fx.world.step(1.0f / 60.0f);
  EXPECT_EQ(l.otherHides, 0);
  EXPECT_EQ(l.shows, 1);
  EXPECT_EQ(l.hides, 1);
}

TEST(SharedState, CurveRewrites) {
  eng::World w{config()};
  auto& v = w.create("V").add<C_Variable>();
  // Keys are written as time, value, in-tangent, out-tangent.
  v.ac_muveInstrument = eng::Curve{{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 0.35f, 0.0f, 0.0f}};
  v.ac_schadowInstrument = eng::Curve{{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.8f, 0.0f, 0.0f}};
  v.ac_muveInstrumentReturn = eng::Curve{{0.0f, 0.3f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
  v.ac_schadowInstrumenReturnt = eng::Curve{{0.0f, 0.8f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
  v.ac_muveDecorX = eng::Curve{{0.0f, 0.0f, 5.0f, 5.0f}, {1.0f, 1.0f, -3.0f, 2.0f}, {2.0f, 7.0f, 0.0f, 0.0f}};
  v.ac_muveDecorY = eng::Curve{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
  v.f_Init();
  EXPECT_FALSE(v.m_muveTable);
  EXPECT_EQ(v.m_idMuveTable, 0);
  EXPECT_TRUE(v.m_muveDecor);
  EXPECT_FALSE(v.m_clik);
  EXPECT_FALSE(v.m_workInstrument);

  v.f_SetMuve();
  // The number of keys is compared further down, to show that the rewrites change keys in place
  // and do not add any.
  const auto keysAfterFirst = v.ac_muveInstrument.keys();
  // The first call moves the start of both curves: the instrument from 0 to 0.1 and the shadow
  // from 1 to 0.9.
  EXPECT_FLOAT_EQ(v.f_MuveInstrument(0.0f), 0.1f);
  EXPECT_FLOAT_EQ(v.f_Shadow(0.0f), 0.9f);
  v.ac_muveInstrument.set_key(0, 0.0f, 0.2f);  // a change the second call must not undo
  v.f_SetMuve();
  EXPECT_FLOAT_EQ(v.f_MuveInstrument(0.0f), 0.2f);
  EXPECT_EQ(keysAfterFirst.size(), v.ac_muveInstrument.keys().size());

  // Sets where the return curves begin and, in the same call, puts the outward curves' first keys
  // back to 0 and 1, as the checks below show.
  v.f_SetReturnInstrument(0.35f, 0.95f);
  EXPECT_FLOAT_EQ(v.f_ReturnInstrument(0.0f), 0.35f);
  EXPECT_FLOAT_EQ(v.f_ReturnShadow(0.0f), 0.95f);
  EXPECT_FLOAT_EQ(v.f_MuveInstrument(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(v.f_Shadow(0.0f), 1.0f);
  EXPECT_FALSE(v.m_workInstrument);

  v.f_SteMuveDecor({1.0f, 2.0f}, {3.0f, 4.0f});
  EXPECT_EQ(v.f_MuveDecor(0.0f), eng::Vec2(1.0f, 2.0f));
  EXPECT_EQ(v.f_MuveDecor(1.0f), eng::Vec2(3.0f, 4.0f));
  // The old in-tangent of -3 is flattened along with the value, otherwise the path would swing
  // past its new end points.
  EXPECT_EQ(v.ac_muveDecorX.keys()[1].inTangent, 0.0f);
  EXPECT_EQ(v.ac_muveDecorX.keys()[2].value, 7.0f);  // keys past the ends keep their values
}

namespace {
struct SaundFixture {
  // Declared before the world because members are built in order: the recorder is listening before
  // the first sound can play.
  Recorder rec;
  eng::World world{config()};
  C_Saund* saund;
  SaundFixture() {
    auto& o = world.create("Saund");
    saund = &o.add<C_Saund>();
    // The objects' names matter, since a channel's name is the part before the colon in a recorded
    // sound, as in "WorkInstrument:Saund/WorkInstrument/Buble".
    const char* names[4] = {"BG", "UI", "WorkInstrument", "Player"};
    eng::Ref<eng::SoundChannel>* slots[4] = {&saund->ma_bg, &saund->ma_ui, &saund->ma_workInstrument,
                                             &saund->ma_player};
    for (int i = 0; i < 4; ++i) *slots[i] = &world.create(names[i], &o).add<eng::SoundChannel>();
    // Only the music is set to loop here. The work channel is left to run out, which the restart
    // test below depends on.
    saund->ma_bg->set_loop(true);
    world.step(1.0f / 60.0f);
    saund->f_Init();
  }
};
}  // namespace

TEST(SoundBoard, ClipsByIdAndChannelRules) {
  SaundFixture fx;
  auto& s = *fx.saund;
  ASSERT_EQ(s.mc_uiClip.size(), 17u);
  ASSERT_EQ(s.mc_workInstrumentClip.size(), 8u);
  // Two sets of twelve: the girl's emotions at 0 to 11, the boy's at 12 to 23. Emotion 5 with true
  // is therefore clip 17, and with false clip 5.
  ASSERT_EQ(s.mc_playerClip.size(), 24u);
  EXPECT_EQ(s.mc_playerClip[0]->path(), "Saund/Player/Gerl/Emotion_0");
  EXPECT_EQ(s.mc_playerClip[12]->path(), "Saund/Player/Boy/Emotion_0");
  EXPECT_EQ(s.mc_playerClip[23]->path(), "Saund/Player/Boy/Emotion_11");
  EXPECT_TRUE(s.ma_bg->is_playing());

  // Two clicks in one frame: the second replaces the first.
  s.f_Click(3);
  s.f_Click(14);
  EXPECT_EQ(s.ma_ui->clip()->path(), "Saund/UI/IconMuve");

  // A running work sound is kept; after a stop the new one plays.
  s.f_WorkInstrument(0);
  fx.world.step(1.0f / 60.0f);
  // Asks for another tool while the first still sounds. The request is dropped, not queued, so the
  // clip stays the same until f_StopInstrument.
  s.f_WorkInstrument(3);
  EXPECT_EQ(s.ma_workInstrument->clip()->path(), "Saund/WorkInstrument/Buble");
  s.f_StopInstrument();
  s.f_WorkInstrument(3);
  EXPECT_EQ(s.ma_workInstrument->clip()->path(), "Saund/WorkInstrument/Hairdryer");

  s.f_PlayerSaund(5, true);
  EXPECT_EQ(s.ma_player->clip()->path(), "Saund/Player/Boy/Emotion_5");
  s.f_PlayerSaund(5, false);
  EXPECT_EQ(s.ma_player->clip()->path(), "Saund/Player/Gerl/Emotion_5");
  const auto played = fx.rec.sounds();
  EXPECT_EQ(std::count(played.begin(), played.end(), "WorkInstrument:Saund/WorkInstrument/Buble"), 1);
}

TEST(SoundBoard, TheMusicSitsSixDecibelsLowerWhileAToolWorks) {
  SaundFixture fx;
  auto& s = *fx.saund;
  // Read before any tool works; the later checks are all relative to this volume.
  const float full = s.ma_bg->volume();
  s.f_WorkInstrument(1);
  fx.world.step(1.0f / 60.0f);
  // It eases down rather than jumping ...
  EXPECT_LT(s.ma_bg->volume(), full);
  // After one frame the volume lies strictly between full and ducked, which rules out both a jump
  // and a delayed start.
  EXPECT_GT(s.ma_bg->volume(), full * C_Saund::kDuck);
  for (int i = 0; i < 30; ++i) fx.world.step(1.0f / 60.0f);
  // -6 dB is close to half the amplitude: 20 * log10(0.5) is about -6.02, inside the tolerance of
  // 0.1.
  EXPECT_NEAR(20.0 * std::log10(s.ma_bg->volume() / full), -6.0, 0.1);
  // ... and comes back once the tool stops.
  s.f_StopInstrument();
  for (int i = 0; i < 30; ++i) fx.world.step(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(s.ma_bg->volume(), full);
}

TEST(SoundBoard, WorkSoundRestartsOnlyAfterItEnds) {
  SaundFixture fx;
  auto& s = *fx.saund;
  s.f_WorkInstrument(1);
  const double length = s.mc_workInstrumentClip[1]->length();
  int plays = 0;
  // Two and a half clip lengths: plays begin at 0, 1 and 2 lengths, and the half left over keeps
  // rounding from adding or losing one.
  const int frames = static_cast<int>(length * 60.0 * 2.5);
  for (int i = 0; i < frames; ++i) {
    fx.world.step(1.0f / 60.0f);
    // Called each frame, as a tool in use would. Calls made while the clip still sounds have no
    // effect.
    s.f_WorkInstrument(1);
  }
  for (const auto& l : fx.rec.sounds())
    if (l == "WorkInstrument:Saund/WorkInstrument/Shower") ++plays;
  EXPECT_EQ(plays, 3);  // the first play and two restarts
}

namespace {
struct ButtonFixture {
  Recorder rec;
  Game game;
  C_Buttons* home = nullptr;
  ButtonFixture() {
    // Waits out the opening fade of about 2 s, so that the input gate is open when a test presses
    // a button.
    game.seconds(2.5f, 0.03f);
    home = C_UIController::mc_this->c_buttons[0].get();
  }
};
}  // namespace

TEST(GameButtons, SqueezeScalesAtFixedFrameTimeThenActsNextFrame) {
  ButtonFixture fx;
  auto& g = fx.game;
  // The home button belongs to the salon, which start-up leaves hidden, so the salon is shown by
  // hand without going through the menu.
  C_GameMananger::mc_this->mg_game->set_active(true);
  ASSERT_TRUE(C_Variable::mc_this->m_clik);
  fx.rec.clear();
  fx.home->OnPointerDown();
  // The first scale is read before any frame has passed: the press itself already takes the first
  // step, from 1 to 0.97.
  std::vector<float> scales{fx.home->node().local_scale().x};
  EXPECT_EQ(fx.rec.count_sound("Saund/UI/ButtonClick"), 1);
  // The press holds input while the button squeezes, so it acts once.
  EXPECT_FALSE(C_Variable::mc_this->m_clik);
  EXPECT_TRUE(C_Variable::mc_this->f_ClikHeld(E_ClikHold::Button));
  int actedAt = -1;
  for (int f = 1; f < 30 && actedAt < 0; ++f) {
    g.frames(1, 0.03f);
    // The fader turning on is the outside sign that the button has acted. Until then each frame
    // adds one scale to the list.
    if (Fader::m_isOn) {
      actedAt = f;
    } else {
      scales.push_back(fx.home->node().local_scale().x);
    }
  }
  // The scale moves 0.03 per frame and each turn starts from its limit, not from the overshoot:
  // after 0.88 it goes on from 0.9 to 0.93, and after 1.11 from 1.1 to 1.07. It ends on the first
  // value below 1.
  const float expected[] = {0.97f, 0.94f, 0.91f, 0.88f, 0.93f, 0.96f, 0.99f, 1.02f,
                            1.05f, 1.08f, 1.11f, 1.07f, 1.04f, 1.01f, 0.98f};
  ASSERT_EQ(scales.size(), std::size(expected));
  for (std::size_t i = 0; i < scales.size(); ++i) EXPECT_NEAR(scales[i], expected[i], 1e-5f) << i;
  // Fifteen scales are one at the press and one in each of frames 1 to 14, so the action falls in
  // frame 15.
  EXPECT_EQ(actedAt, 15);  // the frame after the last scale
  // The button keeps its last scale and is not set back to exactly 1.
  EXPECT_NEAR(fx.home->node().local_scale().x, 0.98f, 1e-5f);
  // Home covers the screen and then reloads the scene; the fade holds input now.
  EXPECT_TRUE(Fader::m_isOn);
  EXPECT_FALSE(C_Variable::mc_this->f_ClikHeld(E_ClikHold::Button));
  EXPECT_TRUE(C_Variable::mc_this->f_ClikHeld(E_ClikHold::Fader));
  EXPECT_FALSE(C_Variable::mc_this->m_clik);
}

TEST(GameButtons, MenuButtonActionsReopenInputAfterTheSqueeze) {
  ButtonFixture fx;
  auto* rate = C_Meny::mc_this->mg_button[1]->get<C_Buttons>();
  ASSERT_EQ(rate->e_enum, E_UIEnum::Rate);
  rate->OnPointerDown();
  rate->OnPointerDown();  // a second press while it squeezes does nothing
  EXPECT_EQ(rate->running_routines("IEScaleButton"), 1);
  EXPECT_FALSE(C_Variable::mc_this->m_clik);
  // About 17 frames of 0.03 s, just more than the 15 a squeeze needs before its action.
  fx.game.seconds(0.5f, 0.03f);
  EXPECT_TRUE(C_Variable::mc_this->m_clik);
  EXPECT_EQ(fx.rec.count_sound("Saund/UI/ButtonClick"), 1);
}

TEST(GameButtons, PressWhileGateClosedDoesNothing) {
  ButtonFixture fx;
  C_GameMananger::mc_this->mg_game->set_active(true);
  // Closes the gate directly, with no hold behind it, so the press is refused on m_clik alone.
  C_Variable::mc_this->m_clik = false;
  fx.rec.clear();
  fx.home->OnPointerDown();
  fx.game.frames(20, 0.03f);
  EXPECT_EQ(fx.home->running_routines("IEScaleButton"), 0);
  EXPECT_EQ(fx.rec.count_sound("Saund/UI/ButtonClick"), 0);
  EXPECT_EQ(fx.home->node().local_scale().x, 1.0f);
}

TEST(GameButtons, SlideInOnceAndOutFromTheShownEnd) {
  ButtonFixture fx;
  C_GameMananger::mc_this->mg_game->set_active(true);
  auto& ui = *C_UIController::mc_this;
  ui.f_ActivButtonGame();
  // The second call finds the buttons already shown, so it must not start another routine to fight
  // over the same node.
  ui.f_ActivButtonGame();
  EXPECT_EQ(ui.c_buttons[0]->running_routines("IEActiv"), 1);
  EXPECT_EQ(ui.c_buttons[1]->running_routines("IEActiv"), 1);
  fx.game.seconds(1.0f);
  const auto& b = *ui.c_buttons[1];
  // On the slide curves, time 1 is the shown place and time 0 the hidden one.
  EXPECT_NEAR(b.node().local_position().y, b.ac_yMuve.evaluate(1.0f), 1e-4f);
  ui.f_DiactivButtonGame();
  // The flag drops at once, while the button is still sliding out.
  EXPECT_FALSE(b._activ);
  fx.game.seconds(1.0f);
  EXPECT_NEAR(b.node().local_position().y, b.ac_yMuve.evaluate(0.0f), 1e-4f);
}

TEST(GameButtons, HomeCoversThenReloadsTheScene) {
  Recorder rec;
  Game g;
  g.seconds(2.5f);
  // Calls the action directly, so the squeeze adds nothing to the time measured below.
  C_UIController::mc_this->f_ClikButton(E_UIEnum::Home);
  int loads = 0;
  for (int f = 0; f < 120; ++f) {
    g.frames(1);
    // Matching the frame number leaves out the scene line recorded at start-up, so only the reload
    // is counted.
    for (const auto& l : rec.lines)
      if (l["ev"] == "scene" && l["f"] == g.world.frame()) ++loads;
    if (loads) break;
  }
  EXPECT_EQ(loads, 1);
  // About 1.12 s of covering.
  EXPECT_NEAR(static_cast<double>(g.world.frame()) / 60.0 - 2.5, 1.0 / 0.89, 0.06);
  // The new scene needs a frame to start before its controllers can be read through mc_this again.
  g.frames(1);
  EXPECT_FALSE(C_GameMananger::mc_this->mg_game->active_self());
  EXPECT_TRUE(C_GameMananger::mc_this->mc_fader->gameObject().active_self());
}

TEST(GameButtons, BorderAtAnchorFiveSitsAtTheRightPixelColumn) {
  for (float half : {1.25f, 2.0f, 0.5f}) {
    eng::World w{config(1920, 1080)};
    auto& cam = w.create("Camera");
    // The camera stands off centre so that a border placed by the half-width alone would be wrong.
    // With a half height of 2 the right edge is 2 * 1920 / 1080 + 0.3, about 3.86.
    cam.node().set_local_position({0.3f, 0.0f, -10.0f});
    auto& c = cam.add<eng::Camera>();
    c.m_halfHeight = half;
    w.set_main_camera(&c);
    auto& o = w.create("Border");
    o.node().set_position({0.0f, 0.4f, -5.0f});
    auto& b = o.add<C_BorderAuto>();
    b.me_position = 5;
    b.f_Start();
    EXPECT_NEAR(o.node().position().x, c.screen_to_world({1920.0f, 0.0f, 0.0f}).x, 1e-5f);
    // Only x is moved; the height the scene gave the border is kept.
    EXPECT_EQ(o.node().position().y, 0.4f);
    b.me_position = 4;  // other anchors leave the node alone
    o.node().set_position({0.0f, 0.4f, -5.0f});
    b.f_Start();
    EXPECT_EQ(o.node().position().x, 0.0f);
  }
}

TEST(SoundBoard, ALongWorkSoundPlaysOnceAndLoopsUntilStopped) {
  Recorder rec;
  Game g;
  g.frames(1);
  auto& s = *C_Saund::mc_this;
  // In the full game the work channel loops, unlike in the small sound fixture, so a long wash is
  // one play and not a row of restarts.
  EXPECT_TRUE(s.ma_workInstrument->loop());
  rec.clear();
  bool gap = false;
  for (int f = 0; f < 60 * 10; ++f) {  // ten seconds of showering: several clip lengths
    s.f_WorkInstrument(1);
    g.frames(1);
    // Checked after every frame, so even a single silent frame between two rounds of the clip is
    // caught.
    gap = gap || !s.ma_workInstrument->is_playing();
  }
  EXPECT_FALSE(gap);
  EXPECT_EQ(rec.count_sound("Saund/WorkInstrument/Shower"), 1);
  s.f_StopInstrument();
  // A looping channel never ends by itself, so f_StopInstrument is what frees it for the next
  // tool's sound.
  EXPECT_FALSE(s.ma_workInstrument->is_playing());
  s.f_WorkInstrument(3);
  EXPECT_EQ(s.ma_workInstrument->clip()->path(), "Saund/WorkInstrument/Hairdryer");
}
