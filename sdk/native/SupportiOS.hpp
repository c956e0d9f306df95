/*
 * Implements the same interface as the Android bridge but has no proxy base, so answers enter only
 * through direct calls to OnPopupsShow and OnAppTryQuit. Both callbacks live in this object, and
 * an answer without one is logged and dropped.
 */
#pragma once
// The iOS stand-by of the support bridge: nothing is shown; a quit request
// answers "exit" at once.
#include "platform/native/NativeValue.hpp"
#include "sdk/native/IOnSupport.hpp"

namespace DazuVazovi::Support {

class SupportiOS : public IOnSupport {
 public:
  int GetBannerHeight() override;
  void SetCallback(DazuVazovi::Support::OnAppTryQuit _onAppTryQuit) override;
  void ToastShow(int _showTime, std::string _message) override;
  void PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string _callBackParams, std::string _title,
                  std::string _mess, std::string _butYes) override;
  void PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string _callBackParams, std::string _title,
                  std::string _mess, std::string _butYes, std::string _butNo) override;
  void PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string _callBackParams, std::string _title,
                  std::string _mess, std::string _butYes, std::string _butNo, std::string _butLaiter) override;
  // Calls the quit callback before returning, so the caller must be ready for it to run inside
  // this call.
  void AppTryQuit(int _systemLanguage) override;
  void OnPopupsShow(int _butClick) override;
  void OnAppTryQuit(int _answer) override;

  eng::NativeObjectPtr mc_support;  // never filled on iOS
  // Kept after an answer, so one SetCallback serves repeated quit requests.
  DazuVazovi::Support::OnAppTryQuit mDel_onAppTryQuit;
  // Used once: cleared before it is called, and replaced by a newer pop-up request.
  DazuVazovi::Support::OnPopupsShow mDel_onPopupsShow;
};

}  // namespace DazuVazovi::Support
