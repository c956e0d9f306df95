#pragma once
// The SDK's side of the native support library: toasts, pop-ups, the quit
// dialog and the banner height.
#include <functional>
#include <string>

namespace DazuVazovi::Support {

// Quit-dialog answer: below 0 dismissed with the back key, 0 stay, above 0 exit.
using OnAppTryQuit = std::function<void(int _answer)>;
// Pop-up answer: 1 first button, -99 second, 0 third, other negatives the back key.
using OnPopupsShow = std::function<void(std::string _callBackPopupsParams, int _butClick)>;

class IOnSupport {
 public:
  virtual ~IOnSupport() = default;

  virtual int GetBannerHeight() = 0;
  virtual void SetCallback(DazuVazovi::Support::OnAppTryQuit _onAppTryQuit) = 0;
  virtual void ToastShow(int _showTime, std::string _message) = 0;
  virtual void PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string _callBackParams,
                          std::string _title, std::string _mess, std::string _butYes) = 0;
  virtual void PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string _callBackParams,
                          std::string _title, std::string _mess, std::string _butYes, std::string _butNo) = 0;
  virtual void PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string _callBackParams,
                          std::string _title, std::string _mess, std::string _butYes, std::string _butNo,
                          std::string _butLaiter) = 0;
  virtual void AppTryQuit(int _systemLanguage) = 0;
  virtual void OnPopupsShow(int _butClick) = 0;
  virtual void OnAppTryQuit(int _answer) = 0;
};

}  // namespace DazuVazovi::Support
