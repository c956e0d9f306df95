/*
 * Stages, captures and presents the photo. f_Photo clears the stage, has f_Screen copy the main
 * camera's view into a texture and f_Keep save it, all within one call, and leaves the rest to
 * routines. IEMuvePhoto runs the flash and the frame's growth, then starts IERotatePhoto and
 * IEParticle beside itself; IEParticle ends by calling the fader, whose callback reloads the
 * scene. f_Init, f_SetTarget and f_SetPlayer come before f_Photo: they set the frame's node, its
 * height and the character.
 */
#include "game/photo/C_Photo.hpp"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game/frame/C_GameMananger.hpp"
#include "game/frame/C_Saund.hpp"
#include "game/frame/C_UIController.hpp"
#include "game/frame/Fader.hpp"
#include "game/frame/Registration.hpp"
#include "game/hair/C_InstrumentController.hpp"
#include "game/salon/C_DecorInit.hpp"
#include "game/salon/C_MuveBG.hpp"
#include "game/salon/C_ButtonBGMuve.hpp"
#include "game/frame/C_Buttons.hpp"
#include "platform/core/Camera.hpp"
#include "platform/core/Fields.hpp"
#include "platform/draw/RenderTarget.hpp"
#include "platform/draw/Sprite.hpp"
#include "platform/draw/Texture2D.hpp"
#include "platform/base/Report.hpp"
#include "platform/core/World.hpp"

namespace {

// Depth bits asked of the capture's render target.
constexpr int kCaptureDepth = 16;

// The pictures of `n` and everything under it that are drawn now, switched
// off and noted in `hidden`.
void hide_pictures(eng::Node& n, std::vector<eng::SpriteView*>& hidden) {
  // Only views that are enabled now are noted, so switching the noted ones back on can't reveal a
  // picture that was off before.
  for (const auto& c : n.object().components())
    if (auto* view = dynamic_cast<eng::SpriteView*>(c.get()); view && view->enabled()) {
      view->set_enabled(false);
      hidden.push_back(view);
    }
  for (eng::Node* child : n.children()) hide_pictures(*child, hidden);
}

}  // namespace

C_Photo::C_Photo() = default;

// The body runs before the members are destroyed, so the sprite goes while the texture it was made
// from still exists.
C_Photo::~C_Photo() {
  if (ms_sprite) eng::Sprite::destroy(ms_sprite);
}

void C_Photo::f_Init() {
  f_Register(mc_this, this);
  mg_fon->set_active(false);
  mg_ramka->set_active(false);
  mg_photo->set_active(false);
  mg_photoLight->set_active(false);
  mt_photoTrans = &mg_ramka->node();
  // At scale 0 the frame can be made active without being seen; IEMuvePhoto grows it from there.
  mt_photoTrans->set_local_scale({0.0f, 0.0f, 1.0f});
  ms_lightSpriteRenderer->set_color({1.0f, 1.0f, 1.0f, 0.0f});
  mg_particle->set_active(false);
}

// Brings the frame and the backdrop to the height of the chosen face, in world units, each keeping
// its own depth.
void C_Photo::f_SetTarget(int _id) {
  const float y = mt_targetFace.at(static_cast<std::size_t>(_id))->position().y;
  mt_photoTrans->set_position({0.0f, y, mt_photoTrans->position().z});
  eng::Node& fon = mg_fon->node();
  fon.set_position({0.0f, y, fon.position().z});
}

void C_Photo::f_SetPlayer(eng::GameObject* _player) { mg_player = _player; }

