#include <algorithm>
#include <cmath>

#include "game/frame/C_GameMananger.hpp"
#include "game/photo/C_Photo.hpp"
#include "platform/draw/Assets.hpp"
#include "platform/draw/Emitter.hpp"
#include "platform/draw/Sprite.hpp"
#include "scene/hair/CharacterArt.hpp"
#include "scene/photo/PhotoParts.hpp"

namespace scene {

namespace {

using eng::Curve;

// Depths: the backdrop stands just in front of the chair (2.0) and behind
// every strand of the character; the frame and its glow, particles and the
// flash come in front of the whole salon, curtains included, under the fader.
constexpr float kFonZ = 1.97f;
constexpr float kFrameZ = -6.0f;
constexpr float kParticleZ = -6.5f;
constexpr float kFlashZ = -8.5f;
// The picture in the frame, as a fraction of the screen it shows, at most.
constexpr float kPictureScale = 0.46f;
// The frame art's window is 2.5 x 1.8 world units of its 3.0 x 2.3 (with its
// ornaments); its backdrops as large as the window.
constexpr eng::Vec2 kFrameWindow{2.5f, 1.8f};
constexpr eng::Vec2 kFrameArt{3.0f, 2.3f};
constexpr eng::Vec2 kBackdrop{2.5f, 1.8f};
// Where the shown frame's centre sits (the presentation puts it there) and
// the room kept clear between it and the screen's edges.
constexpr float kFrameY = 0.05f;
constexpr float kFrameMargin = 0.03f;

}  // namespace

float photo_picture_scale(float halfWidth, float halfHeight) {
  // The presentation's moves: the frame grows to 1.5, and from there it
  // shrinks by 0.7 a second while it tilts to 2 atan(0.15) in 0.15 s, then
  // settles at 1.2. Its largest reach over them, per unit of picture scale.
  const float artW = 2.0f * halfWidth * kFrameArt.x / kFrameWindow.x;
  const float artH = 2.0f * halfHeight * kFrameArt.y / kFrameWindow.y;
  float reachX = 0.0f, reachY = 0.0f;
  for (int i = 0; i <= 30; ++i) {
    const float t = 0.15f * static_cast<float>(i) / 30.0f;
    const float scale = 1.5f - 0.7f * t;
    const float turn = 2.0f * std::atan(t);
    const float c = std::cos(turn), sn = std::sin(turn);
    reachX = std::max(reachX, 0.5f * scale * (artW * c + artH * sn));
    reachY = std::max(reachY, 0.5f * scale * (artW * sn + artH * c));
  }
  const float roomX = halfWidth - kFrameMargin;
  const float roomY = halfHeight - kFrameY - kFrameMargin;
  return std::min({kPictureScale, roomX / reachX, roomY / reachY});
}

namespace {

eng::Sprite* art(const std::string& name) { return eng::Assets::instance().sprite(name); }

eng::Emitter& confetti(eng::World& w, eng::GameObject& parent, const char* name, const char* sprite,
                       eng::Color colour, float x) {
  return particles(
      w, name, &parent, sprite, {x, 0.95f, 0.0f},
      {.max = 90, .rate = 22.0f, .burst = 24, .life = 2.2f, .lifeRandom = 0.4f, .speed = 1.5f, .speedRandom = 0.6f,
       .spread = 130.0f, .gravity = 1.1f, .size = 0.12f, .sizeRandom = 0.5f, .spin = 240.0f,
       .sizeOverLife = Curve{{0.0f, 0.3f, 0.0f, 6.0f}, {0.15f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.9f, 0.0f, 0.0f}},
       .alphaOverLife = fade_after(0.75f), .colour = colour});
}

}  // namespace

C_Photo& build_photo(eng::World& w, const Layout& l, eng::GameObject& table,
                     const std::vector<BuiltCharacter>& characters) {
  auto& root = node(w, "Photo", nullptr);
  auto& photo = root.add<C_Photo>();
  const float screenW = 2.0f * l.halfWidth, screenH = 2.0f * l.halfHeight;

  // The backdrop covers the whole screen with its centre at a face height
  // (up to 0.45 above the middle).
  const float cover = std::max((screenW + 0.2f) / kBackdrop.x, (screenH + 0.9f + 0.2f) / kBackdrop.y);
  auto& fon = sprite(w, "Fon", &root, "photo_backdrop_0", {0.0f, 0.0f, kFonZ}, {cover, cover, 1.0f});
  photo.mg_fon = &fon.gameObject();
  photo.ms_fonSpriteRenderer = &fon;
  for (int i = 0; i < 3; ++i) photo.ms_fonSprite.push_back(art("photo_backdrop_" + std::to_string(i)));
  // Rasterised now, under the loading cover, so the capture frame does not
  // pay for drawing a backdrop for the first time; kept in the disk cache
  // rather than in the atlas, which only the photo needs them in.
  eng::Assets::instance().warm(photo.ms_fonSprite);

  // The frame: its glow behind it, the picture in its window.
  auto& ramka = node(w, "Ramka", &root, {0.0f, 0.0f, kFrameZ});
  photo.mg_ramka = &ramka;
  // As large as the screen lets the tilted frame be, whole, at every moment
  // of its presentation.
  const float pictureScale = photo_picture_scale(l.halfWidth, l.halfHeight);
  const eng::Vec2 picture{screenW * pictureScale, screenH * pictureScale};
  sprite(w, "FrameArt", &ramka, "photo_frame", {0.0f, 0.0f, 0.0f},
         {picture.x / kFrameWindow.x, picture.y / kFrameWindow.y, 1.0f});
  auto& shown = sprite(w, "Picture", &ramka, "white", {0.0f, 0.0f, 0.05f}, {pictureScale, pictureScale, 1.0f});
  photo.mg_photo = &shown.gameObject();
  photo.ms_PhotoSpriteRenderer = &shown;
  auto& glow = sprite(w, "Glow", &ramka, "glow", {0.0f, 0.0f, 0.3f}, {1.6f * picture.x / 2.6f, 1.6f * picture.x / 2.6f, 1.0f});
  photo.ms_lightSpriteRenderer = &glow;

  auto& particles = node(w, "Particles", &root, {0.0f, 0.0f, kParticleZ});
  confetti(w, particles, "Stars", "star", {1.0f, 0.9f, 0.45f, 1.0f}, -0.9f);
  confetti(w, particles, "Hearts", "heart", {1.0f, 0.55f, 0.72f, 1.0f}, 0.9f);
  confetti(w, particles, "Sparks", "spark", {0.75f, 0.9f, 1.0f, 1.0f}, 0.0f);
  photo.mg_particle = &particles;

  auto& flash = sprite(w, "Flash", &root, "white", {0.0f, 0.0f, kFlashZ},
                       {(screenW + 0.4f) / 0.1f, (screenH + 0.4f) / 0.1f, 1.0f});
  photo.mg_photoLight = &flash.gameObject();
  photo.ms_photoLight = &flash;

  photo.mg_table = &table;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    // A mark at the centre of the character's face.
    const float y = characterArt()[i].headCentreY;
    photo.mt_targetFace.push_back(&node(w, "FaceMark", characters[i].body, {0.0f, y, 0.0f}).node());
  }
  return photo;
}

}  // namespace scene
