#include "scene/hair/HairBuild.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include "game/hair/C_Hair.hpp"
#include "game/hair/C_HairController.hpp"
#include "game/hair/C_Sprite.hpp"
#include "platform/draw/Assets.hpp"
#include "scene/SceneParts.hpp"

namespace scene {

namespace {

constexpr const char* kFormFiles[3] = {"hair_D", "hair_S", "hair_W"};
// Raster resolution of the measurement: art units per pixel = 100 / kMeasurePpu.
constexpr float kMeasurePpu = 400.0f;
// A pixel counts as drawn from this alpha on (the anti-aliased fringe does not).
constexpr std::uint32_t kOpaqueAlpha = 128;
// Depth of the markers inside a character: the front hair hangs at -0.03,
// the body at 0, so front strands are those nearer than -0.02.
constexpr float kForvardMarkerZ = -0.02f;
constexpr float kCentreMarkerZ = 0.0f;

std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SceneError("scene 0: cannot read strand art " + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The rows of opaque pixels of the art, top to bottom: the box spans them
// all, and is as wide as three quarters of the rows are, so a stroke along
// the thin tip or between two curls still lands on it while one beside the
// strand does not.
StrandBox measure(int form) {
  const std::string path = eng::Assets::instance().path_of(kFormFiles[form]);
  const std::string svg = read_text(path);
  float vb[4];
  if (!eng::Assets::parse_view_box(svg, vb)) throw SceneError("scene 0: strand art " + path + " has no viewBox");
  const int w = std::max(1, static_cast<int>(vb[2] * kMeasurePpu / 100.0f));
  const int h = std::max(1, static_cast<int>(vb[3] * kMeasurePpu / 100.0f));
  std::string error;
  SDL_Surface* surface = eng::Sprite::rasterise(svg, w, h, error);
  if (!surface) throw SceneError("scene 0: cannot rasterise strand art " + path + " (" + error + ")");
  eng::Texture2D tex(w, h);
  tex.copy_from(surface);
  SDL_FreeSurface(surface);

  int top = -1, bottom = -1;
  std::vector<int> widths;
  std::vector<float> centres;
  const auto& px = tex.pixels();
  for (int y = 0; y < tex.height(); ++y) {
    int left = -1, right = -1;
    for (int x = 0; x < tex.width(); ++x) {
      const std::uint32_t a = px[static_cast<std::size_t>(y * tex.width() + x)] >> 24;
      if (a < kOpaqueAlpha) continue;
      if (left < 0) left = x;
      right = x;
    }
    if (left < 0) continue;
    if (top < 0) top = y;
    bottom = y;
    widths.push_back(right - left + 1);
    centres.push_back(0.5f * static_cast<float>(left + right + 1));
  }
  if (widths.empty()) throw SceneError("scene 0: strand art " + path + " draws nothing");
  std::vector<int> sorted = widths;
  std::sort(sorted.begin(), sorted.end());
  const int boxWidth = sorted[sorted.size() * 3 / 4];
  float centreX = 0.0f;
  for (float c : centres) centreX += c;
  centreX /= static_cast<float>(centres.size());

  // Pixels to the strand node's space: the art's origin is the strand's root,
  // 100 art units are one world unit, and the art's y runs down.
  const float unitsPerPixel = 1.0f / kMeasurePpu;
  const float pxX = vb[0] / 100.0f;
  const float pxTopY = -vb[1] / 100.0f;
  StrandBox b;
  b.size = {static_cast<float>(boxWidth) * unitsPerPixel, static_cast<float>(bottom - top + 1) * unitsPerPixel};
  b.centre = {pxX + centreX * unitsPerPixel,
              pxTopY - 0.5f * static_cast<float>(top + bottom + 1) * unitsPerPixel};
  return b;
}

}  // namespace

StrandBox strand_box(int form) {
  static std::array<StrandBox, 3> boxes{};
  static std::array<bool, 3> measured{};
  const auto f = static_cast<std::size_t>(std::clamp(form, 0, 2));
  if (!measured[f]) {
    boxes[f] = measure(static_cast<int>(f));
    measured[f] = true;
  }
  return boxes[f];
}

C_Sprite& build_hair_sprites(eng::World& w, eng::GameObject* parent) {
  auto& o = node(w, "HairSprites", parent);
  auto& table = o.add<C_Sprite>();
  auto& assets = eng::Assets::instance();
  for (int i = 0; i < C_Sprite::kCount; ++i) table.ms_hair.push_back(assets.sprite(C_Sprite::f_Name(i)));
  return table;
}

C_HairController& build_hair_sets(eng::World& w, eng::GameObject* parent, const std::vector<BuiltCharacter>& salon) {
  auto& o = node(w, "HairController", parent);
  auto& sets = o.add<C_HairController>();
  for (std::size_t i = 0; i < salon.size(); ++i) {
    std::vector<eng::Ref<C_Hair>>* strands = sets.f_Strands(static_cast<int>(i));
    if (!strands) break;
    for (eng::GameObject* s : salon[i].strands) strands->push_back(&s->add<C_Hair>());
    eng::GameObject* hair = salon[i].body;
    sets.m_forvardHair.push_back(&node(w, "HairForvard", hair, {0.0f, 0.0f, kForvardMarkerZ}).node());
    sets.m_centrHair.push_back(&node(w, "HairCentre", hair, {0.0f, 0.0f, kCentreMarkerZ}).node());
  }
  return sets;
}

}  // namespace scene
