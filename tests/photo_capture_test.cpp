#include <gtest/gtest.h>

#include <malloc.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include "game/frame/C_Saund.hpp"
#include "game/frame/C_UIController.hpp"
#include "game/frame/Fader.hpp"
#include "game/hair/C_InstrumentButton.hpp"
#include "game/hair/C_InstrumentController.hpp"
#include "game/photo/C_Photo.hpp"
#include "game/salon/C_ButtonBGMuve.hpp"
#include "game/salon/C_MuveBG.hpp"
#include "platform/draw/SpriteView.hpp"
#include "platform/draw/RenderTarget.hpp"
#include "platform/draw/Sprite.hpp"
#include "platform/draw/Texture2D.hpp"
#include "tests/TableHarness.hpp"

using namespace testing_game;

namespace {

const std::string kFlashClick = C_Saund::kUiPaths[12];
const std::string kFrameClick = C_Saund::kUiPaths[13];

// The salon of `character` after its fade-in, ready for the photo.
struct PhotoSalon : SalonTable {
  explicit PhotoSalon(int character = 3, eng::AppConfig c = config(), int pos = 0) : SalonTable(character, 2, std::move(c)) {
    go_to(pos);
    game.seconds(2.0f);  // the menu's first fade-in is over
    rec.clear();
  }
  C_Photo& photo() { return *C_Photo::mc_this; }
  bool fading() { return C_GameMananger::mc_this->mc_fader->gameObject().active_self(); }
};

// The colour of the pixel at world point `p` of a texture of the screen.
std::uint32_t at(const eng::Texture2D& t, eng::World& w, eng::Vec2 p) {
  const eng::Vec3 s = w.main_camera()->world_to_screen({p.x, p.y, 0.0f});
  return t.get_pixel(static_cast<int>(s.x), static_cast<int>(s.y));
}

int channel_distance(std::uint32_t a, std::uint32_t b) {
  int d = 0;
  for (int k = 0; k < 24; k += 8) d += std::abs(static_cast<int>((a >> k) & 0xffu) - static_cast<int>((b >> k) & 0xffu));
  return d;
}

// The screen as the main camera shows it now.
std::unique_ptr<eng::Texture2D> screen_now(eng::World& w) {
  eng::RenderTarget target(w.screen_width(), w.screen_height());
  target.render(*w.main_camera());
  eng::RenderTarget::set_active(&target);
  auto t = std::make_unique<eng::Texture2D>(w.screen_width(), w.screen_height());
  t->read_pixels({0, 0, w.screen_width(), w.screen_height()}, 0, 0);
  eng::RenderTarget::set_active(nullptr);
  return t;
}

}  // namespace

TEST(Photo, CaptureIsTheScreenAt2Point5UnitsHigh) {
  PhotoSalon s(3, config(1920, 1080));
  EXPECT_EQ(s.photo().mg_player.get(), &C_Player::mc_this->gameObject());
  C_UIController::mc_this->f_ClikButton(E_UIEnum::Photo);
  C_Photo& p = s.photo();
  EXPECT_TRUE(p.m_photto);
  ASSERT_NE(p.texture(), nullptr);
  EXPECT_EQ(p.texture()->width(), 1920);
  EXPECT_EQ(p.texture()->height(), 1080);
  ASSERT_NE(p.ms_sprite, nullptr);
  EXPECT_FLOAT_EQ(p.ms_sprite->pixels_per_unit(), 432.0f);
  EXPECT_NEAR(p.ms_sprite->size().x, 1920.0f / 432.0f, 1e-4f);
  EXPECT_NEAR(p.ms_sprite->size().y, 2.5f, 1e-4f);
  EXPECT_EQ(p.ms_sprite->pivot(), eng::Vec2(0.5f, 0.5f));
  EXPECT_EQ(p.ms_PhotoSpriteRenderer->sprite(), p.ms_sprite);
  EXPECT_EQ(s.rec.count_sound(kFlashClick), 1);
  // Everything of the salon is gone from view; the frame and its picture are shown.
  EXPECT_FALSE(p.mg_fon->active_self());
  EXPECT_FALSE(p.mg_player->active_self());
  EXPECT_FALSE(p.mg_table->active_self());
  EXPECT_TRUE(p.mg_ramka->active_self());
  EXPECT_TRUE(p.mg_photo->active_self());
  EXPECT_TRUE(p.mg_photoLight->active_self());
  EXPECT_FALSE(s.var().m_muveTable);
}

