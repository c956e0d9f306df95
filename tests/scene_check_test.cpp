/*
 * Breaks scenes one requirement at a time and compares the checker's whole message, which names
 * the scene, object path, component and field. A small component covers the kinds of requirement
 * in a bare world, and the tests after it do the same to the game's own menu, manager and sound
 * objects. The checks report a single fault by throwing, so a test that makes several in one world
 * must repair each before the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/frame/C_GameMananger.hpp"
#include "game/frame/C_Saund.hpp"
#include "game/menu/C_Meny.hpp"
#include "platform/core/Fields.hpp"
#include "scene/SceneParts.hpp"
#include "tests/GameHarness.hpp"

using namespace testing_game;

namespace {

// An empty result means the check passed. Exceptions other than SceneError are not caught, so they
// fail the test instead of passing for a message.
std::string check_message(const std::function<void()>& check) {
  try {
    check();
  } catch (const scene::SceneError& e) {
    return e.what();
  }
  return {};
}
std::string scene_message(eng::World& w) {
  return check_message([&] { scene::check_scene(w); });
}

// A component with one of every kind of requirement, complete as built.
class Needs : public eng::Component {
  ENG_COMPONENT(Needs)
 public:
  float m_speed = 1.0f;
  eng::Ref<eng::GameObject> mg_target;
  eng::Ref<eng::Node> mt_spare;  // optional
  std::vector<eng::Ref<eng::Node>> mt_points;
  std::vector<eng::Color> mc_colours{eng::Color(1.0f, 1.0f, 1.0f, 1.0f), eng::Color(0.5f, 0.5f, 0.5f, 1.0f)};
  eng::Curve ac_muve{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
  std::string m_clip = "Saund/BG";
  // The strings given here are the field names that appear in the messages, and the trailing
  // numbers are minimum counts. The defaults above hold exactly two colours and two keys, so
  // losing one is already a fault.
  void Describe(eng::Fields& f) override {
    f.value("m_speed", m_speed);
    f.ref("mg_target", mg_target);
    f.ref("mt_spare", mt_spare, true);
    f.refs("mt_points", mt_points, 2);
    f.values("mc_colours", mc_colours, 2);
    f.curve("ac_muve", ac_muve, 2);
    f.asset("m_clip", m_clip);
  }
};

// `spoil` runs on a rig that is already complete, so the one thing it changes is the sole cause of
// the message.
struct Case {
  const char* what;
  std::function<void(Needs&, eng::World&)> spoil;
  const char* message;  // after "scene 0: Rig/Holder: Needs."
};

TEST(SceneCheck, EachRequirementOfADescriptionIsNamedWithObjectComponentAndField) {
  const Case cases[] = {
      {"complete", [](Needs&, eng::World&) {}, ""},
      {"unset reference", [](Needs& n, eng::World&) { n.mg_target = nullptr; }, "mg_target is not set"},
      {"destroyed target",
       [](Needs& n, eng::World& w) { w.destroy(*n.mg_target); }, "mg_target is not set"},
      {"short list", [](Needs& n, eng::World&) { n.mt_points.pop_back(); }, "mt_points has 1 entries, needs 2"},
      {"unset entry", [](Needs& n, eng::World&) { n.mt_points[1] = nullptr; }, "mt_points[1] is not set"},
      {"few values", [](Needs& n, eng::World&) { n.mc_colours.clear(); }, "mc_colours has 0 entries, needs 2"},
      {"few keys", [](Needs& n, eng::World&) { n.ac_muve = eng::Curve::flat({{0.0f, 0.0f}}); },
       "ac_muve has 1 keys, needs 2"},
      {"empty asset", [](Needs& n, eng::World&) { n.m_clip.clear(); }, "m_clip is empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh world per case keeps one case's damage out of the next.
    eng::World w{config()};
    auto& rig = w.create("Rig");
    auto& holder = w.create("Holder", &rig);
    auto& needs = holder.add<Needs>();
    // These two lines supply what the defaults cannot. mt_spare stays unset, and the "complete"
    // case shows that an optional reference may.
    needs.mg_target = &w.create("Target", &rig);
    needs.mt_points = {&rig.node(), &holder.node()};
    c.spoil(needs, w);
    const std::string expected = *c.message ? std::string("scene 0: Rig/Holder: Needs.") + c.message : "";
    // Calls check_components because this world has no C_GameMananger, which check_scene insists
    // on.
    EXPECT_EQ(check_message([&] { scene::check_components(w); }), expected);
  }
}

TEST(SceneCheck, AuthoredSceneIsCompleteAndAMissingReferenceIsNamed) {
  Game g;
  g.frames(1);
  EXPECT_EQ(scene_message(g.world), "");

  C_Meny::mc_this->c_arrowMenyLeft = nullptr;
  EXPECT_EQ(scene_message(g.world), "scene 0: Meny: C_Meny.c_arrowMenyLeft is not set");

  // Filling the slot with the other arrow is enough, since the check asks that it be set, not what
  // it points to.
  C_Meny::mc_this->c_arrowMenyLeft = C_Meny::mc_this->c_arrowMenyRight;
  C_GameMananger::mc_this->mg_player.pop_back();
  EXPECT_EQ(scene_message(g.world), "scene 0: GameMananger: C_GameMananger.mg_player has 7 entries, needs 8");

  // Destroys the object and leaves the reference untouched, so this covers a target lost at run
  // time.
  g.world.destroy(C_Saund::mc_this->ma_player->gameObject());
  // Brings the list back to 8 entries with a repeated one; the count is met, and the next message
  // is about the sound player.
  C_GameMananger::mc_this->mg_player.push_back(C_GameMananger::mc_this->mg_player.front());
  EXPECT_EQ(scene_message(g.world), "scene 0: Saund: C_Saund.ma_player is not set");
}

TEST(SceneCheck, TheManagersParticleAndInstrumentPanelAreRequired) {
  Game g;
  g.frames(1);
  C_GameMananger& m = *C_GameMananger::mc_this;
  // Kept so the particle can be put back; otherwise its message would hide the one about the
  // instrument panel.
  const auto particle = m.mc_Particle;
  m.mc_Particle = nullptr;
  EXPECT_EQ(scene_message(g.world), "scene 0: GameMananger: C_GameMananger.mc_Particle is not set");
  m.mc_Particle = particle;
  m.mC_InstrumentController = nullptr;
  EXPECT_EQ(scene_message(g.world), "scene 0: GameMananger: C_GameMananger.mC_InstrumentController is not set");
}

TEST(SceneCheck, TheMenuNeedsOneObjectPerCharacter) {
  Game g;
  g.frames(1);
  // The required count here follows the length of another list, c_playerStart, and the message
  // says so.
  C_Meny::mc_this->mg_player.pop_back();
  EXPECT_EQ(scene_message(g.world),
            "scene 0: Meny: C_Meny.mg_player has 7 entries, needs one per c_playerStart (8)");
}

TEST(SceneCheck, ASceneWithoutTheManagerFails) {
  eng::World w{config()};
  // The test assigns none of the menu's references, yet the message expected is the manager count,
  // so that fault must be reported first.
  w.create("Lonely").add<C_Meny>();
  EXPECT_EQ(scene_message(w), "scene 0: needs exactly one C_GameMananger, has 0");
}

}  // namespace
