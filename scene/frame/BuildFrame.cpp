#include "game/frame/C_BorderAuto.hpp"
#include "game/frame/C_GameMananger.hpp"
#include "game/frame/C_Saund.hpp"
#include "game/frame/C_UIController.hpp"
#include "game/frame/C_Variable.hpp"
#include "game/frame/Fader.hpp"
#include "platform/sound/SoundChannel.hpp"
#include "scene/hair/CharacterArt.hpp"
#include "scene/SceneParts.hpp"

namespace scene {

namespace {

using eng::Curve;

// Depth of the screen-wide layers (larger z is further back).
constexpr float kBorderZ = -5.0f;
constexpr float kFaderZ = -9.0f;

void author_curves(C_Variable& v) {
  // A picked instrument lifts off quickly, overshoots a little and settles
  // into its hover height; later hover cycles start from 0.1 (key 0 rewritten).
  v.ac_muveInstrument = Curve{{0.0f, 0.0f, 0.0f, 1.2f}, {0.62f, 0.38f, 0.0f, 0.0f}, {1.0f, 0.35f, -0.05f, 0.0f}};
  // Going back: drops to the table with a tiny bounce.
  v.ac_muveInstrumentReturn = Curve{{0.0f, 0.35f, 0.0f, 0.0f}, {0.7f, -0.015f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
  // The shadow shrinks as the instrument rises and grows back as it lands.
  v.ac_schadowInstrument = Curve{{0.0f, 1.0f, 0.0f, 0.0f}, {0.62f, 0.74f, 0.0f, 0.0f}, {1.0f, 0.76f, 0.0f, 0.0f}};
  v.ac_schadowInstrumenReturnt = Curve{{0.0f, 0.76f, 0.0f, 0.0f}, {0.7f, 1.03f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
  // Decor flights ease out of their start and into their end; both ends are
  // rewritten for every flight.
  v.ac_muveDecorX = Curve{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
  v.ac_muveDecorY = Curve{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
  v.ac_returnDecorX = Curve{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
  v.ac_returnDecorY = Curve{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
  v.mc_hairColor.clear();
  for (const HairTone& t : hairTones()) v.mc_hairColor.push_back(rgb(t.base));
}

eng::SoundChannel& channel(eng::World& w, eng::GameObject& parent, const char* name, bool loop, float volume) {
  auto& o = node(w, name, &parent);
  auto& ch = o.add<eng::SoundChannel>();
  ch.set_loop(loop);
  ch.set_volume(volume);
  return ch;
}

C_BorderAuto& border(eng::World& w, eng::GameObject& parent, const char* name, std::int32_t anchor) {
  // The curtain's pivot is its outer edge; the right one is mirrored.
  const float sx = anchor == 5 ? -1.0f : 1.0f;
  auto& o = sprite(w, name, &parent, "border", {0.0f, 0.0f, kBorderZ}, {sx, 1.0f, 1.0f}).gameObject();
  auto& b = o.add<C_BorderAuto>();
  b.me_position = anchor;
  return b;
}

}  // namespace

FrameRefs build_frame(eng::World& w, const Layout& l) {
  FrameRefs f;
  auto& managerObject = node(w, "GameMananger", nullptr);
  f.manager = &managerObject.add<C_GameMananger>();

  auto& variableObject = node(w, "Variable", nullptr);
  f.variable = &variableObject.add<C_Variable>();
  author_curves(*f.variable);

  // The fader: a black sheet over the whole view, above everything.
  const eng::Vec2 sheet = art_size("white");
  auto& faderView = sprite(w, "Fader", nullptr, "white", {0.0f, 0.0f, kFaderZ},
                           {l.halfWidth * 2.2f / sheet.x, l.halfHeight * 2.2f / sheet.y, 1.0f});
  faderView.set_color({0.0f, 0.0f, 0.0f, 1.0f});
  f.fader = &faderView.gameObject().add<Fader>();
  f.fader->m_spRen = &faderView;
  f.fader->m_speedFader = 0.89f;
  f.fader->mac_fader = Curve::flat({{0.0f, 0.0f}, {1.0f, 1.0f}});
  // Inactive until the start-up's first fade, so it first moves in the frame after.
  faderView.gameObject().set_active(false);
  // Until then the same black sheet covers the scene as built: a reload
  // builds it at the end of a frame, and that frame is drawn before the
  // start-up runs in the next.
  auto& cover = sprite(w, "FaderCover", nullptr, "white", {0.0f, 0.0f, kFaderZ},
                       {l.halfWidth * 2.2f / sheet.x, l.halfHeight * 2.2f / sheet.y, 1.0f});
  cover.set_color({0.0f, 0.0f, 0.0f, 1.0f});
  f.fader->mg_cover = &cover.gameObject();

  auto& saundObject = node(w, "Saund", nullptr);
  f.saund = &saundObject.add<C_Saund>();
  f.saund->ma_bg = &channel(w, saundObject, "BG", true, 0.45f);
  f.saund->ma_ui = &channel(w, saundObject, "UI", false, 0.8f);
  // The work sounds are seamless loops and the channel loops them, so a tool
  // working for a long time never drops out between two plays.
  f.saund->ma_workInstrument = &channel(w, saundObject, "WorkInstrument", true, 0.6f);
  f.saund->ma_player = &channel(w, saundObject, "Player", false, 0.9f);
  f.saund->ma_effect = &channel(w, saundObject, "Effect", false, 0.8f);

  auto& uiObject = node(w, "UIController", nullptr);
  f.ui = &uiObject.add<C_UIController>();
  f.ui->c_border.push_back(&border(w, uiObject, "BorderLeft", 3));
  f.ui->c_border.push_back(&border(w, uiObject, "BorderRight", 5));

  f.manager->mc_Variable = f.variable;
  f.manager->mc_UIController = f.ui;
  f.manager->mc_Saund = f.saund;
  f.manager->mc_fader = f.fader;
  return f;
}

}  // namespace scene
