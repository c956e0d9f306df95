#pragma once
// Starting the mobile-ads layer: the application's identifier with the ad
// network, and whether the app pauses while a full-screen ad covers it on
// iOS (kept for such a build; the desktop has no such pause).
#include <string>

namespace eng::ads {

class MobileAds {
 public:
  static void Initialize(const std::string& appId);
  static void SetiOSAppPauseOnBackground(bool pause);

  static bool initialized();
  static const std::string& app_id();
  static bool ios_app_pause_on_background();
};

}  // namespace eng::ads
