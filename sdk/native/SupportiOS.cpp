/*
 * Answers the support calls without a native side: toasts are dropped, pop-up requests only store
 * their callback, and a quit request is answered within the same call. SetCallback must therefore
 * come before AppTryQuit.
 */
#include "sdk/native/SupportiOS.hpp"

#include <utility>

#include "platform/base/Report.hpp"

namespace DazuVazovi::Support {

int SupportiOS::GetBannerHeight() { return 1090; }

void SupportiOS::SetCallback(DazuVazovi::Support::OnAppTryQuit _onAppTryQuit) {
  mDel_onAppTryQuit = std::move(_onAppTryQuit);
}

void SupportiOS::ToastShow(int, std::string) {}

// The callback waits until OnPopupsShow is called; the texts are ignored. A later request through
// any of the three overloads replaces it.
void SupportiOS::PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string, std::string, std::string,
                            std::string) {
  mDel_onPopupsShow = std::move(_onPopupsShow);
}

void SupportiOS::PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string, std::string, std::string,
                            std::string, std::string) {
  mDel_onPopupsShow = std::move(_onPopupsShow);
}

void SupportiOS::PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string, std::string, std::string,
                            std::string, std::string, std::string) {
  mDel_onPopupsShow = std::move(_onPopupsShow);
}

// Runs the quit callback with 1 before returning, whatever the language; with no callback set, it
// ends in the error line below.
void SupportiOS::AppTryQuit(int) { OnAppTryQuit(1); }

void SupportiOS::OnPopupsShow(int _butClick) {
  if (!mDel_onPopupsShow) {
    eng::log_error("SupportiOS.OnPopupsShow: answer " + std::to_string(_butClick) + " with no pop-up waiting");
    return;
  }
  DazuVazovi::Support::OnPopupsShow callback = std::move(mDel_onPopupsShow);
  // Emptied explicitly because a moved-from std::function need not test as empty.
  mDel_onPopupsShow = nullptr;
  callback(std::string(), _butClick);
}

void SupportiOS::OnAppTryQuit(int _answer) {
  if (!mDel_onAppTryQuit) {
    eng::log_error("SupportiOS.OnAppTryQuit: answer " + std::to_string(_answer) + " with no quit callback set");
    return;
  }
  mDel_onAppTryQuit(_answer);
}

}  // namespace DazuVazovi::Support
