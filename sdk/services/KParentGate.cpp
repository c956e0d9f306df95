/*
 * Puts a modal sum in words over the game and runs a stored callback once it is answered right.
 * Ask stores the callback, opens the overlay and draws up a question, or leaves the clock showing
 * while a wait is on. OnGui draws the card and collects digits; confirm, close and scripted
 * answers land in the one string m_request, which Update takes out and hands to Answer or Dismiss.
 * A right answer and a close go through finish; a wrong one brings a new question or starts the
 * wait. m_waitUntil and m_wrong outlive a closed card, so closing does not reset them.
 */
#include "sdk/services/KParentGate.hpp"

#include <algorithm>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdio>

#include <imgui.h>

#include "platform/base/Report.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/World.hpp"
#include "sdk/services/KParentGateTexts.hpp"
#include "sdk/services/KSupport.hpp"

namespace {

// Takes the whole string or nothing: from_chars must stop exactly at the end, so "47" gives 47
// while "47a", " 47" and "+47" fail. A number too large for int sets r.ec and fails too.
bool read_int(std::string_view s, int& v) {
  if (s.empty()) return false;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// The game's colours (those of its dialogs): a cream card with a warm rim,
// plum letters, and keys in warm, mint, sky, lilac and sun.
ImU32 rgba(float r, float g, float b, float a = 1.0f) { return ImGui::GetColorU32(ImVec4(r, g, b, a)); }
const ImVec4 kKeyColours[5] = {ImVec4(1.0f, 0.62f, 0.42f, 1.0f), ImVec4(0.55f, 0.86f, 0.66f, 1.0f),
                               ImVec4(0.60f, 0.80f, 0.97f, 1.0f), ImVec4(0.80f, 0.68f, 0.95f, 1.0f),
                               ImVec4(1.0f, 0.84f, 0.40f, 1.0f)};
ImU32 plum(float a = 1.0f) { return rgba(0.36f, 0.22f, 0.42f, a); }
ImU32 coral(float a = 1.0f) { return rgba(0.85f, 0.36f, 0.22f, a); }
ImU32 tone(const ImVec4& c, float k) {
  return rgba(std::min(1.0f, c.x * k), std::min(1.0f, c.y * k), std::min(1.0f, c.z * k), c.w);
}

constexpr int kErase = 10;
constexpr int kConfirm = 11;

// Text centred on (cx, y), `size` pixels high.
void centred(ImDrawList* dl, float cx, float y, float size, ImU32 colour, const char* text, float wrap = 0.0f) {
  ImFont* font = ImGui::GetFont();
  const ImVec2 ts = font->CalcTextSizeA(size, FLT_MAX, wrap, text);
  dl->AddText(font, size, ImVec2(cx - 0.5f * ts.x, y), colour, text, nullptr, wrap);
}

// A big rounded key with a soft shadow; true when pressed.
bool round_key(ImDrawList* dl, const char* id, ImVec2 a, ImVec2 size, const ImVec4& colour, float u) {
  // The button is placed and tested first, because its state picks this frame's colour and sink.
  // It is still ImGui's last item on return, as draw-list calls add none, and callers rely on that
  // when they ask IsItemActive to move their glyph with the key.
  ImGui::SetCursorScreenPos(a);
  const bool pressed = ImGui::InvisibleButton(id, size);
  const bool held = ImGui::IsItemActive();
  const float k = held ? 0.88f : (ImGui::IsItemHovered() ? 1.06f : 1.0f);
  const float sink = held ? 4.0f * u : 0.0f;
  const ImVec2 b(a.x + size.x, a.y + size.y);
  dl->AddRectFilled(ImVec2(a.x + 3.0f * u, a.y + 7.0f * u), ImVec2(b.x + 3.0f * u, b.y + 7.0f * u),
                    rgba(0.25f, 0.12f, 0.08f, 0.22f), 28.0f * u);
  dl->AddRectFilled(ImVec2(a.x, a.y + sink), ImVec2(b.x, b.y + sink), tone(colour, k), 28.0f * u);
  dl->AddRectFilled(ImVec2(a.x + 10.0f * u, a.y + sink + 8.0f * u), ImVec2(b.x - 10.0f * u, a.y + sink + 24.0f * u),
                    rgba(1.0f, 1.0f, 1.0f, 0.28f), 10.0f * u);
  return pressed;
}

}  // namespace

void KParentGate::Start() { mc_this = this; }

std::string KParentGate::question() const { return m_text; }

// m_waitUntil has three states: below 0 no wait, ahead of play time a running wait, behind it a
// wait that ran out but is not yet cleared. The last gives false here, and Ask and Update then
// clear it.
bool KParentGate::waiting() const { return m_waitUntil >= 0.0 && eng::play_time() < m_waitUntil; }

double KParentGate::wait_left() const { return waiting() ? m_waitUntil - eng::play_time() : 0.0; }

void KParentGate::new_question() {
  // Seeded once, from the run's seed, so the same seed gives the same series of questions. Seeding
  // on each call would restart the series and ask the same sum again after a wrong answer.
  if (!m_seeded) {
    m_dice.seed(world().config().seed * 2654435761u + 7u);
    m_seeded = true;
  }
  // The sum first, each from kLowest to kHighest as likely as the next;
  // then how it splits into two numbers from 10 to 99.
  const int sum = m_dice.range(kLowest, kHighest + 1);
  // These bounds on m_a keep m_b inside 10 to 99 as well. A sum of 119 gives m_a from 20 to 99,
  // and so m_b from 99 down to 20; a sum of 20 leaves just 10 and 10. The + 1 is there because the
  // upper bound of range is left out.
  m_a = m_dice.range(std::max(10, sum - 99), std::min(99, sum - 10) + 1);
  m_b = sum - m_a;
  m_typedCount = 0;
  m_typed[0] = '\0';
  KParentGateTexts::question(world().language(), m_a, m_b, m_text, sizeof m_text);
  if (eng::has_report_sink()) eng::report("gate", eng::Json{{"op", "ask"}, {"question", m_text}});
}

void KParentGate::Ask(std::function<void()> _onPassed) {
  mc_this = this;
  // Returns before touching m_onPassed, so the request already on screen keeps its callback and
  // the new one is dropped.
  if (m_open) return;
  m_onPassed = std::move(_onPassed);
  m_open = true;
  publish();
  m_tryAgain = false;
  if (waiting()) {
    // Asking again does not shorten the wait: the clock shows what is left.
    if (eng::has_report_sink())
      eng::report("gate", eng::Json{{"op", "wait"}, {"seconds", std::ceil(wait_left())}});
    return;
  }
  // Update does the same reset while closed. This covers an Ask that comes before it has run, so
  // old wrong answers do not count against the new question.
  if (m_waitUntil >= 0.0) {  // a wait ran out while closed
    m_waitUntil = -1.0;
    m_wrong = 0;
  }
  new_question();
}

void KParentGate::publish() {
  // While the question is open it takes every press: nothing under it acts.
  eng::World& w = world();
  if (m_open)
    w.show_overlay(this, eng::OverlayKind::Gate,
                   eng::ScreenRect{0.0f, 0.0f, static_cast<float>(w.screen_width()), static_cast<float>(w.screen_height())});
  else
    w.hide_overlay(this);
}

// Order matters: the card is closed, the overlay withdrawn and the callback moved out of its
// member before it runs, last of all. The callback may therefore call Ask again: it finds m_open
// false, and the new m_onPassed is not wiped by the lines above. When _passed is false the
// callback is dropped unrun. m_wrong is left alone, so two wrong answers followed by a close still
// count as two.
void KParentGate::finish(bool _passed, const char* _how) {
  m_open = false;
  publish();
  m_typedCount = 0;
  m_typed[0] = '\0';
  m_tryAgain = false;
  std::function<void()> passed = std::move(m_onPassed);
  m_onPassed = nullptr;
  if (eng::has_report_sink()) eng::report("gate", eng::Json{{"op", "answer"}, {"answer", _how}, {"passed", _passed}});
  if (_passed && passed) passed();
}

void KParentGate::Answer(int _sum) {
  if (!m_open || waiting()) return;
  if (_sum == sum()) {
    m_wrong = 0;
    finish(true, "right");
    return;
  }
  if (eng::has_report_sink()) eng::report("gate", eng::Json{{"op", "answer"}, {"answer", "wrong"}, {"passed", false}});
  // The third wrong answer starts the wait and leaves the old question hidden behind the clock;
  // m_wrong stays at 3 until the wait is cleared. The first and second fall through to a new
  // question, so guesses do not narrow down one fixed sum.
  if (++m_wrong >= kWrongBeforeWait) {
    m_waitUntil = eng::play_time() + kWaitSeconds;
    m_tryAgain = false;
    m_typedCount = 0;
    m_typed[0] = '\0';
    if (eng::has_report_sink()) eng::report("gate", eng::Json{{"op", "wait"}, {"seconds", kWaitSeconds}});
    return;
  }
  m_tryAgain = true;
  new_question();
}

void KParentGate::Dismiss() {
  if (m_open) finish(false, "close");
}

bool KParentGate::Request(std::string_view _answer) {
  int n = 0;
  // Checked before the gate is looked up, so false means bad text and nothing else; without a gate
  // the answer is logged and dropped, yet the result is true. n is thrown away, as Update parses
  // the string again.
  if (_answer != "right" && _answer != "wrong" && _answer != "close" && !read_int(_answer, n)) return false;
  KParentGate* gate = mc_this.get();
  if (!gate) {
    eng::log_warning("gate: \"" + std::string(_answer) + "\" with no grown-ups' question in the game");
    return true;
  }
  gate->m_request = std::string(_answer);
  return true;
}

void KParentGate::type_key(int _key) {
  if (_key == kErase) {
    // The terminator is renewed after each change, since the confirm branch reads m_typed as a C
    // string. Three digits and the zero fill the array exactly.
    if (m_typedCount > 0) m_typed[--m_typedCount] = '\0';
  } else if (_key == kConfirm) {
    if (m_typedCount > 0) m_request = m_typed;
  } else if (_key >= 0 && _key <= 9 && m_typedCount < 3) {
    m_typed[m_typedCount++] = static_cast<char>('0' + _key);
    m_typed[m_typedCount] = '\0';
  }
}

void KParentGate::Update() {
  publish();  // follows a screen that changes size
  if (!m_open) {
    // An answer that arrives while the card is closed is dropped here rather than kept for a later
    // question.
    m_request.clear();
    if (m_waitUntil >= 0.0 && !waiting()) {
      m_waitUntil = -1.0;
      m_wrong = 0;
    }
    return;
  }
  // The back key closes the question, as the close key does.
  if (world().back_pressed()) {
    m_request.clear();
    Dismiss();
    return;
  }
  // Done before the request is read, so an answer that comes in as the wait ends is judged against
  // the fresh question.
  if (m_waitUntil >= 0.0 && !waiting()) {  // the clock has run out: a fresh question
    m_waitUntil = -1.0;
    m_wrong = 0;
    new_question();
  }
  if (m_request.empty()) return;
  // Taken out before it is acted on: Answer may run the callback, and a request made from there
  // has to last until the next Update. The clear follows because a moved-from string has no
  // promised content.
  const std::string r = std::move(m_request);
  m_request.clear();
  int n = 0;
  if (r == "close") {
    Dismiss();
  } else if (waiting()) {
    eng::log_warning("gate: \"" + r + "\" while the grown-ups' question waits (" +
                     std::to_string(static_cast<int>(std::ceil(wait_left()))) + " s left)");
  } else if (r == "right") {
    Answer(sum());
  } else if (r == "wrong") {
    Answer(sum() + 1);
  } else if (read_int(r, n)) {
    Answer(n);
  }
}

void KParentGate::OnGui() {
  if (!m_open) return;
  const ImGuiIO& io = ImGui::GetIO();
  const float w = io.DisplaySize.x, h = io.DisplaySize.y;
  // A soft veil over the game that takes every press while the question is open.
  ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
  ImGui::SetNextWindowSize(ImVec2(w, h));
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0.18f, 0.10f, 0.22f, 0.55f));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  // Begun before the card and barred from coming to the front on focus, so a press on the veil
  // does not raise it over the card.
  ImGui::Begin("##gate_veil", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav);
  ImGui::End();
  ImGui::PopStyleVar();
  ImGui::PopStyleColor();

  // The card sits in the room above the banner (its height is reported with
  // the whole screen as 2). Layout units: 1 on a 720-pixel-high room,
  // smaller where the screen is narrow.
  const float room = h * (1.0f - std::clamp(KSupport::GetBannerHeight(), 0.0f, 1.0f) * 0.5f);
  // With a banner height of 0.2 on a 1280 by 720 screen, room is 720 * 0.9 = 648, u is the smaller
  // of 0.9 and 1.28, and the card is 828 by 477 pixels. Dividing the width by 1000 for a card 920
  // wide leaves 40 units free at either side when the width decides.
  const float u = std::min(room / 720.0f, w / 1000.0f);
  const ImVec2 size(920.0f * u, 530.0f * u);
  const ImVec2 at(std::floor(0.5f * (w - size.x)), std::floor(0.5f * (room - size.y)));
  m_card[0] = at.x;
  m_card[1] = at.y;
  m_card[2] = at.x + size.x;
  m_card[3] = at.y + size.y;
  ImGui::SetNextWindowPos(at);
  ImGui::SetNextWindowSize(size);
  ImGui::SetNextWindowFocus();
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  ImGui::Begin("##gate_card", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoNav);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 end(at.x + size.x, at.y + size.y);
  dl->AddRectFilled(ImVec2(at.x + 6.0f * u, at.y + 12.0f * u), ImVec2(end.x + 6.0f * u, end.y + 12.0f * u),
                    rgba(0.25f, 0.12f, 0.08f, 0.28f), 44.0f * u);
  dl->AddRectFilled(at, end, rgba(1.0f, 0.96f, 0.88f), 44.0f * u);
  dl->AddRect(at, end, rgba(1.0f, 0.62f, 0.42f), 44.0f * u, 0, 7.0f * u);

  const KParentGateTexts::Texts& t = KParentGateTexts::texts(world().language());
  dl->AddText(ImGui::GetFont(), 40.0f * u, ImVec2(at.x + 44.0f * u, at.y + 34.0f * u), coral(), t.title);

  // The close key: a round button with a cross, top right.
  const ImVec2 closeAt(end.x - 104.0f * u, at.y + 24.0f * u);
  if (round_key(dl, "##gate_close", closeAt, ImVec2(76.0f * u, 68.0f * u), kKeyColours[3], u)) m_request = "close";
  {
    const ImVec2 c(closeAt.x + 38.0f * u, closeAt.y + 34.0f * u + (ImGui::IsItemActive() ? 4.0f * u : 0.0f));
    const float r = 15.0f * u;
    dl->AddLine(ImVec2(c.x - r, c.y - r), ImVec2(c.x + r, c.y + r), plum(), 7.0f * u);
    dl->AddLine(ImVec2(c.x - r, c.y + r), ImVec2(c.x + r, c.y - r), plum(), 7.0f * u);
  }

  if (waiting()) {
    draw_clock();  // in the question's place
  } else {
    // Left: the question in words, the answer's three places, how to answer.
    const float left = at.x + 44.0f * u, colW = 500.0f * u, slotsTop = at.y + 318.0f * u;
    float y = at.y + 112.0f * u;
    if (m_tryAgain) dl->AddText(ImGui::GetFont(), 27.0f * u, ImVec2(left, y), coral(), t.tryAgain, nullptr, colW);
    y += 44.0f * u;
    // Long words (some languages' numbers are long) get smaller letters
    // rather than running into the answer's places.
    float letters = 38.0f * u;
    const float textRoom = slotsTop - y - 12.0f * u;
    // The room is 318 - 156 - 12 = 150 units. At most four steps take the letters from 38 to about
    // 23 units (38 * 0.88^4); after that the text is drawn whether it fits or not.
    for (int i = 0; i < 4 && ImGui::GetFont()->CalcTextSizeA(letters, FLT_MAX, colW, m_text).y > textRoom; ++i) letters *= 0.88f;
    dl->AddText(ImGui::GetFont(), letters, ImVec2(left, y), plum(), m_text, nullptr, colW);
    const float slotW = 96.0f * u, slotH = 108.0f * u, slotGap = 20.0f * u;
    const float slotsX = left + 0.5f * (colW - 3.0f * slotW - 2.0f * slotGap);
    const float slotsY = slotsTop;
    for (int i = 0; i < 3; ++i) {
      const ImVec2 a(slotsX + static_cast<float>(i) * (slotW + slotGap), slotsY);
      const ImVec2 b(a.x + slotW, a.y + slotH);
      dl->AddRectFilled(a, b, rgba(1.0f, 1.0f, 1.0f), 24.0f * u);
      dl->AddRect(a, b, i == m_typedCount ? coral() : plum(0.35f), 24.0f * u, 0, 5.0f * u);
      if (i < m_typedCount) {
        const char digit[2] = {m_typed[i], '\0'};
        centred(dl, 0.5f * (a.x + b.x), a.y + 16.0f * u, 76.0f * u, plum(), digit);
      }
    }
    dl->AddText(ImGui::GetFont(), 24.0f * u, ImVec2(left, at.y + 450.0f * u), plum(0.7f), t.hint, nullptr, colW);

    // Right: the keys, 1 to 9, then erase, 0 and the tick.
    const float keyW = 100.0f * u, keyH = 88.0f * u, gap = 14.0f * u;
    const float keysX = end.x - 44.0f * u - 3.0f * keyW - 2.0f * gap;
    const float keysY = at.y + 112.0f * u;
    static const int kKeys[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, kErase, 0, kConfirm};
    static const char* const kIds[12] = {"##k1", "##k2", "##k3", "##k4", "##k5", "##k6",
                                         "##k7", "##k8", "##k9", "##kerase", "##k0", "##kok"};
    for (int i = 0; i < 12; ++i) {
      const int key = kKeys[i];
      const ImVec2 a(keysX + static_cast<float>(i % 3) * (keyW + gap), keysY + static_cast<float>(i / 3) * (keyH + gap));
      // The index moves by 1 along a row and by 4 (mod 5) down a column, so neighbouring digit
      // keys differ: 1, 4 and 7 get colours 0, 4 and 3.
      const ImVec4& colour = key == kConfirm ? kKeyColours[1] : key == kErase ? kKeyColours[3] : kKeyColours[(i + i / 3) % 5];
      if (round_key(dl, kIds[i], a, ImVec2(keyW, keyH), colour, u)) type_key(key);
      const float sink = ImGui::IsItemActive() ? 4.0f * u : 0.0f;
      const ImVec2 c(a.x + 0.5f * keyW, a.y + 0.5f * keyH + sink);
      if (key <= 9) {
        const char digit[2] = {static_cast<char>('0' + key), '\0'};
        centred(dl, c.x, a.y + sink + 14.0f * u, 60.0f * u, plum(), digit);
      } else if (key == kErase) {  // an arrow pointing left
        const float r = 20.0f * u;
        dl->AddLine(ImVec2(c.x - r, c.y), ImVec2(c.x + r, c.y), plum(), 7.0f * u);
        dl->AddLine(ImVec2(c.x - r, c.y), ImVec2(c.x - 2.0f, c.y - r), plum(), 7.0f * u);
        dl->AddLine(ImVec2(c.x - r, c.y), ImVec2(c.x - 2.0f, c.y + r), plum(), 7.0f * u);
      } else {  // the tick
        const float r = 20.0f * u;
        const ImVec2 p[3] = {ImVec2(c.x - r, c.y), ImVec2(c.x - 0.3f * r, c.y + 0.75f * r), ImVec2(c.x + r, c.y - 0.8f * r)};
        dl->AddPolyline(p, 3, rgba(1.0f, 1.0f, 1.0f), 0, 9.0f * u);
      }
    }
    // A grown-up at a keyboard may type the answer too.
    for (int i = 0; i < io.InputQueueCharacters.Size; ++i) {
      const ImWchar ch = io.InputQueueCharacters[i];
      if (ch >= '0' && ch <= '9') type_key(static_cast<int>(ch - '0'));
    }
    // Read after the digits, so digits and Enter arriving in one frame give the full number. The
    // false turns off key repeat: holding Backspace erases one digit.
    if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Backspace), false)) type_key(kErase);
    if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false) ||
        ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter), false))
      type_key(kConfirm);
  }
  ImGui::End();
  ImGui::PopStyleVar(2);
}

