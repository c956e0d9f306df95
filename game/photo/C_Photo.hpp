#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Node.hpp"
#include "platform/draw/SpriteView.hpp"

namespace eng {
class Sprite;
class Texture2D;
}  // namespace eng

// The photo that ends a salon visit: poses the character small before a
// backdrop, captures the screen into a picture in the same frame, shows it
// in a frame with a flash, a glow and particles, and then starts over.
class C_Photo : public eng::Component {
  ENG_COMPONENT(C_Photo)
 public:
  C_Photo();
  ~C_Photo() override;

  eng::Ref<eng::GameObject> mg_particle;
  eng::Ref<eng::SpriteView> ms_PhotoSpriteRenderer;
  eng::Ref<eng::SpriteView> ms_fonSpriteRenderer;
  std::vector<eng::Sprite*> ms_fonSprite;
  eng::Ref<eng::SpriteView> ms_lightSpriteRenderer;
  eng::Ref<eng::GameObject> mg_ramka;
  eng::Ref<eng::GameObject> mg_photo;
  eng::Ref<eng::GameObject> mg_table;
  eng::Ref<eng::GameObject> mg_fon;
  eng::Ref<eng::GameObject> mg_player;
  eng::Ref<eng::GameObject> mg_photoLight;
  eng::Ref<eng::SpriteView> ms_photoLight;
  std::vector<eng::Ref<eng::Node>> mt_targetFace;
  eng::Ref<eng::Node> mt_photoTrans;
  bool m_photto = false;
  eng::Sprite* ms_sprite = nullptr;
  static inline eng::Ref<C_Photo> mc_this;

  void f_Init();
  void f_SetTarget(int _id);
  void f_SetPlayer(eng::GameObject* _player);
  void f_Photo();
  void OnFaderChange();
  eng::Routine IEMuvePhoto();
  eng::Routine IERotatePhoto();
  eng::Routine IEParticle();

  // The captured picture's pixels (null before the photo).
  const eng::Texture2D* texture() const { return m_texture.get(); }
  void Describe(eng::Fields& f) override;

 private:
  void f_Screen();
  // Keeps the captured picture as a PNG in the run's photo folder (when it
  // has one), named by the date, the time and the monster.
  void f_Keep();
  // The picture lives as long as this component, that is until the scene reloads.
  std::unique_ptr<eng::Texture2D> m_texture;
};
