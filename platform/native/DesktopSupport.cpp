/*
 * Turns calls by method name into calls on the shared NativeDialogs. The constructor defines each
 * method as a lambda that converts its arguments first; the dialog methods also pass on the
 * callback interface and return without waiting for the answer, which comes through that interface
 * later.
 */
#include "platform/native/DesktopSupport.hpp"

#include "platform/native/NativeDialogs.hpp"
#include "platform/native/NativeError.hpp"
#include "platform/native/NativeInterface.hpp"
#include "platform/core/World.hpp"

namespace eng {

// The limits are inclusive: 400 gives 32, 401 and 720 give 50, 721 gives 90.
std::int32_t DesktopSupport::banner_height(int screenHeight) {
  if (screenHeight <= 400) return 32;
  if (screenHeight <= 720) return 50;
  return 90;
}

// The lambdas that capture `this` are stored in this same object, so it must stay where it was
// built.
DesktopSupport::DesktopSupport(NativeInterfacePtr callbacks) : NativeObject(kClass), m_callbacks(std::move(callbacks)) {
  define("GetBannerHeight", [](const NativeArgs&) {
    const World* w = World::current();
    // With no world the height counts as 720, so the result is 50.
    return native_int(banner_height(w ? w->screen_height() : 720));
  });
  define("ToastShow", [this](const NativeArgs& a) {
    const std::string m = where("ToastShow");
    // The text is the second argument, the duration the first.
    NativeDialogs::instance().toast(as_string(native_arg(a, 1, m), m + " argument 2"),
                                    as_int(native_arg(a, 0, m), m + " argument 1"));
    return NativeValue{};
  });
  define("PopupsShow", [this](const NativeArgs& a) {
    const std::string m = where("PopupsShow");
    if (a.size() < 3 || a.size() > 5)
      throw NativeError(m + " takes 3 to 5 Strings, got " + std::to_string(a.size()) + " arguments");
    std::vector<std::string> t;
    for (std::size_t i = 0; i < a.size(); ++i) t.push_back(as_string(a[i], m + " argument " + std::to_string(i + 1)));
    // Strings are title, message, then one label per button. Four strings therefore give two
    // buttons, with codes 1 and -99.
    std::vector<NativeDialogs::Button> buttons{{t[2], 1}};
    if (t.size() > 3) buttons.push_back({t[3], -99});
    if (t.size() > 4) buttons.push_back({t[4], 0});
    NativeDialogs::instance().open_popup(m_callbacks, "OnPopupsShow", t[0], t[1], std::move(buttons), -1);
    return NativeValue{};
  });
  define("AppTryQuitShow", [this](const NativeArgs& a) {
    const std::string m = where("AppTryQuitShow");
    NativeDialogs::instance().open_quit(m_callbacks, as_int(native_arg(a, 0, m), m + " argument 1"));
    return NativeValue{};
  });
}

}  // namespace eng
