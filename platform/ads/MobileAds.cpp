/*
 * Keeps the start-up settings of the ads layer in one process-wide record; Initialize also makes
 * the current world's ad network and reports the start as an "ad" event.
 */
#include "platform/ads/MobileAds.hpp"

#include "platform/ads/LocalAdNetwork.hpp"
#include "platform/base/Report.hpp"

namespace eng::ads {

namespace {
struct State {
  bool initialized = false;
  bool pauseOnBackground = false;
  std::string appId;
};
State& state() {
  static State s;
  return s;
}
}  // namespace

void MobileAds::Initialize(const std::string& appId) {
  State& s = state();
  s.initialized = true;
  s.appId = appId;
  // A repeated call replaces the identifier and reports again, but ensure makes a network only
  // when the world has none yet.
  LocalAdNetwork::ensure();
  report("ad", Json{{"kind", "sdk"}, {"op", "initialize"}, {"unit", appId}});
}

void MobileAds::SetiOSAppPauseOnBackground(bool pause) { state().pauseOnBackground = pause; }

bool MobileAds::initialized() { return state().initialized; }
const std::string& MobileAds::app_id() { return state().appId; }
bool MobileAds::ios_app_pause_on_background() { return state().pauseOnBackground; }

}  // namespace eng::ads
