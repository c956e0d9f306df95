#pragma once
// The desktop's native dialogs and toasts, drawn in the game window over the
// game with Dear ImGui: one dialog at a time (a new one replaces the open
// one, which then gets no answer) and any number of toasts. A dialog's
// answer goes to the native interface that asked for it, by the callback
// method's name, and reaches the scene side through the main queue.
//
// Answers come from a click on a button, from the back key (Esc), from the
// runner's input file ({"f": N, "answer": K}) or, in a headless run, after
// kAutoAnswerSeconds of play time with the dialog's default answer (the
// quit dialog: stay in the app; a pop-up: the back key).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/native/NativeValue.hpp"

namespace eng {

class World;

class NativeDialogs {
 public:
  static constexpr double kAutoAnswerSeconds = 5.0;

  struct Button {
    std::string label;
    std::int32_t code;
  };

  static NativeDialogs& instance();

  // A pop-up with 1 to 3 buttons; its answer calls `method` on `target`
  // with the pressed button's code (or `backCode` for the back key).
  void open_popup(NativeInterfacePtr target, std::string method, std::string title, std::string message,
                  std::vector<Button> buttons, std::int32_t backCode);
  // The quit dialog in the language of the system-language number `language`
  // (English when it has no texts of its own); answers -1 back, 0 stay,
  // 1 exit through "OnAppTryQuit".
  void open_quit(NativeInterfacePtr target, std::int32_t language);
  // A toast; `showTime` 0 is short (2 s), 1 long (3.5 s), more is seconds
  // (up to 10).
  void toast(std::string message, std::int32_t showTime);

  bool is_open() const { return m_open; }
  // Tells the current world whether a dialog is over the game (modal).
  void publish() const;
  const std::string& title() const { return m_title; }
  const std::string& message() const { return m_message; }
  const std::vector<Button>& buttons() const { return m_buttons; }
  std::size_t toast_count() const { return m_toasts.size(); }

  // Answers the open dialog with `code`; false when none is open.
  bool answer(std::int32_t code);
  // The back key; false when no dialog is open.
  bool back();
  // Once a frame, before the world steps: a headless run answers a dialog
  // left open too long; toasts that are over are dropped.
  void update(const World& world);
  // Inside a GUI frame (the Gui calls it after the components' OnGui).
  void draw(const World& world);
  // Closes everything without answers.
  void reset();

  // The quit dialog's texts for a system-language number.
  struct QuitTexts {
    const char* title;
    const char* message;
    const char* stay;
    const char* exit;
  };
  static const QuitTexts& quit_texts(std::int32_t language);

 private:
  struct Toast {
    std::string message;
    double until;
  };
  bool m_open = false;
  NativeInterfacePtr m_target;
  std::string m_method;
  std::string m_title;
  std::string m_message;
  std::vector<Button> m_buttons;
  std::int32_t m_backCode = -1;
  std::int32_t m_defaultCode = -1;
  double m_openedAt = 0.0;
  std::vector<Toast> m_toasts;
};

}  // namespace eng
