/*
 * Writes the interstitial's events to the log through Notifier::Log, in the same form as the
 * banner's. It has no requester to answer, so closing the ad is logged and nothing more.
 */
#include "sdk/native/NotifierInterstitial.hpp"

namespace DazuVazovi::Main {

// Sets this class's own field; the base field of the same name keeps _ERROR.
NotifierInterstitial::NotifierInterstitial() : me_adUnitType(Enums::EAdUnitType::_INTERSTITIAL) {}

void NotifierInterstitial::Describe(eng::Fields& f) { DescribeType(f, me_adUnitType); }

void NotifierInterstitial::OnLoaded(Enums::EAdNetworkType _adNetworkType, Enums::EAdUnitPrice _adUnitPrice) {
  Log("Interstitial", "OnLoaded", _adNetworkType, _adUnitPrice);
}

void NotifierInterstitial::OnFailedToLoad(Enums::EAdNetworkType _adNetworkType, Enums::EAdUnitPrice _adUnitPrice,
                                    std::string _messageError) {
  // The native side's message is added unchanged after the price.
  Log("Interstitial", "OnFailedToLoad", _adNetworkType, _adUnitPrice, "messageError : " + _messageError);
}

void NotifierInterstitial::OnShowing(Enums::EAdNetworkType _adNetworkType, Enums::EAdUnitPrice _adUnitPrice) {
  Log("Interstitial", "OnShowing", _adNetworkType, _adUnitPrice);
}

void NotifierInterstitial::OnClicked(Enums::EAdNetworkType _adNetworkType, Enums::EAdUnitPrice _adUnitPrice) {
  Log("Interstitial", "OnClicked", _adNetworkType, _adUnitPrice);
}

void NotifierInterstitial::OnClosed(Enums::EAdNetworkType _adNetworkType, Enums::EAdUnitPrice _adUnitPrice) {
  // From _EXCHANGE at _MEDIUM this logs "_NotifierInterstitial___OnClosed____EXCHANGE____MEDIUM".
  Log("Interstitial", "OnClosed", _adNetworkType, _adUnitPrice);
}

}  // namespace DazuVazovi::Main
