/*
 * Registers a proxy for one ad kind with the native registry, then turns each incoming event name
 * and its arguments into a call on the notifier component. The component is held through a Ref, so
 * events that outlast it are dropped with a warning.
 */
#include "sdk/native/android/ClientNotifier.hpp"

#include "platform/native/NativeBridge.hpp"
#include "platform/base/Report.hpp"

namespace DazuVazovi::Platforms::Android {

using Main::Enums;

ClientNotifier::ClientNotifier(Main::Notifier& _notifier, Main::Enums::EAdUnitType _adUnitType)
    : eng::NativeProxy(kInterface), mc_component(_notifier) {
  // Registration comes last: the proxy base and mc_component are already set, so an event finds
  // its target.
  const eng::NativeValue o = eng::NativeBridge::call_static(kRegistry, "AddNotifier" + Enums::Name(_adUnitType),
                                                            {eng::native_interface(native_interface())});
  // mc_notifier stays null when the registry's answer holds no object.
  if (const auto* p = std::get_if<eng::NativeObjectPtr>(&o)) mc_notifier = *p;
}

void ClientNotifier::OnNativeCall(std::string_view method, const eng::NativeArgs& args) {
  const std::string w = where(method);
  const auto arg_int = [&](std::size_t i) {
    return eng::as_int(eng::native_arg(args, i, w), w + " argument " + std::to_string(i + 1));
  };
  const auto arg_text = [&](std::size_t i) {
    return eng::as_string(eng::native_arg(args, i, w), w + " argument " + std::to_string(i + 1));
  };
  const bool known = method == "OnLoaded" || method == "OnFailedToLoad" || method == "OnShowing" ||
                     method == "OnClicked" || method == "OnClosed" || method == "OnRewarded";
  // Checked before the component, so an unknown name is reported even when the component is gone.
  if (!known) unknown_method(method);
  Main::Notifier* n = mc_component.get();
  if (!n) {
    eng::log_warning(w + ": the notifier component is gone; event dropped");
    return;
  }
  const auto network = static_cast<Enums::EAdNetworkType>(arg_int(0));
  const auto price = static_cast<Enums::EAdUnitPrice>(arg_int(1));
  // Extra arguments are read only in the branch that needs them, from index 2 on. The final else
  // stands for OnRewarded, so a new event needs an entry in the list above and a branch here.
  if (method == "OnLoaded") n->OnLoaded(network, price);
  else if (method == "OnFailedToLoad") n->OnFailedToLoad(network, price, arg_text(2));
  else if (method == "OnShowing") n->OnShowing(network, price);
  else if (method == "OnClicked") n->OnClicked(network, price);
  else if (method == "OnClosed") n->OnClosed(network, price);
  else
    n->OnRewarded(network, price, eng::as_bool(eng::native_arg(args, 2, w), w + " argument 3"), arg_text(3),
                  arg_text(4));
}

}  // namespace DazuVazovi::Platforms::Android
