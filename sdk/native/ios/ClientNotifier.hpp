#pragma once
// iOS: notifier components are not linked to a native side.
#include "platform/base/Handle.hpp"
#include "sdk/native/Notifier.hpp"

namespace DazuVazovi::Platforms::iOS {

class ClientNotifier {
 public:
  ClientNotifier(Main::Notifier& _notifier, Main::Enums::EAdUnitType _adUnitType);

  void* mc_notifier = nullptr;  // no native object on iOS
  eng::Ref<Main::Notifier> mc_component;
};

}  // namespace DazuVazovi::Platforms::iOS
