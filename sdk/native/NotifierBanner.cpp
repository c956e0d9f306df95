/*
 * Writes each banner event it overrides to the log through Notifier::Log and keeps no record of
 * them. OnRewarded stays with the empty base version.
 */
#include "sdk/native/NotifierBanner.hpp"

namespace DazuVazovi::Main {

NotifierBanner::NotifierBanner() : me_adUnitType(Enums::EAdUnitType::_BANNER) {}

// Repeats the base's body on purpose: here the name means this class's field, while the base
// version would show its own, still _ERROR.
void NotifierBanner::Describe(eng::Fields& f) { DescribeType(f, me_adUnitType); }

void NotifierBanner::OnLoaded(Enums::EAdNetworkType _adNetworkType, Enums::EAdUnitPrice _adUnitPrice) {
  Log("Banner", "OnLoaded", _adNetworkType, _adUnitPrice);
}

void NotifierBanner::OnFailedToLoad(Enums::EAdNetworkType _adNetworkType, Enums::EAdUnitPrice _adUnitPrice,
                                    std::string _messageError) {
  // The tail follows the price without a separator, so a _LOW failure ends in "_LOWmessageError :
  // " and the message.
  Log("Banner", "OnFailedToLoad", _adNetworkType, _adUnitPrice, "messageError : " + _messageError);
}

void NotifierBanner::OnShowing(Enums::EAdNetworkType _adNetworkType, Enums::EAdUnitPrice _adUnitPrice) {
  Log("Banner", "OnShowing", _adNetworkType, _adUnitPrice);
}

void NotifierBanner::OnClicked(Enums::EAdNetworkType _adNetworkType, Enums::EAdUnitPrice _adUnitPrice) {
  Log("Banner", "OnClicked", _adNetworkType, _adUnitPrice);
}

void NotifierBanner::OnClosed(Enums::EAdNetworkType _adNetworkType, Enums::EAdUnitPrice _adUnitPrice) {
  Log("Banner", "OnClosed", _adNetworkType, _adUnitPrice);
}

}  // namespace DazuVazovi::Main
