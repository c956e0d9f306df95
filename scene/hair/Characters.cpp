#include <algorithm>
#include <cstdio>
#include <string>

#include "game/hair/C_HairBend.hpp"
#include "game/menu/C_Dress.hpp"
#include "platform/draw/Assets.hpp"
#include "platform/draw/Sprite.hpp"
#include "platform/draw/SpriteView.hpp"
#include "scene/hair/CharacterArt.hpp"
#include "scene/SceneParts.hpp"
#include "scene/hair/HairBuild.hpp"

namespace scene {

namespace {

std::string hex(unsigned rgb) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06x", rgb & 0xffffffu);
  return buf;
}

constexpr const char* kForms[3] = {"D", "S", "W"};
constexpr const char* kFormFiles[3] = {"hair_D", "hair_S", "hair_W"};

// Depths inside a character, in front of (negative) or behind its body.
constexpr float kDressZ = -0.01f;
constexpr float kFrontHairZ = -0.03f;
constexpr float kBackHairZ = 0.05f;

}  // namespace

void register_hair_sprites() {
  auto& assets = eng::Assets::instance();
  const auto& tones = hairTones();
  for (int form = 0; form < 3; ++form) {
    for (int c = 0; c < 8; ++c) {
      const std::string name = std::string(kForms[form]) + "_" + std::to_string(c) + "_2";
      if (assets.has_sprite(name)) continue;
      const HairTone& t = tones[static_cast<std::size_t>(c)];
      assets.register_variant(name, kFormFiles[form],
                              {{"#ff00ff", hex(t.base)}, {"#b000b0", hex(t.shade)}, {"#ff99ff", hex(t.highlight)}});
    }
  }
}

BuiltCharacter build_character(eng::World& w, eng::GameObject* parent, int index, bool salon) {
  const CharacterArt& art = characterArt().at(static_cast<std::size_t>(index));
  BuiltCharacter out;
  const std::string rootName = std::string(salon ? "SalonPlayer_" : "Player_") + art.name;
  out.root = &node(w, rootName.c_str(), parent);
  out.body = &node(w, "Body", out.root);
  sprite(w, "BodySprite", out.body, art.body);

  auto& dresses = node(w, "Dresses", out.body, {0.0f, 0.0f, kDressZ});
  for (std::size_t d = 0; d < art.dress.size(); ++d) {
    const std::string name = "Dress_" + std::to_string(d);
    auto& holder = node(w, name.c_str(), &dresses);
    auto& dress = holder.add<C_Dress>();
    auto& look = sprite(w, "Look", &holder, art.dress[d]);
    dress.mg_dress.push_back(&look.gameObject());
    out.dresses.push_back(&dress);
  }

  auto& hair = node(w, "Hair", out.body);
  for (std::size_t k = 0; k < art.strands.size(); ++k) {
    const StrandArt& s = art.strands[k];
    const std::string pivotName = "Pivot_" + std::to_string(k);
    // The strand points along its pivot's up axis (the tools turn that axis
    // towards or away from the pointer; a half turn of the pivot lets it hang
    // down). The art hangs down from its root, so it is turned over under the
    // pivot and the pivot turned over once more to keep the authored look.
    auto& pivot = node(w, pivotName.c_str(), &hair, {s.x, s.y, s.behind ? kBackHairZ : kFrontHairZ},
                       {1.0f, s.length, 1.0f}, s.rotDeg + 180.0f);
    const std::string spriteName =
        std::string(kForms[s.form]) + "_" + std::to_string(s.colour) + "_2";
    const std::string strandName = "Strand_" + std::to_string(k);
    auto& strand = sprite(w, strandName.c_str(), &pivot, spriteName, {}, {1.0f, 1.0f, 1.0f}, 180.0f);
    if (salon) {
      // Drawn as hair that bends, whatever the tools do to it.
      strand.gameObject().add<C_HairBend>().ms_hair = &strand;
      strand.gameObject().set_tag("Hair");
      const StrandBox hit = strand_box(s.form);
      box(strand.gameObject(), hit.size, hit.centre, true);
    }
    out.strands.push_back(&strand.gameObject());
  }
  return out;
}

namespace {

void reach_up(const eng::Node& n, const eng::Mat4& toRoot, float& top) {
  if (!n.object().active_self()) return;
  const eng::Mat4 m = toRoot * n.local_matrix();
  if (const auto* view = n.object().get<eng::SpriteView>(); view && view->sprite()) {
    const eng::Sprite& sp = *view->sprite();
    const eng::Vec2 size = sp.size(), pivot = sp.pivot();
    for (int k = 0; k < 4; ++k) {
      const float x = ((k & 1) ? 1.0f - pivot.x : -pivot.x) * size.x;
      const float y = ((k & 2) ? 1.0f - pivot.y : -pivot.y) * size.y;
      top = std::max(top, (m * glm::vec4(x, y, 0.0f, 1.0f)).y);
    }
  }
  for (const eng::Node* child : n.children()) reach_up(*child, m, top);
}

}  // namespace

float art_top(const BuiltCharacter& c) {
  float top = 0.0f;
  // Only what is shown counts: the dresses waiting on the rack are hidden.
  for (const eng::Node* child : c.root->node().children()) reach_up(*child, eng::Mat4(1.0f), top);
  return top;
}

void fit_under(const BuiltCharacter& c, float neckY, float scale, float screenTop, float margin) {
  const float top = art_top(c);
  const float room = screenTop - margin - neckY;
  if (top <= 0.0f || scale * top <= room) return;
  const float s = room / (scale * top);
  eng::Node& body = c.body->node();
  const eng::Vec3 b = body.local_scale();
  body.set_local_scale({b.x * s, b.y * s, b.z});
}

}  // namespace scene
