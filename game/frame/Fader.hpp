#pragma once
#include "game/frame/FaderCallback.hpp"
#include "platform/core/Component.hpp"
#include "platform/base/Curve.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/draw/SpriteView.hpp"

// The full-screen black sprite whose opacity hides every change of scene
// content. Show covers the screen, Hide uncovers it; the show callback runs
// once at full cover, the hide callback once the screen is clear again.
class Fader : public eng::Component {
  ENG_COMPONENT(Fader)
 public:
  static inline eng::Ref<Fader> mc_this;
  eng::Ref<eng::SpriteView> m_spRen;
  OnFaderShow m_onFaderShow;
  OnFaderHide m_onFaderHide;
  static inline bool m_isOn = false;
  static inline float m_step = 0.0f;
  float m_speedFader = 0.89f;
  eng::Curve mac_fader;
  // A black sheet the scene is built under, so that no frame shows it
  // unplaced before start-up has run; hidden once this fader takes over.
  eng::Ref<eng::GameObject> mg_cover;

  void Init();
  void Show(OnFaderShow _onFaderShow, OnFaderHide _onFaderHide);
  void Hide(OnFaderHide _onFaderHide);
  void OnShow();
  void Update() override;
  void Describe(eng::Fields& f) override;

 private:
  void f_Tint(float alpha);
};
