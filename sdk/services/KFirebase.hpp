#pragma once
// The SDK's analytics events.
#include <string>

class KFirebase {
 public:
  // The five start-up events, once per launch: log-in, "progress",
  // post-score, join-group, level-up.
  static void Init();
  // A banner sent the user out of the app.
  static void BannerClick();
  // An interstitial sent the user out of the app.
  static void InterClick();
  // An interstitial request passed the show-period test; "true" or "false".
  static void InterShow(std::string _result);
};