// The friendly clock of the wait: an alarm clock whose sky-blue slice of
// the face shrinks to nothing as the seconds run out.
void KParentGate::draw_clock() {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // Gets OnGui's u back from the card's width, so m_card must be set first. The window drawn into
  // is the card, as OnGui calls this between its Begin and End.
  const float u = (m_card[2] - m_card[0]) / 920.0f;
  const KParentGateTexts::Texts& t = KParentGateTexts::texts(world().language());
  const float cx = 0.5f * (m_card[0] + m_card[2]);
  centred(dl, cx, m_card[1] + 104.0f * u, 36.0f * u, plum(), t.wait);
  const ImVec2 c(cx, m_card[1] + 300.0f * u);
  const float r = 118.0f * u;
  const double left = wait_left();
  const float part = static_cast<float>(std::clamp(left / kWaitSeconds, 0.0, 1.0));
  constexpr float kPi = 3.14159265f;
  // Bells, feet, the face and its rim.
  for (float side : {-1.0f, 1.0f}) {
    dl->AddCircleFilled(ImVec2(c.x + side * 0.72f * r, c.y - 0.82f * r), 0.36f * r, rgba(1.0f, 0.62f, 0.42f), 32);
    dl->AddLine(ImVec2(c.x + side * 0.55f * r, c.y + 0.8f * r), ImVec2(c.x + side * 0.8f * r, c.y + 1.1f * r), plum(), 10.0f * u);
  }
  dl->AddCircleFilled(c, r + 12.0f * u, rgba(1.0f, 0.62f, 0.42f), 64);
  dl->AddCircleFilled(c, r, rgba(1.0f, 0.99f, 0.95f), 64);
  // The time left, from twelve o'clock round, in halves (each one convex).
  const float from = -0.5f * kPi, to = from + 2.0f * kPi * part;
  // With 20 s left, part is 2/3 and the slice spans 240 degrees: a half of 180, then 60 more. A
  // single fan of 240 degrees would not be convex, which PathFillConvex needs. With nothing left,
  // to equals from and no slice is drawn.
  for (float a0 = from; a0 < to; a0 += kPi) {
    dl->PathLineTo(c);
    dl->PathArcTo(c, r - 10.0f * u, a0, std::min(to, a0 + kPi), 24);
    dl->PathFillConvex(rgba(0.60f, 0.80f, 0.97f));
  }
  for (int i = 0; i < 12; ++i) {
    const float a = static_cast<float>(i) * kPi / 6.0f;
    dl->AddCircleFilled(ImVec2(c.x + std::sin(a) * (r - 22.0f * u), c.y - std::cos(a) * (r - 22.0f * u)),
                        (i % 3 == 0 ? 7.0f : 4.0f) * u, plum(0.8f), 12);
  }
  const float hand = -0.5f * kPi + 2.0f * kPi * part;
  dl->AddLine(c, ImVec2(c.x + std::cos(hand) * (r - 30.0f * u), c.y + std::sin(hand) * (r - 30.0f * u)), coral(),
              9.0f * u);
  dl->AddLine(c, ImVec2(c.x, c.y - 0.45f * r), plum(), 9.0f * u);
  dl->AddCircleFilled(c, 12.0f * u, plum(), 16);
  char seconds[16];
  // Rounded up, so 0.4 s left still shows 1, and 0 does not appear while the wait runs.
  std::snprintf(seconds, sizeof seconds, t.seconds, static_cast<int>(std::ceil(left)));
  centred(dl, cx, m_card[1] + 448.0f * u, 44.0f * u, coral(), seconds);
}

void KParentGate::Describe(eng::Fields& f) {
  f.shown("open", m_open);
  // m_text keeps the old question after a close and through a wait, so it is shown just while it
  // can be answered.
  f.shown("question", m_open && !waiting() ? question() : std::string());
  f.shown("wrong", m_wrong);
  f.shown("wait_left", wait_left());
}
