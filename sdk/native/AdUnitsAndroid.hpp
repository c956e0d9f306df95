#pragma once
// Android: the store identifier is the running app's package name.
#include "sdk/native/AdUnitData.hpp"

namespace DazuVazovi::Main {

class AdUnitsAndroid : public AdUnitData {
  ENG_COMPONENT(AdUnitsAndroid)
 public:
  std::string GetStoreIdentifier() override;
  // "market://details?id=" + identifier.
  std::string GetUrlRate() override;
  // url + "/game/" + identifier.
  std::string GetUrlSite(std::string _urlYourSite) override;
  // "market://search?q=pub:" + name, percent-encoded (a space as %20).
  std::string GetUrlMoreGames(std::string _DeveloperName) override;
};

}  // namespace DazuVazovi::Main