TEST(Photo, SecondPressDoesNothing) {
  PhotoSalon s;
  s.photo().f_Photo();
  const eng::Sprite* first = s.photo().ms_sprite;
  s.game.frames(3);
  s.photo().f_Photo();
  EXPECT_EQ(s.photo().ms_sprite, first);
  EXPECT_EQ(s.photo().running_routines("IEMuvePhoto"), 1);
  EXPECT_EQ(s.rec.count_sound(kFlashClick), 1);
}

TEST(Photo, CaptureShowsBackdropAndCharacterButNotTheTable) {
  for (int pos : {0, -5}) {  // standing normally and in the dress-up pose
    PhotoSalon s(5, config(960, 540), pos);
    const auto before = screen_now(s.world());
    const eng::Vec2 table{1.5f, -1.05f}, beside{1.4f, 0.4f};
    s.photo().f_Photo();
    const eng::Node& player = s.photo().mg_player->node();
    EXPECT_FLOAT_EQ(player.local_position().y, -0.3f);
    EXPECT_EQ(player.local_scale(), eng::Vec3(0.4f, 0.4f, 1.0f));
    const eng::Texture2D& shot = *s.photo().texture();
    // The table is replaced by the backdrop there.
    EXPECT_GT(channel_distance(at(shot, s.world(), table), at(*before, s.world(), table)), 30) << pos;
    // The character stands out from the backdrop beside it, at its body's middle.
    const eng::Vec3 neck = player.position();
    const eng::Vec2 body{neck.x, neck.y - 0.08f};
    EXPECT_GT(channel_distance(at(shot, s.world(), body), at(shot, s.world(), beside)), 60) << pos;
    // And the picture is opaque everywhere.
    EXPECT_EQ(at(shot, s.world(), beside) >> 24, 0xffu);
  }
}

TEST(Photo, FrameGrowsOvershootsSettlesAndTilts) {
  PhotoSalon s;
  s.photo().f_Photo();
  eng::Node& frame = *s.photo().mt_photoTrans;
  const float dt = 1.0f / 60.0f;
  float top = 0.0f;
  for (int i = 0; i < 240; ++i) {
    s.game.frames(1);
    top = std::max(top, frame.local_scale().x);
  }
  EXPECT_GE(top, 1.5f);
  EXPECT_LT(top, 1.5f + 1.3f * dt + 1e-4f);
  const float end = frame.local_scale().x;
  EXPECT_LE(end, 1.2f);
  EXPECT_GT(end, 1.2f - 0.7f * dt - 1e-4f);
  EXPECT_FLOAT_EQ(frame.local_position().y, 0.05f);
  const float angle = std::abs(frame.rotation_z_degrees());
  const float lo = glm::degrees(2.0f * std::atan(0.15f)), hi = glm::degrees(2.0f * std::atan(0.15f + dt));
  EXPECT_GE(angle, lo - 1e-3f);
  EXPECT_LE(angle, hi + 1e-3f);
  EXPECT_EQ(s.rec.count_sound(kFrameClick), 1);
  EXPECT_TRUE(s.photo().mg_particle->active_self());
  EXPECT_FALSE(s.photo().mg_photoLight->active_self());
}

TEST(Photo, GlowAtATenthOfASecond) {
  PhotoSalon s;
  C_Photo& p = s.photo();
  s.world().set_frame_time(0.1f);  // the routine takes its first step at once
  p.StartRoutine("IEParticle", p.IEParticle());
  std::vector<float> alpha{p.ms_lightSpriteRenderer->color().a};
  for (int i = 0; i < 24; ++i) {
    s.game.frames(1, 0.1f);
    alpha.push_back(p.ms_lightSpriteRenderer->color().a);
  }
  for (int i = 0; i < 20; ++i) EXPECT_NEAR(alpha[static_cast<std::size_t>(i)], 0.05f * static_cast<float>(i + 1), 1e-4f) << i;
  EXPECT_GE(alpha[19], 1.0f - 1e-4f);
  EXPECT_NEAR(alpha[20], alpha[19] - 0.05f, 1e-4f);  // then falls in steps of 0.05
  EXPECT_NEAR(alpha[21], alpha[20] - 0.05f, 1e-4f);
  EXPECT_EQ(p.ms_lightSpriteRenderer->color().r, 1.0f);
}

