/*
 * Draws a full-screen grid of buttons with Dear ImGui and runs one operation of the SDK manager
 * per click. One table, kLayout, drives it: OnGui walks the entries, ButtonRect turns an entry
 * into pixels and Press gets the entry's index. Start has to run before the first OnGui, because
 * it measures the cells. Answers from pop-ups and rewarded videos come back later through
 * OnPopupsShow and OnRewarded, which only log them.
 */
#include "sdk/tools/GuiExample.hpp"

#include <imgui.h>

#include "platform/core/Fields.hpp"
#include "platform/base/Report.hpp"
#include "platform/core/World.hpp"
#include "sdk/services/KiroManager.hpp"

// An entry's position here is the index Press switches on, so moving or inserting one means
// renumbering the cases there. Rows count from 1: the upward shift in ButtonRect would put row 0
// above the screen's top edge.
const GuiExample::Button GuiExample::kLayout[GuiExample::kButtons] = {
    {"Rate", 0, 1},     {"Site", 0, 2},      {"MoreGames", 0, 3}, {"b_Show", 1, 1},    {"b_Hide", 1, 2},
    {"i_Show", 2, 1},   {"r_Show", 3, 1},    {"r_ig_Show", 3, 2}, {"toast", 4, 1},     {"popups_1", 4, 2},
    {"popups_2", 4, 3}, {"popups _3", 4, 4}, {"TryQuit", 5, 4},   {"Quit", 5, 5},
};

void GuiExample::Start() {
  m_width = world().screen_width() / 6;
  m_height = world().screen_height() / 6;
  m_heightSpace = world().screen_height() / 12;
  KiroManager::getInstance();  // makes the SDK when it is not there yet
}

// On a 1280 by 720 screen a cell is 213 by 120 and the shift 60, so "Quit" (column 5, row 5) lands
// at x 1065, y 540. The index is not checked; it must be from 0 to kButtons - 1.
GuiExample::Rect GuiExample::ButtonRect(int _index) const {
  const Button& b = kLayout[_index];
  return {b.column * m_width, b.row * m_height - m_heightSpace, m_width, m_height};
}

void GuiExample::Press(int _index) {
  KiroManager* m = KiroManager::getInstance();
  // Null comes back from the very call that makes the SDK, so such a press is dropped; Start
  // normally has made it before.
  if (!m) return;
  // A pop-up may be answered after this panel is gone; the Ref then yields null and the answer is
  // dropped.
  const eng::Ref<GuiExample> self(this);
  auto popups = [self](std::string _params, int _butClick) {
    if (GuiExample* g = self.get()) g->OnPopupsShow(std::move(_params), _butClick);
  };
  const auto rewarded = KiroSDKOnlyAdmob::OnRewardedNotifier::bind(this, &GuiExample::OnRewarded);
  switch (_index) {
    case 0: m->RateApp(); break;
    case 1: m->OpenSite(); break;
    case 2: m->MoreGames(); break;
    case 3: m->BannerShow(); break;
    case 4: m->BannerHide(); break;
    case 5: m->InterstitialShow(); break;
    case 6: m->RewardShow(rewarded, "keyTest", "valueTest"); break;
    case 7: m->RewardShowIgnore(rewarded, "keyTest", "valueTest"); break;
    case 8: m->ToastShow(0, "test toats"); break;
    case 9: m->PopupsShow(popups, "Test popup", "title", "mess", "ok"); break;
    case 10: m->PopupsShow(popups, "Test popup", "title", "mess", "ok", "cancel"); break;
    case 11: m->PopupsShow(popups, "Test popup", "title", "mess", "ok", "cancel", "laiter"); break;
    case 12: m->AppTryQuit(); break;
    case 13: m->AppQuit(); break;
    default: break;
  }
}

void GuiExample::OnGui() {
  const ImGuiIO& io = ImGui::GetIO();
  ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
  ImGui::SetNextWindowSize(io.DisplaySize);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
  ImGui::Begin("##sdk_panel", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoBringToFrontOnFocus);
  for (int i = 0; i < kButtons; ++i) {
    const Rect r = ButtonRect(i);
    ImGui::SetCursorScreenPos(ImVec2(static_cast<float>(r.x), static_cast<float>(r.y)));
    // ImGui derives a button's identity from its label, so labels in kLayout must differ from one
    // another.
    if (ImGui::Button(kLayout[i].label, ImVec2(static_cast<float>(r.w), static_cast<float>(r.h)))) Press(i);
  }
  ImGui::End();
  ImGui::PopStyleVar();
}

void GuiExample::OnPopupsShow(std::string, int _butClick) {
  // -99 is below 0 too, so it must be tested before the general negative case. Values above 1 log
  // nothing.
  if (_butClick == -99)
    eng::log_error("OnPopupsShow pressed the button \"Cancel\"");
  else if (_butClick < 0)
    eng::log_error("OnPopupsShow pressed the button \"Esc\"");
  else if (_butClick == 1)
    eng::log_error("OnPopupsShow pressed the button \"Yes\"");
  else if (_butClick == 0)
    eng::log_error("OnPopupsShow pressed the button \"Latter\"");
}

void GuiExample::OnRewarded(bool _isRewarded, std::string _key, std::string _value) {
  eng::log_info((_isRewarded ? "REWARDED FINISH -> key=" : "NOT SHOW REWARDED -> key=") + _key + " value=" + _value);
}

void GuiExample::Describe(eng::Fields& f) {
  f.value("m_width", m_width);
  f.value("m_height", m_height);
  f.value("m_widthSpace", m_widthSpace);
  f.value("m_heightSpace", m_heightSpace);
  f.shown("m_bannerGravity", static_cast<std::int32_t>(m_bannerGravity));
  f.value("m_isBannerBackgraund", m_isBannerBackgraund);
}
