#pragma once
// Links one notifier component to the full native SDK: it implements
// "com.rodezar.dazuvazovi.IOnNotifier" and registers itself through the
// static "AddNotifier" + the ad kind's name ("AddNotifier_BANNER") of
// "com.rodezar.dazuvazovi.NotifierAdUnitType". The SDK's event calls
// (network and price as their codes) reach the component's handler of the
// same name, on the main thread; once the component is gone they are
// dropped.
#include <string_view>

#include "platform/base/Handle.hpp"
#include "platform/native/NativeProxy.hpp"
#include "sdk/native/Notifier.hpp"

namespace DazuVazovi::Platforms::Android {

class ClientNotifier : public eng::NativeProxy {
 public:
  static constexpr const char* kInterface = "com.rodezar.dazuvazovi.IOnNotifier";
  static constexpr const char* kRegistry = "com.rodezar.dazuvazovi.NotifierAdUnitType";

  ClientNotifier(Main::Notifier& _notifier, Main::Enums::EAdUnitType _adUnitType);

  void OnNativeCall(std::string_view method, const eng::NativeArgs& args) override;

  eng::NativeObjectPtr mc_notifier;
  eng::Ref<Main::Notifier> mc_component;
};

}  // namespace DazuVazovi::Platforms::Android
