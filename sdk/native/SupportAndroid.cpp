/*
 * Forwards toasts, pop-ups and quit questions to the native support object by method name, and
 * routes its answers back to stored callbacks. A request goes out through mc_support; the answer
 * returns through OnNativeCall, which picks a handler by name and turns the first argument into an
 * int. One pop-up callback and one quit callback are held at a time. SetCallback must run before a
 * quit answer arrives, or that answer is only logged.
 */
#include "sdk/native/SupportAndroid.hpp"

#include <utility>

#include "platform/native/NativeBridge.hpp"
#include "platform/base/Report.hpp"

namespace DazuVazovi::Support {

using eng::NativeBridge;

SupportAndroid::SupportAndroid() : eng::NativeProxy(kSupportInterface) {
  const eng::NativeValue activity = NativeBridge::get_static(NativeBridge::kPlayerClass, NativeBridge::kCurrentActivity);
  // The proxy base is built before this body runs, so native_interface() can already be handed
  // over as the receiver of answers.
  mc_support = NativeBridge::construct(kSupportClass, {activity, eng::native_interface(native_interface())});
}

int SupportAndroid::GetBannerHeight() { return NativeBridge::call_int(mc_support, "GetBannerHeight"); }

void SupportAndroid::SetCallback(DazuVazovi::Support::OnAppTryQuit _onAppTryQuit) {
  mDel_onAppTryQuit = std::move(_onAppTryQuit);
}

void SupportAndroid::ToastShow(int _showTime, std::string _message) {
  NativeBridge::call(mc_support, "ToastShow", {eng::native_int(_showTime), eng::native_string(std::move(_message))});
}

// The parameters text stays here; the native side gets the texts from the
// title on.
void SupportAndroid::PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string, std::string _title,
                                std::string _mess, std::string _butYes) {
  // Stored before the native call, so the answer finds it. A second pop-up opened before the first
  // is answered replaces this callback, and the first requester then hears nothing.
  mDel_onPopupsShow = std::move(_onPopupsShow);
  NativeBridge::call(mc_support, "PopupsShow",
                     {eng::native_string(std::move(_title)), eng::native_string(std::move(_mess)),
                      eng::native_string(std::move(_butYes))});
}

void SupportAndroid::PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string, std::string _title,
                                std::string _mess, std::string _butYes, std::string _butNo) {
  // The overloads share one native method name and differ by argument count: three texts here
  // become four with the "no" button and five with the third button.
  mDel_onPopupsShow = std::move(_onPopupsShow);
  NativeBridge::call(mc_support, "PopupsShow",
                     {eng::native_string(std::move(_title)), eng::native_string(std::move(_mess)),
                      eng::native_string(std::move(_butYes)), eng::native_string(std::move(_butNo))});
}

void SupportAndroid::PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string, std::string _title,
                                std::string _mess, std::string _butYes, std::string _butNo, std::string _butLaiter) {
  mDel_onPopupsShow = std::move(_onPopupsShow);
  NativeBridge::call(mc_support, "PopupsShow",
                     {eng::native_string(std::move(_title)), eng::native_string(std::move(_mess)),
                      eng::native_string(std::move(_butYes)), eng::native_string(std::move(_butNo)),
                      eng::native_string(std::move(_butLaiter))});
}

// The native method is "AppTryQuitShow", while the answer comes back under the name
// "OnAppTryQuit".
void SupportAndroid::AppTryQuit(int _systemLanguage) {
  NativeBridge::call(mc_support, "AppTryQuitShow", {eng::native_int(_systemLanguage)});
}

void SupportAndroid::OnPopupsShow(int _butClick) {
  if (!mDel_onPopupsShow) {
    eng::log_error("SupportAndroid.OnPopupsShow: answer " + std::to_string(_butClick) + " with no pop-up waiting");
    return;
  }
  // Cleared before the call, so a pop-up opened from the callback keeps its own.
  DazuVazovi::Support::OnPopupsShow callback = std::move(mDel_onPopupsShow);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly for the test
  // above to work next time.
  mDel_onPopupsShow = nullptr;
  callback(std::string(), _butClick);
}

void SupportAndroid::OnAppTryQuit(int _answer) {
  if (!mDel_onAppTryQuit) {
    eng::log_error("SupportAndroid.OnAppTryQuit: answer " + std::to_string(_answer) + " with no quit callback set");
    return;
  }
  // Unlike the pop-up callback, this one stays set and serves later quit answers too.
  mDel_onAppTryQuit(_answer);
}

void SupportAndroid::OnNativeCall(std::string_view method, const eng::NativeArgs& args) {
  if (method == "OnPopupsShow") {
    // Index 0 is reported as "argument 1", since error texts count from one.
    OnPopupsShow(eng::as_int(eng::native_arg(args, 0, where(method)), where(method) + " argument 1"));
  } else if (method == "OnAppTryQuit") {
    OnAppTryQuit(eng::as_int(eng::native_arg(args, 0, where(method)), where(method) + " argument 1"));
  } else {
    unknown_method(method);
  }
}

}  // namespace DazuVazovi::Support
