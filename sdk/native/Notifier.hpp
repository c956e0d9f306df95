#pragma once
// A scene-side receiver of the native SDK's ad events for one ad kind. The
// base does nothing with them; each kind's notifier logs every event.
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Fields.hpp"
#include "sdk/native/Enums.hpp"

namespace DazuVazovi::Main {

class Notifier : public eng::Component {
  ENG_COMPONENT(Notifier)
 public:
  void Describe(eng::Fields& f) override;

  virtual void OnLoaded(Enums::EAdNetworkType _adNetworkType, Enums::EAdUnitPrice _adUnitPrice);
  virtual void OnFailedToLoad(Enums::EAdNetworkType _adNetworkType, Enums::EAdUnitPrice _adUnitPrice,
                              std::string _messageError);
  virtual void OnShowing(Enums::EAdNetworkType _adNetworkType, Enums::EAdUnitPrice _adUnitPrice);
  virtual void OnClicked(Enums::EAdNetworkType _adNetworkType, Enums::EAdUnitPrice _adUnitPrice);
  virtual void OnClosed(Enums::EAdNetworkType _adNetworkType, Enums::EAdUnitPrice _adUnitPrice);
  virtual void OnRewarded(Enums::EAdNetworkType _adNetworkType, Enums::EAdUnitPrice _adUnitPrice,
                          bool _isRewardedComplite, std::string _key, std::string _value);

  Enums::EAdUnitType me_adUnitType = Enums::EAdUnitType::_ERROR;

 protected:
  // The event's error-level line: "_Notifier" + kind + "___" + handler +
  // "___" + network + "___" + price, then `tail`.
  static void Log(const char* _kind, const char* _handler, Enums::EAdNetworkType _adNetworkType,
                  Enums::EAdUnitPrice _adUnitPrice, const std::string& _tail = std::string());
  static void DescribeType(eng::Fields& f, Enums::EAdUnitType& type);
};

}  // namespace DazuVazovi::Main
