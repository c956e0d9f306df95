#include "game/frame/Fader.hpp"

#include "sdk/mediation/KInterView.hpp"
#include "sdk/services/KSupport.hpp"

#include "game/frame/C_Variable.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/World.hpp"

void Fader::f_Tint(float alpha) { m_spRen->set_color(eng::Color(0.0f, 0.0f, 0.0f, alpha)); }

void Fader::Init() {
  mc_this = this;
  gameObject().set_active(false);
  f_Tint(1.0f);
  // From here the fader covers the screen itself: start-up asks it to
  // uncover in this same call, before anything is drawn.
  mg_cover->set_active(false);
}

void Fader::Show(OnFaderShow _onFaderShow, OnFaderHide _onFaderHide) {
  C_Variable::mc_this->f_ClikHold(E_ClikHold::Fader);
  m_onFaderShow = std::move(_onFaderShow);
  m_onFaderHide = std::move(_onFaderHide);
  // An interstitial shown at full cover resumes the fade when it closes.
  KiroSDKOnlyAdmob::KInterView::mDel_onInterClosed = KiroSDKOnlyAdmob::OnInterClosed::bind(this, &Fader::OnShow);
  m_step = 0.0f;
  m_isOn = true;
  gameObject().set_active(true);
}

void Fader::Hide(OnFaderHide _onFaderHide) {
  C_Variable::mc_this->f_ClikHold(E_ClikHold::Fader);
  m_onFaderShow = nullptr;
  m_onFaderHide = std::move(_onFaderHide);
  OnShow();
}

void Fader::OnShow() {
  // Going on: a later close resumes nothing (at most once per fade).
  KiroSDKOnlyAdmob::KInterView::mDel_onInterClosed = nullptr;
  m_step = 1.0f;
  m_isOn = false;
  gameObject().set_active(true);
}

void Fader::Update() {
  const float dt = eng::frame_time();
  if (m_isOn) {
    if (m_step >= 1.0f) {
      if (!m_onFaderShow) return;  // covered; waits for OnShow from elsewhere
      f_Tint(1.0f);
      OnFaderShow show = std::move(m_onFaderShow);
      m_onFaderShow = nullptr;
      show();
      // An interstitial shown now keeps the screen covered until its close
      // calls OnShow through the hook.
      if (!KSupport::InterstitialShow()) OnShow();
    } else {
      m_step = m_step + dt * m_speedFader;
      f_Tint(mac_fader.evaluate(m_step));
    }
    return;
  }
  if (m_step <= 0.0f) {
    f_Tint(0.0f);
    OnFaderHide hide = std::move(m_onFaderHide);
    m_onFaderHide = nullptr;
    if (hide) hide();
    // Input opens here unless someone else still holds it.
    C_Variable::mc_this->f_ClikFree(E_ClikHold::Fader);
    gameObject().set_active(false);
  } else {
    m_step = m_step + dt * m_speedFader * -0.55f;
    f_Tint(mac_fader.evaluate(m_step));
  }
}

void Fader::Describe(eng::Fields& f) {
  f.value("m_isOn", m_isOn);
  f.value("m_step", m_step);
  f.value("m_speedFader", m_speedFader);
  f.shown("m_onFaderShow", static_cast<bool>(m_onFaderShow));
  f.shown("m_onFaderHide", static_cast<bool>(m_onFaderHide));
  f.ref("m_spRen", m_spRen);
  f.curve("mac_fader", mac_fader);
  f.ref("mg_cover", mg_cover);
  f.ref("mc_this", mc_this, true);
}