TEST(Photo, PressToFadeTime) {
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    PhotoSalon s(3, config(640, 360, seed));
    ASSERT_FALSE(s.fading());
    s.photo().f_Photo();
    int frames = 0;
    while (!s.fading() && frames < 1000) {
      s.game.frames(1);
      ++frames;
    }
    const float t = static_cast<float>(frames) / 60.0f;
    EXPECT_GE(t, 5.4f) << seed;
    EXPECT_LE(t, 7.2f) << seed;
    // At full cover the scene reloads and a new photo takes over.
    const C_Photo* old = &s.photo();
    s.game.seconds(1.5f);
    EXPECT_NE(C_Photo::mc_this.get(), old);
    EXPECT_FALSE(C_Photo::mc_this->m_photto);
  }
}

TEST(Photo, HundredVisitsLeaveMemoryWhereOneLeavesIt) {
  PhotoSalon s(3, config(480, 270));
  auto visit = [&s] {
    C_Photo::mc_this->f_Photo();
    C_Photo::mc_this->OnFaderChange();  // the reload at full cover
    s.game.frames(2);
    C_Meny::mc_this->m_idPlayerActive = 3;
    C_GameMananger::mc_this->OnFaderChange(2);
    s.game.frames(1);
  };
  for (int i = 0; i < 3; ++i) visit();
  const std::size_t one = mallinfo2().uordblks;
  for (int i = 0; i < 100; ++i) visit();
  const std::size_t hundred = mallinfo2().uordblks;
  // One leaked capture alone would be 480 x 270 x 4 bytes.
  EXPECT_LT(hundred, one + 480u * 270u * 4u) << one << " -> " << hundred;
}

TEST(Photo, ToolInHandIsPutDown) {
  PhotoSalon s;
  C_InstrumentController& panel = *C_InstrumentController::mc_this;
  panel.c_instrumentButton[2]->OnPointerUp();  // the towel chosen
  ASSERT_TRUE(panel.mg_instrument[2]->active_self());
  s.photo().f_Photo();
  for (auto& tool : panel.mg_instrument) EXPECT_FALSE(tool->active_self());
  // A stroke after the photo reaches no tool and so never the hidden character.
  s.pointer({0.0f, 0.5f}, true);
  s.game.frames(3);
  s.pointer({0.2f, 0.5f}, false);
  s.game.frames(3);
  EXPECT_EQ(s.rec.errors(), 0);
}

namespace {

// Every picture under `n`, tinted pure green.
void tint_green(eng::Node& n) {
  if (auto* v = n.object().get<eng::SpriteView>()) v->set_color({0.0f, 1.0f, 0.0f, 1.0f});
  for (eng::Node* c : n.children()) tint_green(*c);
}

bool all_enabled(eng::Node& n) {
  if (auto* v = n.object().get<eng::SpriteView>(); v && !v->enabled()) return false;
  for (eng::Node* c : n.children())
    if (!all_enabled(*c)) return false;
  return true;
}

}  // namespace