void C_Photo::f_Photo() {
  // One photo per scene: the flag is set at the end of this method and goes back to false with the
  // component that the reload creates.
  if (m_photto) return;
  // A piece still flying lands first: the picture shows it worn, and the
  // decor is free again afterwards.
  C_DecorInit::mc_this->f_LandDecor();
  ms_fonSpriteRenderer->set_sprite(
      ms_fonSprite.at(static_cast<std::size_t>(eng::random().range(0, static_cast<int>(ms_fonSprite.size())))));
  mg_fon->set_active(true);
  C_UIController::mc_this->f_DiactivButtonGame();
  C_MuveBG::mc_this->f_DiactivButtons();
  // The tool in hand is put down with the table: the character it would work
  // on is about to leave the stage.
  C_InstrumentController::mc_this->f_MuveBg();
  mg_table->set_active(false);
  eng::Node& player = mg_player->node();
  const eng::Vec3 p = player.local_position();
  // The pose is fixed, whatever the character's place was: lowered to -0.3 and shrunk to 0.4 of
  // full size. Only its x and z are kept.
  player.set_local_position({p.x, -0.3f, p.z});
  player.set_local_scale({0.4f, 0.4f, 1.0f});
  // The game's own buttons and the table arrows slide out on the screen but
  // are no part of the picture.
  std::vector<eng::SpriteView*> hidden;
  for (auto& b : C_UIController::mc_this->c_buttons)
    if (b) hide_pictures(b->node(), hidden);
  hide_pictures(C_MuveBG::mc_this->c_buttonBGMuveLeft->node(), hidden);
  hide_pictures(C_MuveBG::mc_this->c_buttonBGMuveRight->node(), hidden);
  f_Screen();
  // f_Screen has rendered by the time it returns, so the buttons can come back at once and are
  // seen sliding out.
  for (eng::SpriteView* view : hidden) view->set_enabled(true);
  // Needs the texture that f_Screen has just made.
  f_Keep();
  // From here the captured picture stands in for the backdrop and the character.
  mg_fon->set_active(false);
  mg_player->set_active(false);
  mg_ramka->set_active(true);
  mg_photo->set_active(true);
  StartRoutine("IEMuvePhoto", IEMuvePhoto());
  m_photto = true;
}

void C_Photo::f_Screen() {
  const int W = world().screen_width();
  const int H = world().screen_height();
  auto target = std::make_unique<eng::RenderTarget>(W, H, kCaptureDepth);
  auto texture = std::make_unique<eng::Texture2D>(W, H);
  // The main camera renders its view once into the target.
  target->render(*world().main_camera());
  // read_pixels copies from the active target, so ours is made active for the copy and released
  // before it is destroyed.
  eng::RenderTarget::set_active(target.get());
  texture->read_pixels({0, 0, W, H}, 0, 0);
  texture->apply();
  eng::RenderTarget::set_active(nullptr);
  target.reset();
  // A sprite from an earlier capture goes first, because replacing m_texture frees the pixels it
  // was made from.
  if (ms_sprite) eng::Sprite::destroy(ms_sprite);
  m_texture = std::move(texture);
  // H / 2.5 pixels per unit makes the picture 2.5 units high at any resolution: a height of 1080
  // gives 432 pixels per unit.
  ms_sprite = eng::Sprite::create(m_texture.get(), {0, 0, W, H}, {0.5f, 0.5f}, static_cast<float>(H) / 2.5f,
                                  "Photo");
  ms_PhotoSpriteRenderer->set_sprite(ms_sprite);
}

void C_Photo::f_Keep() {
  const std::string& folder = world().config().photoFolder;
  // Without a folder in the configuration, or without a capture, nothing is written.
  if (folder.empty() || !m_texture) return;
  namespace fs = std::filesystem;
  // With an error code the file calls report failure instead of throwing, so a folder that can't
  // be made doesn't break off the photo; the outcome shows in the report below.
  std::error_code ec;
  fs::create_directories(folder, ec);
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  world().local_date(year, month, day);
  world().local_time(hour, minute);
  // "SalonPlayer_Buggi" is Buggi.
  std::string who = mg_player ? mg_player->name() : std::string();
  // A name without an underscore is kept whole.
  if (const auto u = who.rfind('_'); u != std::string::npos) who = who.substr(u + 1);
  char stamp[32];
  // The time is written with a dash because Windows allows no colon in file names. The usual stamp
  // is 16 characters long and fits the buffer.
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d-%02d", year, month, day, hour, minute);
  std::string name = std::string(stamp) + " " + who;
  fs::path path = fs::path(folder) / (name + ".png");
  // The stamp stops at the minute, so a second picture of the same character in that minute gets "
  // (2)" and a third " (3)", and no earlier one is overwritten.
  for (int n = 2; fs::exists(path, ec); ++n) path = fs::path(folder) / (name + " (" + std::to_string(n) + ").png");
  std::string error;
  const bool kept = m_texture->save_png(path.string(), error);
  eng::report("photo", eng::Json{{"file", path.string()}, {"kept", kept}, {"error", error}});
}

