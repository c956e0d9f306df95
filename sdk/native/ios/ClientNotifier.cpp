/*
 * Stores a handle to the component and ignores the ad kind.
 */
#include "sdk/native/ios/ClientNotifier.hpp"

namespace DazuVazovi::Platforms::iOS {

ClientNotifier::ClientNotifier(Main::Notifier& _notifier, Main::Enums::EAdUnitType) : mc_component(_notifier) {}

}  // namespace DazuVazovi::Platforms::iOS
