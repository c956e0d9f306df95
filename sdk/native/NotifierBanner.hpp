/*
 * Declares the banner's event logger, one of the components KPlatform::SetNotifier can add to its
 * "_KNotifier" object.
 */
#pragma once
// Logs every banner event of the native SDK.
#include "sdk/native/Notifier.hpp"

namespace DazuVazovi::Main {

class NotifierBanner : public Notifier {
  ENG_COMPONENT(NotifierBanner)
 public:
  NotifierBanner();
  void Describe(eng::Fields& f) override;

  void OnLoaded(Enums::EAdNetworkType _adNetworkType, Enums::EAdUnitPrice _adUnitPrice) override;
  void OnFailedToLoad(Enums::EAdNetworkType _adNetworkType, Enums::EAdUnitPrice _adUnitPrice,
                      std::string _messageError) override;
  void OnShowing(Enums::EAdNetworkType _adNetworkType, Enums::EAdUnitPrice _adUnitPrice) override;
  void OnClicked(Enums::EAdNetworkType _adNetworkType, Enums::EAdUnitPrice _adUnitPrice) override;
  void OnClosed(Enums::EAdNetworkType _adNetworkType, Enums::EAdUnitPrice _adUnitPrice) override;

  // Separate from the base field of the same name, which it hides. Code that reads the type
  // through a Notifier reference gets the base's value, not this one.
  Enums::EAdUnitType me_adUnitType;
};

}  // namespace DazuVazovi::Main
