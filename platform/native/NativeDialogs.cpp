/*
 * Holds one modal dialog and a list of toasts, and draws both in the GUI frame. open_popup()
 * stores the dialog with its receiver; a button, the back key or the headless timeout in update()
 * then ends in answer(), which closes the dialog and queues the callback. Times are the world's
 * play time. Changes to the open state are followed by publish(), so the world knows whether the
 * screen is covered.
 */
#include "platform/native/NativeDialogs.hpp"

#include <algorithm>
#include <utility>

#include "imgui.h"
#include "platform/draw/Gui.hpp"
#include "platform/native/NativeInterface.hpp"
#include "platform/base/Report.hpp"
#include "platform/core/World.hpp"

namespace eng {

namespace {

double now_of(const World* w) { return w ? w->play_time() : 0.0; }

// Examples: 0 and below give 2.0 s, 1 gives 3.5 s, 2 gives 2 s, and 15 is cut to 10 s.
double toast_seconds(std::int32_t showTime) {
  if (showTime == 1) return 3.5;
  if (showTime <= 0) return 2.0;
  return static_cast<double>(std::min(showTime, 10));
}

ImU32 rgba(float r, float g, float b, float a) { return ImGui::GetColorU32(ImVec4(r, g, b, a)); }

}  // namespace

NativeDialogs& NativeDialogs::instance() {
  // The initialiser runs once, so the draw layer is added a single time however often instance()
  // is called.
  static NativeDialogs& dialogs = [] () -> NativeDialogs& {
    static NativeDialogs d;
    // Drawn in every GUI frame, over the components' own windows.
    Gui::add_layer([](World& world) { NativeDialogs::instance().draw(world); });
    return d;
  }();
  return dialogs;
}

const NativeDialogs::QuitTexts& NativeDialogs::quit_texts(std::int32_t language) {
  static const QuitTexts english{"Leaving already?", "Do you want to quit the game?", "Keep playing", "Quit"};
  static const QuitTexts russian{"Уже уходишь?", "Выйти из игры?", "Играть дальше", "Выйти"};
  static const QuitTexts german{"Schon gehen?", "Möchtest du das Spiel beenden?", "Weiterspielen", "Beenden"};
  static const QuitTexts french{"Déjà fini ?", "Veux-tu quitter le jeu ?", "Continuer", "Quitter"};
  static const QuitTexts spanish{"¿Ya te vas?", "¿Quieres salir del juego?", "Seguir jugando", "Salir"};
  static const QuitTexts italian{"Te ne vai già?", "Vuoi uscire dal gioco?", "Continua a giocare", "Esci"};
  static const QuitTexts portuguese{"Já vais?", "Queres sair do jogo?", "Continuar a jogar", "Sair"};
  static const QuitTexts ukrainian{"Вже йдеш?", "Вийти з гри?", "Грати далі", "Вийти"};
  // A number without a case of its own, negative ones included, gets the English texts.
  switch (language) {
    case 30: return russian;
    case 15: return german;
    case 14: return french;
    case 34: return spanish;
    case 21: return italian;
    case 28: return portuguese;
    case 38: return ukrainian;
    default: return english;
  }
}

void NativeDialogs::open_popup(NativeInterfacePtr target, std::string method, std::string title, std::string message,
                               std::vector<Button> buttons, std::int32_t backCode) {
  // A dialog that is still open is overwritten here, and its receiver is released without a call.
  m_open = true;
  m_target = std::move(target);
  m_method = std::move(method);
  m_title = std::move(title);
  m_message = std::move(message);
  m_buttons = std::move(buttons);
  m_backCode = backCode;
  // The timeout answers like the back key unless the caller changes this afterwards, as
  // open_quit() does.
  m_defaultCode = backCode;
  m_openedAt = now_of(World::current());
  publish();
}

// The overlay is keyed by `this`, so showing and hiding concern the same entry. Without a world
// there is nobody to tell, and the next update() publishes again.
void NativeDialogs::publish() const {
  World* w = World::current();
  if (!w) return;
  // An open dialog is modal: it takes the whole screen's presses.
  if (m_open)
    w->show_overlay(this, OverlayKind::Dialog,
                    ScreenRect{0.0f, 0.0f, static_cast<float>(w->screen_width()), static_cast<float>(w->screen_height())});
  else
    w->hide_overlay(this);
}

void NativeDialogs::open_quit(NativeInterfacePtr target, std::int32_t language) {
  const QuitTexts& t = quit_texts(language);
  // The friendly choice first, and it is also what a headless run answers
  // when nobody does.
  open_popup(std::move(target), "OnAppTryQuit", t.title, t.message, {{t.stay, 0}, {t.exit, 1}}, -1);
  // This must follow open_popup(), which has just set the default to the back code -1.
  m_defaultCode = 0;
}

void NativeDialogs::toast(std::string message, std::int32_t showTime) {
  // The end time is fixed now, so drawing and expiry only compare it with the play time.
  m_toasts.push_back(Toast{std::move(message), now_of(World::current()) + toast_seconds(showTime)});
}

bool NativeDialogs::answer(std::int32_t code) {
  if (!m_open) return false;
  // Receiver and method are moved out first because the members are cleared below. The dialog is
  // thus already closed when the call is queued, and a second answer finds nothing open and
  // returns false.
  NativeInterfacePtr target = std::move(m_target);
  const std::string method = std::move(m_method);
  m_open = false;
  m_target.reset();
  m_method.clear();
  m_buttons.clear();
  publish();
  // The call is only queued, so the receiver hears of it after answer() has returned. With no
  // receiver the dialog still closes and counts as answered.
  if (target) target->call(method, {native_int(code)});
  return true;
}

bool NativeDialogs::back() { return m_open && answer(m_backCode); }

void NativeDialogs::update(const World& world) {
  const double now = world.play_time();
  // A dialog opened at play time 12.0 is answered in the first update at 17.0 or later. With a
  // window it waits without limit.
  if (m_open && world.headless() && now - m_openedAt >= kAutoAnswerSeconds) {
    log_info("Native dialog \"" + m_title + "\": no answer after " + std::to_string(static_cast<int>(kAutoAnswerSeconds)) +
             " s, answering " + std::to_string(m_defaultCode));
    answer(m_defaultCode);
  }
  std::erase_if(m_toasts, [now](const Toast& t) { return t.until <= now; });
  // Repeating this each frame keeps the overlay right when the screen size or the current world
  // changes.
  publish();
}

// The codes and the opening time can stay, since open_popup() sets them anew.
void NativeDialogs::reset() {
  m_open = false;
  m_target.reset();
  m_method.clear();
  m_title.clear();
  m_message.clear();
  m_buttons.clear();
  m_toasts.clear();
  publish();
}

void NativeDialogs::draw(const World& world) {
  const ImVec2 screen = ImGui::GetIO().DisplaySize;
  const float unit = screen.y / 720.0f;  // layout scale: 1 on a 720-pixel-high screen
  const double now = world.play_time();

  // Toasts: rounded pills stacked up from above the banner strip.
  float y = screen.y - 140.0f * unit;
  ImDrawList* fg = ImGui::GetForegroundDrawList();
  // Going backwards puts the newest toast lowest; y is the bottom edge of the next pill and moves
  // up with each one.
  for (auto it = m_toasts.rbegin(); it != m_toasts.rend(); ++it) {
    // Drawing does not rely on update() having removed toasts that are over.
    if (it->until <= now) continue;
    // Full strength until the last 0.3 s, then a linear fade: 0.15 s left gives 0.5.
    const float fade = static_cast<float>(std::clamp((it->until - now) / 0.3, 0.0, 1.0));
    // The wrap width must be the same as in AddText below, or the pill would not fit its text.
    const ImVec2 ts = ImGui::CalcTextSize(it->message.c_str(), nullptr, false, screen.x * 0.7f);
    const ImVec2 pad(26.0f * unit, 14.0f * unit);
    const ImVec2 a(0.5f * (screen.x - ts.x) - pad.x, y - ts.y - 2.0f * pad.y);
    const ImVec2 b(0.5f * (screen.x + ts.x) + pad.x, y);
    // The shadow goes first, shifted right and down, so the pill covers most of it.
    fg->AddRectFilled(ImVec2(a.x + 4.0f * unit, a.y + 6.0f * unit), ImVec2(b.x + 4.0f * unit, b.y + 6.0f * unit),
                      rgba(0.25f, 0.12f, 0.08f, 0.25f * fade), 30.0f * unit);
    fg->AddRectFilled(a, b, rgba(0.36f, 0.22f, 0.42f, 0.92f * fade), 30.0f * unit);
    // A null font and size 0 select the current font and its size.
    fg->AddText(nullptr, 0.0f, ImVec2(a.x + pad.x, a.y + pad.y), rgba(1.0f, 0.97f, 0.90f, fade), it->message.c_str(),
                nullptr, screen.x * 0.7f);
    y = a.y - 12.0f * unit;
  }

  if (!m_open) return;
  // A soft veil over the game that also keeps its clicks from the game.
  const ImGuiWindowFlags still = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                 ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                                 ImGuiWindowFlags_NoNav;
  // The veil fills the screen and must not rise when clicked (NoBringToFrontOnFocus), or it would
  // cover the dialog.
  ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
  ImGui::SetNextWindowSize(screen);
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0.18f, 0.10f, 0.22f, 0.45f));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  ImGui::Begin("##native_veil", nullptr, still);
  ImGui::End();
  ImGui::PopStyleVar();
  ImGui::PopStyleColor();

  // At 1280 by 720 the unit is 1 and the smaller of 1024 and 620 is taken, so the dialog is 620
  // wide.
  const float width = std::min(screen.x * 0.8f, 620.0f * unit);
  ImGui::SetNextWindowPos(ImVec2(0.5f * screen.x, 0.5f * screen.y), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
  // Height 0 lets the window grow to fit its contents.
  ImGui::SetNextWindowSize(ImVec2(width, 0.0f));
  // Asked for in each frame, so the dialog stays in front of the veil and the components' windows.
  ImGui::SetNextWindowFocus();
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(34.0f * unit, 28.0f * unit));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 34.0f * unit);
  ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 26.0f * unit);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 5.0f * unit);
  ImGui::Begin("##native_dialog", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_AlwaysAutoResize);
  const float inner = ImGui::GetContentRegionAvail().x;
  if (!m_title.empty()) {
    ImGui::SetWindowFontScale(1.3f);
    // Limiting the width to the inner one keeps the offset from going negative; a longer title
    // starts at the left edge and wraps.
    const float tw = std::min(ImGui::CalcTextSize(m_title.c_str()).x, inner);
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + 0.5f * (inner - tw));
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.85f, 0.36f, 0.22f, 1.0f));
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + inner);
    ImGui::TextUnformatted(m_title.c_str());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
    ImGui::SetWindowFontScale(1.0f);
  }
  if (!m_message.empty()) {
    ImGui::Dummy(ImVec2(0.0f, 4.0f * unit));
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + inner);
    ImGui::TextUnformatted(m_message.c_str());
    ImGui::PopTextWrapPos();
  }
  ImGui::Dummy(ImVec2(0.0f, 10.0f * unit));
  const float gap = 16.0f * unit;
  // At least 1, so that an empty button list does not divide by zero.
  const float n = static_cast<float>(std::max<std::size_t>(1, m_buttons.size()));
  // With 552 inside, a gap of 16 and three buttons, each is (552 - 32) / 3, about 173 wide.
  const float bw = (inner - gap * (n - 1.0f)) / n;
  // Button colours: warm for the first, mint and sky for the others.
  static const ImVec4 kColours[3] = {ImVec4(1.0f, 0.62f, 0.42f, 1.0f), ImVec4(0.55f, 0.86f, 0.66f, 1.0f),
                                     ImVec4(0.60f, 0.80f, 0.97f, 1.0f)};
  // Long labels (some languages' words are long) get smaller letters
  // rather than being cut.
  float widest = 0.0f;
  for (const Button& b : m_buttons) widest = std::max(widest, ImGui::CalcTextSize(b.label.c_str()).x);
  const float room = bw - 2.0f * ImGui::GetStyle().FramePadding.x;
  // One scale serves all buttons: a widest label of 200 in a room of 160 gives 0.8. It never goes
  // below 0.5, so an extremely long label can still be cut.
  const float fit = widest > room && widest > 0.0f ? std::max(0.5f, room / widest) : 1.0f;
  ImGui::SetWindowFontScale(fit);
  std::int32_t pressed = 0;
  bool any = false;
  for (std::size_t i = 0; i < m_buttons.size(); ++i) {
    if (i > 0) ImGui::SameLine(0.0f, gap);
    const ImVec4 c = kColours[i % 3];
    ImGui::PushStyleColor(ImGuiCol_Button, c);
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ImVec4(std::min(1.0f, c.x + 0.08f), std::min(1.0f, c.y + 0.08f),
                                                         std::min(1.0f, c.z + 0.08f), 1.0f));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, ImVec4(c.x * 0.9f, c.y * 0.9f, c.z * 0.9f, 1.0f));
    // The index as ID keeps buttons with equal labels apart.
    ImGui::PushID(static_cast<int>(i));
    if (ImGui::Button(m_buttons[i].label.c_str(), ImVec2(bw, 70.0f * unit)) && !any) {
      pressed = m_buttons[i].code;
      any = true;
    }
    ImGui::PopID();
    ImGui::PopStyleColor(3);
  }
  ImGui::SetWindowFontScale(1.0f);
  ImGui::End();
  ImGui::PopStyleVar(4);
  // Answered only after the window is ended and the styles are popped, because answer() empties
  // the button list that the loop reads.
  if (any) answer(pressed);
}

}  // namespace eng
