/*
 * Adds the authored store identifier to the described fields and joins it into the iOS store and
 * site addresses.
 */
#include "sdk/native/AdUnitsiOS.hpp"

namespace DazuVazovi::Main {

void AdUnitsiOS::Describe(eng::Fields& f) {
  // Describes the shared ad identifiers first, then the iOS one.
  AdUnitData::Describe(f);
  f.value("m_storeIdentifier", m_storeIdentifier);
}

std::string AdUnitsiOS::GetUrlRate() { return kStorePage + m_storeIdentifier; }

std::string AdUnitsiOS::GetUrlSite(std::string _urlYourSite) { return _urlYourSite + "/ios/" + m_storeIdentifier; }

std::string AdUnitsiOS::GetUrlMoreGames(std::string) { return std::string(); }

}  // namespace DazuVazovi::Main
