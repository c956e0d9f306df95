#pragma once
// The desktop's "com.dazuvazovi.support.Support": toasts, pop-ups with one
// to three buttons and the quit dialog, shown by NativeDialogs in the game
// window. Constructed with (activity, implementation of
// "com.dazuvazovi.support.IOnSupport"); answers go to that implementation's
// "OnPopupsShow" (1 first button, -99 second, 0 third, -1 back key) and
// "OnAppTryQuit" (-1 back key, 0 stay, 1 exit).
#include "platform/native/NativeObject.hpp"

namespace eng {

class DesktopSupport : public NativeObject {
 public:
  static constexpr const char* kClass = "com.dazuvazovi.support.Support";
  static constexpr const char* kCallbacks = "com.dazuvazovi.support.IOnSupport";

  explicit DesktopSupport(NativeInterfacePtr callbacks);

  // The banner strip's height in pixels for a screen this tall: the smart
  // banner's 32, 50 or 90 (one pixel per density-independent pixel here).
  static std::int32_t banner_height(int screenHeight);

 private:
  NativeInterfacePtr m_callbacks;
};

}  // namespace eng
