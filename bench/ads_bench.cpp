#include <benchmark/benchmark.h>

#include "bench/AllocCounter.hpp"
#include "platform/native/DesktopNative.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ads/LocalAdNetwork.hpp"
#include "platform/core/World.hpp"
#include "scene/Scene0.hpp"
#include "sdk/mediation/KiroSDKOnlyAdmob.hpp"
#include "sdk/mediation/Platforms.hpp"

namespace {

// The ad network idles: loads answered, nothing shown but the banner, which
// does not refresh while measured.
eng::AppConfig idle_config() {
  eng::AppConfig config;
  config.headless = true;
  config.adNetwork = R"({"banner": {"default": {"refresh": 0}}})";
  return config;
}

// The whole SDK made from its template and started, unless the game has
// started it already.
void start_sdk(eng::World& w) {
  if (KiroSDKOnlyAdmob::KiroSDKOnlyAdmob::getInstance()) return;
  eng::GameObject* o = w.instantiate("_KiroSDKOnlyAdmob");
  o->dont_destroy_on_load();
  o->get<KiroSDKOnlyAdmob::KiroSDKOnlyAdmob>()->Init([](int) {});
}

}  // namespace

// A menu frame of the game with the whole SDK created and idle: a banner on
// screen, an interstitial and a rewarded video loaded, nothing pending.
static void BM_AdsIdle(benchmark::State& state) {
  eng::DesktopNative::install();
  KiroSDKOnlyAdmob::Platforms::mi_platformSupport.reset();
  eng::World w(idle_config());
  scene::install(w);
  w.step(1.0f / 60.0f);
  start_sdk(w);
  for (int i = 0; i < 1200; ++i) w.step(1.0f / 60.0f);
  if (eng::ads::LocalAdNetwork::current()->banners_on_screen() != 1) state.SkipWithError("no banner on screen");
  bench::run_frames(state, w);
}
BENCHMARK(BM_AdsIdle)->Unit(benchmark::kMillisecond);

// What the idle SDK alone adds to a frame: its objects in a world with
// nothing else.
static void BM_AdsIdle_SdkAlone(benchmark::State& state) {
  eng::DesktopNative::install();
  KiroSDKOnlyAdmob::Platforms::mi_platformSupport.reset();
  eng::World w(idle_config());
  scene::install(w);
  w.set_scene_builder(nullptr);
  w.step(1.0f / 60.0f);
  start_sdk(w);
  for (int i = 0; i < 1200; ++i) w.step(1.0f / 60.0f);
  bench::run_frames(state, w);
}
BENCHMARK(BM_AdsIdle_SdkAlone)->Unit(benchmark::kMicrosecond);
