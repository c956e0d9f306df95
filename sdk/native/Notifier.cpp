/*
 * Names the ad kind in the component's field dump, supplies empty event handlers and builds the
 * log line that derived notifiers share. A derived notifier overrides the handlers it needs.
 */
#include "sdk/native/Notifier.hpp"

#include "platform/base/Report.hpp"

namespace DazuVazovi::Main {

// Takes the field by reference because NotifierReward declares its own me_adUnitType, which hides
// the base one.
void Notifier::DescribeType(eng::Fields& f, Enums::EAdUnitType& type) {
  f.shown("me_adUnitType", Enums::Name(type));
}

void Notifier::Describe(eng::Fields& f) { DescribeType(f, me_adUnitType); }

void Notifier::OnLoaded(Enums::EAdNetworkType, Enums::EAdUnitPrice) {}
void Notifier::OnFailedToLoad(Enums::EAdNetworkType, Enums::EAdUnitPrice, std::string) {}
void Notifier::OnShowing(Enums::EAdNetworkType, Enums::EAdUnitPrice) {}
void Notifier::OnClicked(Enums::EAdNetworkType, Enums::EAdUnitPrice) {}
void Notifier::OnClosed(Enums::EAdNetworkType, Enums::EAdUnitPrice) {}
void Notifier::OnRewarded(Enums::EAdNetworkType, Enums::EAdUnitPrice, bool, std::string, std::string) {}

// The tail is appended with no separator, so a caller must begin it with its own "___".
void Notifier::Log(const char* _kind, const char* _handler, Enums::EAdNetworkType _adNetworkType,
                   Enums::EAdUnitPrice _adUnitPrice, const std::string& _tail) {
  eng::log_error(std::string("_Notifier") + _kind + "___" + _handler + "___" + Enums::Name(_adNetworkType) + "___" +
                 Enums::Name(_adUnitPrice) + _tail);
}

}  // namespace DazuVazovi::Main
