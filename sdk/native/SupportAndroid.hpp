#pragma once
// The support bridge over the native side: it constructs the native
// "com.dazuvazovi.support.Support" with the current activity and itself, as
// the implementation of "com.dazuvazovi.support.IOnSupport", and calls it by
// name. The native side's answers arrive on the main thread (the bridge
// queues them), so the callbacks may touch game state.
#include <string_view>

#include "platform/native/NativeProxy.hpp"
#include "sdk/native/IOnSupport.hpp"

namespace DazuVazovi::Support {

class SupportAndroid : public IOnSupport, public eng::NativeProxy {
 public:
  static constexpr const char* kSupportClass = "com.dazuvazovi.support.Support";
  static constexpr const char* kSupportInterface = "com.dazuvazovi.support.IOnSupport";

  // Throws eng::NativeError when the native side lacks the classes.
  SupportAndroid();

  int GetBannerHeight() override;
  void SetCallback(DazuVazovi::Support::OnAppTryQuit _onAppTryQuit) override;
  void ToastShow(int _showTime, std::string _message) override;
  void PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string _callBackParams, std::string _title,
                  std::string _mess, std::string _butYes) override;
  void PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string _callBackParams, std::string _title,
                  std::string _mess, std::string _butYes, std::string _butNo) override;
  void PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string _callBackParams, std::string _title,
                  std::string _mess, std::string _butYes, std::string _butNo, std::string _butLaiter) override;
  void AppTryQuit(int _systemLanguage) override;
  // The native side's answers.
  void OnPopupsShow(int _butClick) override;
  void OnAppTryQuit(int _answer) override;

  void OnNativeCall(std::string_view method, const eng::NativeArgs& args) override;

  eng::NativeObjectPtr mc_support;
  DazuVazovi::Support::OnAppTryQuit mDel_onAppTryQuit;
  DazuVazovi::Support::OnPopupsShow mDel_onPopupsShow;
};

}  // namespace DazuVazovi::Support
