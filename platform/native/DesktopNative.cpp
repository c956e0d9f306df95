/*
 * Fills three class tables with lambdas and hands them to the bridge, so callers reach the
 * activity, the dialogs and the end of the run by class name alone. install() only stores the
 * functions; they run later, when the bridge reads the field or constructs an object.
 */
#include "platform/native/DesktopNative.hpp"

#include <memory>

#include "platform/native/DesktopSupport.hpp"
#include "platform/native/NativeBridge.hpp"
#include "platform/native/NativeError.hpp"
#include "platform/core/World.hpp"

namespace eng {

namespace {
class Plain : public NativeObject {
 public:
  explicit Plain(const char* className) : NativeObject(className) {}
};
}  // namespace

void DesktopNative::install() {
  NativeBridge::Class player;
  player.staticFields[NativeBridge::kCurrentActivity] = [] {
    // One activity is made at the first read and shared by later reads, also after uninstall() and
    // a new install().
    static const NativeObjectPtr activity = std::make_shared<Plain>(kActivityClass);
    return native_object(activity);
  };
  NativeBridge::register_class(NativeBridge::kPlayerClass, std::move(player));

  NativeBridge::Class support;
  support.construct = [](const NativeArgs& a) -> NativeObjectPtr {
    const std::string m = std::string(DesktopSupport::kClass) + ".<init>";
    // The activity is only checked here; the converted object is not kept.
    as_object(native_arg(a, 0, m), m + " argument 1");
    NativeInterfacePtr callbacks = as_interface(native_arg(a, 1, m), m + " argument 2");
    return std::make_shared<DesktopSupport>(std::move(callbacks));
  };
  NativeBridge::register_class(DesktopSupport::kClass, std::move(support));

  NativeBridge::Class quit;
  quit.construct = [](const NativeArgs&) -> NativeObjectPtr {
    // Quitting is a side effect of construction. An object must still be returned, because the
    // bridge treats a null result as an error.
    if (World* w = World::current()) w->quit();
    return std::make_shared<Plain>(kQuitClass);
  };
  NativeBridge::register_class(kQuitClass, std::move(quit));
}

void DesktopNative::uninstall() {
  NativeBridge::unregister_class(NativeBridge::kPlayerClass);
  NativeBridge::unregister_class(DesktopSupport::kClass);
  NativeBridge::unregister_class(kQuitClass);
}

}  // namespace eng