eng::Routine C_Photo::IEMuvePhoto() {
  ms_photoLight->set_color({1.0f, 1.0f, 1.0f, 1.0f});
  mg_photoLight->set_active(true);
  C_Saund::mc_this->f_Click(12);
  mt_photoTrans->set_local_position({0.0f, 0.05f, mt_photoTrans->local_position().z});
  float a = 1.0f;
  do {
    a = a - eng::frame_time();
    ms_photoLight->set_color({1.0f, 1.0f, 1.0f, a});
    co_await eng::next_frame();
  } while (a > 0.0f);
  mg_particle->set_active(true);
  mg_photoLight->set_active(false);
  float s = 0.0f;
  do {
    s = s + 1.3f * eng::frame_time();
    mt_photoTrans->set_local_scale({s, s, 1.0f});
    co_await eng::next_frame();
  } while (s < 1.5f);
  C_Saund::mc_this->f_Click(13);
  StartRoutine("IERotatePhoto", IERotatePhoto());
  StartRoutine("IEParticle", IEParticle());
  // Starts from the scale really reached, which may be a little over 1.5.
  s = mt_photoTrans->local_scale().x;
  while (s > 1.2f) {
    s = s - 0.7f * eng::frame_time();
    mt_photoTrans->set_local_scale({s, s, 1.0f});
    co_await eng::next_frame();
  }
}

// Tilts the frame to one side, drawn at random. The loops end near z = 0.15 or -0.15, a turn of
// about 17 degrees, after 0.15 s.
eng::Routine C_Photo::IERotatePhoto() {
  const int side = eng::random().range(0, 2);
  float s = 0.0f;
  auto turn = [this](float z) {
    // The quaternion (0, 0, z, 1) normalised: a turn of 2 atan(z) about the view axis.
    mt_photoTrans->set_local_rotation(glm::normalize(eng::Quat(1.0f, 0.0f, 0.0f, z)));
  };
  if (side == 1) {
    do {
      s = s + eng::frame_time();
      turn(s);
      co_await eng::next_frame();
    } while (s < 0.15f);
  }
  if (side == 0) {
    do {
      s = s - eng::frame_time();
      turn(s);
      co_await eng::next_frame();
    } while (s > -0.15f);
  }
}

// Brightens the glow in 2 s, dims it to a random level, brightens it again and dims it once more.
// With levels between 0.5 and 0.8 this takes about 3.2 to 5 s, which is how long the finished
// picture stays before the fade.
eng::Routine C_Photo::IEParticle() {
  auto glow = [this](float alpha) { ms_lightSpriteRenderer->set_color({1.0f, 1.0f, 1.0f, alpha}); };
  float a = 0.0f;
  do {
    a = a + 0.5f * eng::frame_time();
    glow(a);
    co_await eng::next_frame();
  } while (a < 1.0f);
  float t = eng::random().range(0.5f, 0.8f);
  a = 1.0f;
  while (a > t) {
    a = a - 0.5f * eng::frame_time();
    glow(a);
    co_await eng::next_frame();
  }
  // Drops the small overshoot below t that the last step left.
  a = t;
  while (a < 1.0f) {
    a = a + 0.5f * eng::frame_time();
    glow(a);
    co_await eng::next_frame();
  }
  t = eng::random().range(0.5f, 0.8f);
  a = 1.0f;
  while (a > t) {
    a = a - 0.5f * eng::frame_time();
    glow(a);
    co_await eng::next_frame();
  }
  // No callback is bound for the fade's end: OnFaderChange reloads the scene, and this component
  // goes with it.
  C_GameMananger::mc_this->mc_fader->Show(OnFaderShow::bind(this, &C_Photo::OnFaderChange), nullptr);
}

void C_Photo::OnFaderChange() { world().load_scene(0); }

void C_Photo::Describe(eng::Fields& f) {
  f.ref("mg_particle", mg_particle);
  f.ref("ms_PhotoSpriteRenderer", ms_PhotoSpriteRenderer);
  f.ref("ms_fonSpriteRenderer", ms_fonSpriteRenderer);
  f.shown("ms_fonSprite", static_cast<std::int32_t>(ms_fonSprite.size()));
  f.ref("ms_lightSpriteRenderer", ms_lightSpriteRenderer);
  f.ref("mg_ramka", mg_ramka);
  f.ref("mg_photo", mg_photo);
  f.ref("mg_table", mg_table);
  f.ref("mg_fon", mg_fon);
  f.ref("mg_player", mg_player, true);
  f.ref("mg_photoLight", mg_photoLight);
  f.ref("ms_photoLight", ms_photoLight);
  f.refs("mt_targetFace", mt_targetFace, 8);
  f.ref("mt_photoTrans", mt_photoTrans, true);
  f.value("m_photto", m_photto);
  f.shown("ms_sprite", ms_sprite ? "captured" : "");
  f.ref("mc_this", mc_this, true);
}
