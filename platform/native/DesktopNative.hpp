#pragma once
// The native classes a desktop run provides, registered on the NativeBridge
// by name:
//   NativeBridge::kPlayerClass      static field kCurrentActivity: the
//                                   running activity (an object of class
//                                   "com.frizzle.platform.Activity")
//   "com.dazuvazovi.support.Support" (DesktopSupport)
//   "com.dazuvazovi.support.Quit"   constructing it ends the run cleanly
//                                   (the world quits after this frame)
namespace eng {

class DesktopNative {
 public:
  static constexpr const char* kActivityClass = "com.frizzle.platform.Activity";
  static constexpr const char* kQuitClass = "com.dazuvazovi.support.Quit";

  // Registers the classes (again: replacing fakes of the same names).
  static void install();
  // Takes them off the bridge.
  static void uninstall();
};

}  // namespace eng
