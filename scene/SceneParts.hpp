#pragma once
// The pieces scene 0 is built from; each fills in its share of the
// references that cross between pieces.
#include <array>
#include <vector>

#include "scene/SceneKit.hpp"

class C_GameMananger;
class C_Variable;
class C_Saund;
class C_UIController;
class C_Buttons;
class C_Meny;
class C_PlayerStart;
class C_Dress;
class Fader;

namespace scenery {
struct RoomScenery;
}

namespace scene {

// The SDK's templates "_KiroSDKOnlyAdmob" (and the manager's).
void register_sdk_templates(eng::World& world);

// One character as built from its art: the object that carries it, the body
// node that reactions move, its dresses and its strands.
struct BuiltCharacter {
  eng::GameObject* root = nullptr;
  eng::GameObject* body = nullptr;
  std::vector<C_Dress*> dresses;
  std::vector<eng::GameObject*> strands;  // strand sprite objects, in layout order
};

// `salon`: the salon version (strands with colliders tagged "Hair").
BuiltCharacter build_character(eng::World& w, eng::GameObject* parent, int index, bool salon);
// How far the character's art (body, dress, every strand as laid out)
// reaches above its neck, in the root's units.
float art_top(const BuiltCharacter& c);
// Shrinks the character's body about its neck so that, with the neck at
// `neckY` and the root scaled `scale`, the art stays `margin` under
// `screenTop`; leaves it alone when it already fits.
void fit_under(const BuiltCharacter& c, float neckY, float scale, float screenTop, float margin);
// The 24 strand sprites "D_c_2", "S_c_2", "W_c_2" from the three forms.
void register_hair_sprites();

struct FrameRefs {
  C_GameMananger* manager = nullptr;
  C_Variable* variable = nullptr;
  C_Saund* saund = nullptr;
  C_UIController* ui = nullptr;
  Fader* fader = nullptr;
};

FrameRefs build_frame(eng::World& w, const Layout& l);
// The salon stage; fills the manager's salon references and the salon buttons.
void build_salon(eng::World& w, const Layout& l, FrameRefs& f);
// The instrument table, the tools and the bubble pool; `stage` is the salon stage.
void build_instruments(eng::World& w, const Layout& l, FrameRefs& f, const std::array<eng::GameObject*, 8>& slots);
// The character menu; fills the manager's menu reference.
void build_menu(eng::World& w, const Layout& l, FrameRefs& f);
// The animated room scenery under `parent`, placed for its room.
void build_scenery(eng::World& w, const scenery::RoomScenery& at, eng::GameObject* parent);

// Every component's description is met (references set, lists and curves
// long enough, asset paths given); throws SceneError naming the object, the
// component, the field and what is wrong.
void check_components(eng::World& w);
// check_components, plus exactly one of each controller the others reach
// through its class-wide pointer.
void check_scene(eng::World& w);

}  // namespace scene
