#include "sdk/services/KParentGate.hpp"

#include <charconv>
#include <cstdio>

#include <imgui.h>

#include "platform/core/Fields.hpp"
#include "platform/base/Report.hpp"
#include "platform/core/World.hpp"

namespace {
const char* const kWords[] = {"zero", "one", "two",   "three", "four", "five",
                              "six",  "seven", "eight", "nine",  "ten"};

bool read_int(std::string_view s, int& v) {
  if (s.empty()) return false;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
}  // namespace

void KParentGate::Start() { mc_this = this; }

std::string KParentGate::question() const {
  return std::string("What is ") + kWords[m_a] + " plus " + kWords[m_b] + "?";
}

namespace {
// "What is A plus B?" into `out` without the heap (a question is asked on a
// button press).
void write_question(char (&out)[48], int a, int b) {
  std::snprintf(out, sizeof out, "What is %s plus %s?", kWords[a], kWords[b]);
}
}  // namespace

void KParentGate::Ask(std::function<void()> _onPassed) {
  mc_this = this;
  if (m_open) return;
  // Sums above ten, so a small child cannot count them on fingers.
  if (!m_seeded) {
    m_dice.seed(world().config().seed * 2654435761u + 7u);
    m_seeded = true;
  }
  m_a = m_dice.range(4, 10);
  m_b = m_dice.range(4, 10);
  m_onPassed = std::move(_onPassed);
  m_typed.clear();
  m_open = true;
  write_question(m_text, m_a, m_b);
  if (eng::has_report_sink()) eng::report("gate", eng::Json{{"op", "ask"}, {"question", m_text}});
}

void KParentGate::finish(bool _passed, const char* _how) {
  m_open = false;
  m_typed.clear();
  std::function<void()> passed = std::move(m_onPassed);
  m_onPassed = nullptr;
  if (eng::has_report_sink()) eng::report("gate", eng::Json{{"op", "answer"}, {"answer", _how}, {"passed", _passed}});
  if (_passed && passed) passed();
}

void KParentGate::Answer(int _sum) {
  if (!m_open) return;
  finish(_sum == m_a + m_b, _sum == m_a + m_b ? "right" : "wrong");
}

void KParentGate::Dismiss() {
  if (m_open) finish(false, "close");
}

bool KParentGate::Request(std::string_view _answer) {
  int n = 0;
  if (_answer != "right" && _answer != "wrong" && _answer != "close" && !read_int(_answer, n)) return false;
  KParentGate* gate = mc_this.get();
  if (!gate) {
    eng::log_warning("gate: \"" + std::string(_answer) + "\" with no grown-ups' question in the game");
    return true;
  }
  gate->m_request = std::string(_answer);
  return true;
}

void KParentGate::Update() {
  if (m_request.empty()) return;
  const std::string r = std::move(m_request);
  m_request.clear();
  if (!m_open) {
    eng::log_warning("gate: \"" + r + "\" with no grown-ups' question open");
    return;
  }
  int n = 0;
  if (r == "right") Answer(m_a + m_b);
  else if (r == "wrong") Answer(m_a + m_b + 1);
  else if (r == "close") Dismiss();
  else if (read_int(r, n)) Answer(n);
}

void KParentGate::OnGui() {
  if (!m_open) return;
  const ImGuiIO& io = ImGui::GetIO();
  const float w = io.DisplaySize.x, h = io.DisplaySize.y;
  // A soft dim over the game that takes every press while the question is open.
  ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
  ImGui::SetNextWindowSize(ImVec2(w, h));
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0.15f, 0.10f, 0.20f, 0.55f));
  ImGui::Begin("##gate_dim", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoBringToFrontOnFocus);
  ImGui::End();
  ImGui::PopStyleColor();

  const float u = h / 100.0f;
  const ImVec2 size(62.0f * u, 84.0f * u);
  ImGui::SetNextWindowPos(ImVec2((w - size.x) * 0.5f, (h - size.y) * 0.5f));
  ImGui::SetNextWindowSize(size);
  ImGui::SetNextWindowFocus();
  if (ImGui::Begin("For grown-ups", nullptr,
                   ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                       ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollbar)) {
    ImGui::TextWrapped("%s", m_text);
    ImGui::Separator();
    ImGui::SetWindowFontScale(1.3f);
    ImGui::Text("= %s", m_typed.empty() ? "?" : m_typed.c_str());
    ImGui::SetWindowFontScale(1.0f);
    const float pad = ImGui::GetStyle().ItemSpacing.x;
    const float bw = (ImGui::GetContentRegionAvail().x - 2.0f * pad) / 3.0f;
    const float bh = 9.0f * u;
    const char* keys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "<", "0", "OK"};
    for (int i = 0; i < 12; ++i) {
      if (i % 3 != 0) ImGui::SameLine();
      if (ImGui::Button(keys[i], ImVec2(bw, bh))) {
        const std::string k = keys[i];
        if (k == "<") {
          if (!m_typed.empty()) m_typed.pop_back();
        } else if (k == "OK") {
          int n = -1;
          m_request = read_int(m_typed, n) ? m_typed : "wrong";
        } else if (m_typed.size() < 3) {
          m_typed += k;
        }
      }
    }
    if (ImGui::Button("Close", ImVec2(ImGui::GetContentRegionAvail().x, bh))) m_request = "close";
  }
  ImGui::End();
}

void KParentGate::Describe(eng::Fields& f) {
  f.shown("open", m_open);
  f.shown("question", m_open ? question() : std::string());
}
