#pragma once
// iOS: the store identifier is authored; there is no store search for the
// maker's other apps.
#include "sdk/native/AdUnitData.hpp"

namespace DazuVazovi::Main {

class AdUnitsiOS : public AdUnitData {
  ENG_COMPONENT(AdUnitsiOS)
 public:
  static constexpr const char* kStorePage = "https://apps.apple.com/app/id";

  void Describe(eng::Fields& f) override;
  std::string GetStoreIdentifier() override { return m_storeIdentifier; }
  void SetStoreIdentifier(std::string _storeIdentifier) override { m_storeIdentifier = std::move(_storeIdentifier); }
  // The app's page in the app store.
  std::string GetUrlRate() override;
  // url + "/ios/" + identifier.
  std::string GetUrlSite(std::string _urlYourSite) override;
  // Empty.
  std::string GetUrlMoreGames(std::string _DeveloperName) override;

  std::string m_storeIdentifier;
};

}  // namespace DazuVazovi::Main
