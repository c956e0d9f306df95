/*
 * Builds the Android store and site addresses around the running world's bundle identifier, which
 * GetStoreIdentifier reads afresh on each call.
 */
#include "sdk/native/AdUnitsAndroid.hpp"

#include "platform/core/World.hpp"
#include "platform/native/UrlOpener.hpp"

namespace DazuVazovi::Main {

std::string AdUnitsAndroid::GetStoreIdentifier() {
  const eng::World* w = eng::World::current();
  // With no world the identifier is empty, and GetUrlRate then ends in a bare id=.
  return w ? w->config().bundleId : std::string();
}

std::string AdUnitsAndroid::GetUrlRate() { return "market://details?id=" + GetStoreIdentifier(); }

std::string AdUnitsAndroid::GetUrlSite(std::string _urlYourSite) { return _urlYourSite + "/game/" + GetStoreIdentifier(); }

std::string AdUnitsAndroid::GetUrlMoreGames(std::string _DeveloperName) {
  return "market://search?q=pub:" + eng::UrlOpener::percent_encoded(_DeveloperName);
}

}  // namespace DazuVazovi::Main