// The picture is of the monster: the game's own buttons and the table's
// arrows, sliding out as it is taken, are no part of it, though the screen
// still shows them go.
TEST(Photo, TheCaptureLeavesTheGameButtonsAndTableArrowsOut) {
  PhotoSalon s(3, config(960, 540));
  C_UIController::mc_this->f_ActivButtonGame();
  C_MuveBG::mc_this->c_buttonBGMuveLeft->f_ActivButton();
  C_MuveBG::mc_this->c_buttonBGMuveRight->f_ActivButton();
  s.game.seconds(1.5f);
  std::vector<eng::Node*> controls;
  for (auto& b : C_UIController::mc_this->c_buttons) controls.push_back(&b->node());
  controls.push_back(&C_MuveBG::mc_this->c_buttonBGMuveLeft->node());
  controls.push_back(&C_MuveBG::mc_this->c_buttonBGMuveRight->node());
  for (eng::Node* n : controls) tint_green(*n);
  auto green = [](const eng::Texture2D& t) {
    int n = 0;
    for (std::uint32_t p : t.pixels()) {
      const int r = static_cast<int>((p >> 16) & 0xffu), g = static_cast<int>((p >> 8) & 0xffu),
                b = static_cast<int>(p & 0xffu);
      n += g > 200 && r < 40 && b < 40 ? 1 : 0;
    }
    return n;
  };
  ASSERT_GT(green(*screen_now(s.world())), 2000) << "the buttons are not on screen";
  s.photo().f_Photo();
  EXPECT_EQ(green(*s.photo().texture()), 0);
  for (eng::Node* n : controls) EXPECT_TRUE(all_enabled(*n));
}

// Each photo is kept as a PNG in the run's photo folder, named by the date,
// the time and the monster; a run without one keeps nothing.
TEST(Photo, ThePictureIsKeptAsAPngInThePhotoFolder) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("frizzle-photos-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  {
    eng::AppConfig c = config(640, 360);
    c.photoFolder = (dir / "Frizzle").string();
    PhotoSalon s(5, c);
    s.photo().f_Photo();
    const fs::path kept = dir / "Frizzle" / "2027-01-01 10-10 Rabbit.png";
    ASSERT_TRUE(fs::exists(kept));
    SDL_Surface* png = IMG_Load(kept.string().c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 640);
    EXPECT_EQ(png->h, 360);
    SDL_FreeSurface(png);
  }
  {
    PhotoSalon s(5, config(640, 360));
    s.photo().f_Photo();
    EXPECT_FALSE(fs::exists(dir / "Frizzle" / "2027-01-01 10-10 Rabbit (2).png"));
  }
  fs::remove_all(dir);
}

// The framed photo, growing, overshooting, tilting and settling, is whole on
// the screen at every moment, at the shapes of landscape phones and tablets.
TEST(Photo, TheTiltedFrameStaysWholeOnScreenAtEveryShape) {
  const int sizes[][2] = {{1024, 768}, {1280, 800}, {1280, 720}, {2340, 1080}, {2400, 1080}, {2520, 1080}};
  for (const auto& sz : sizes) {
    PhotoSalon s(3, config(sz[0] / 4, sz[1] / 4));
    s.photo().f_Photo();
    const eng::Camera& cam = *s.world().main_camera();
    const float halfH = cam.m_halfHeight;
    const float halfW = halfH * static_cast<float>(sz[0]) / static_cast<float>(sz[1]);
    eng::GameObject* art = nullptr;
    for (eng::Node* c : s.photo().mg_ramka->node().children())
      if (c->object().name() == "FrameArt") art = &c->object();
    ASSERT_NE(art, nullptr);
    const eng::Sprite& sp = *art->get<eng::SpriteView>()->sprite();
    float reachX = 0.0f, reachY = 0.0f;
    for (int f = 0; f < 300; ++f) {
      s.game.frames(1);
      const eng::Mat4 m = art->node().local_to_world();
      for (int k = 0; k < 4; ++k) {
        const float x = ((k & 1) ? 1.0f - sp.pivot().x : -sp.pivot().x) * sp.size().x;
        const float y = ((k & 2) ? 1.0f - sp.pivot().y : -sp.pivot().y) * sp.size().y;
        const glm::vec4 p = m * glm::vec4(x, y, 0.0f, 1.0f);
        reachX = std::max(reachX, std::abs(p.x));
        reachY = std::max(reachY, std::abs(p.y));
      }
    }
    EXPECT_LE(reachX, halfW) << sz[0] << "x" << sz[1];
    EXPECT_LE(reachY, halfH) << sz[0] << "x" << sz[1];
    // And it is not shrunk for nothing: it fills most of the height or width.
    EXPECT_GT(std::max(reachX / halfW, reachY / halfH), 0.85f) << sz[0] << "x" << sz[1];
  }
}
