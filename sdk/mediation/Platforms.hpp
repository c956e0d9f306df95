#pragma once
// Which identifiers and which support bridge this build uses (the Android
// pair), the banner height the native side reports, and the store and site
// addresses.
#include <memory>
#include <string>

#include "sdk/native/IOnSupport.hpp"

namespace eng {
class GameObject;
}

namespace KiroSDKOnlyAdmob {

class AdmobPlatform;

class Platforms {
 public:
  // The support bridge: created by the first GetPlatformSupport, kept for
  // the process.
  static std::unique_ptr<DazuVazovi::Support::IOnSupport> mi_platformSupport;

  // The object's AdmobIdAndroid after its Init(_isTest); throws
  // std::runtime_error naming the object when it has none.
  static AdmobPlatform* GetPlatformAdmob(eng::GameObject& _gameObject, bool _isTest);
  // Creates the SupportAndroid bridge on the first call (a failing native
  // side throws eng::NativeError and nothing is kept).
  static DazuVazovi::Support::IOnSupport* GetPlatformSupport();
  // 1090 until a bridge exists, then the bridge's height.
  static int GetBannerHeight();
  // "market://details?id=" + identifier.
  static std::string RateApp(const std::string& _appIdentifier);
  // _urlSite + "/game/" + identifier, nothing added or removed.
  static std::string OpenSite(const std::string& _urlSite, const std::string& _appIdentifier);
  // Opens "market://search?q=pub:" + the developer's name, percent-encoded
  // (a space as %20).
  static void MoreGames(const std::string& _developerName);
};

}  // namespace KiroSDKOnlyAdmob
