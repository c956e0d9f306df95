/*
 * Builds the store and site addresses and hands out the Android identifier component and support
 * bridge. The bridge is shared state: GetPlatformSupport makes it on demand and GetBannerHeight
 * only reads it, so asking for the height never creates one.
 */
#include "sdk/mediation/Platforms.hpp"

#include <stdexcept>

#include "platform/core/GameObject.hpp"
#include "platform/base/Report.hpp"
#include "platform/core/World.hpp"
#include "platform/native/UrlOpener.hpp"
#include "sdk/mediation/AdmobIdAndroid.hpp"
#include "sdk/native/SupportAndroid.hpp"

namespace KiroSDKOnlyAdmob {

std::unique_ptr<DazuVazovi::Support::IOnSupport> Platforms::mi_platformSupport;

AdmobPlatform* Platforms::GetPlatformAdmob(eng::GameObject& _gameObject, bool _isTest) {
  auto* ids = _gameObject.get<Android::AdmobIdAndroid>();
  if (!ids) throw std::runtime_error("'" + _gameObject.path() + "' has no AdmobIdAndroid component");
  return ids->Init(_isTest);
}

DazuVazovi::Support::IOnSupport* Platforms::GetPlatformSupport() {
  // If the constructor throws, the pointer stays empty and the next call tries again.
  if (!mi_platformSupport) mi_platformSupport = std::make_unique<DazuVazovi::Support::SupportAndroid>();
  return mi_platformSupport.get();
}

int Platforms::GetBannerHeight() {
  if (!mi_platformSupport) return 1090;
  return mi_platformSupport->GetBannerHeight();
}

std::string Platforms::RateApp(const std::string& _appIdentifier) { return "market://details?id=" + _appIdentifier; }

std::string Platforms::OpenSite(const std::string& _urlSite, const std::string& _appIdentifier) {
  return _urlSite + "/game/" + _appIdentifier;
}

void Platforms::MoreGames(const std::string& _developerName) {
  const std::string address = "market://search?q=pub:" + eng::UrlOpener::percent_encoded(_developerName);
  // Without a running world there is nothing to open the address with, so it is logged and the
  // call returns.
  if (eng::World* w = eng::World::current()) {
    w->open_url(address);
  } else {
    eng::log_error("Platforms.MoreGames: no running world to open " + address);
  }
}

}  // namespace KiroSDKOnlyAdmob
