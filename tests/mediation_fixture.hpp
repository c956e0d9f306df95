/*
 * Builds a world holding the mediation core, its ad unit names and a local ad network, then steps
 * it by hand and reads back what was recorded. A test constructs Sdk, changes the core's fields if
 * it needs to, calls init(), and moves time on with frames() or seconds(). The query methods
 * filter the one list of recorded lines, so their results keep the order in which things happened.
 * scripted() prepares the network answers to pass to the constructor.
 */
#pragma once
// The mediation core on an object of its own in a world with nothing else,
// over the local ad network with answers the test sets, at a fixed frame
// time: the SDK's behaviour without the game.
#include <string>
#include <vector>

#include "platform/ads/AdNetworkConfig.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ads/LocalAdNetwork.hpp"
#include "platform/core/World.hpp"
#include "sdk/mediation/AdmobIdAndroid.hpp"
#include "sdk/mediation/Platforms.hpp"
#include "sdk/mediation/KInterView.hpp"
#include "sdk/mediation/KiroSDKOnlyAdmob.hpp"
#include "sdk/services/KSupport.hpp"
#include "tests/GameHarness.hpp"
#include "tests/sdk_fixture.hpp"

namespace mediation_test {

using Core = ::KiroSDKOnlyAdmob::KiroSDKOnlyAdmob;
using ::KiroSDKOnlyAdmob::OnInterClosed;
using ::KiroSDKOnlyAdmob::OnRewardedNotifier;
using eng::ads::AdKind;

constexpr float kDt = 1.0f / 60.0f;


// Ad kinds the core is told to use; turning two off keeps their loads out of a test about the
// third.
struct Switches {
  bool banners = true, inters = true, reward = true;
};

struct Sdk {
  // rec and native are declared before world, so they are built first and destroyed last, and
  // outlive everything the world tears down.
  testing_game::Recorder rec;
  sdk_test::FakeSupportLibrary native;
  eng::World world;
  Core* core = nullptr;
  eng::ads::LocalAdNetwork* net = nullptr;
  std::vector<int> quitAnswers;

  // Every load answers after `delay` seconds with a fill unless `config`
  // says otherwise; units are "b-0".."b-2", "i-0".."i-2" and "r".
  explicit Sdk(eng::ads::AdNetworkConfig config = {}, Switches on = {}, eng::AppConfig app = testing_game::config())
      : Sdk(std::move(config), on, std::move(app), 50) {}
  Sdk(eng::ads::AdNetworkConfig config, Switches on, eng::AppConfig app, int reportedBannerHeight)
      : world(std::move(app)) {
    native.bannerHeight = reportedBannerHeight;
    ::KiroSDKOnlyAdmob::Platforms::mi_platformSupport.reset();
    // These are statics shared by every test in the process, so values left by an earlier test
    // must go before the core exists.
    KSupport::m_isDisableAds = false;
    KSupport::m_bannerHeight = 0.0f;
    world.step(kDt);
    // The answers are in place before the core is created, so even its first load follows them.
    eng::ads::LocalAdNetwork::ensure().set_config(std::move(config));
    net = eng::ads::LocalAdNetwork::current();
    eng::GameObject& o = world.create("_KiroSDKOnlyAdmob");
    core = &o.add<Core>();
    auto& ids = o.add<::KiroSDKOnlyAdmob::Android::AdmobIdAndroid>();
    ids.m_appIdentifier = "com.frizzle.salon";
    ids.m_admobAppID = "app-id";
    // Low, medium and high get the suffixes 0, 1 and 2, so "load b-2" in the record is the high
    // banner.
    ids.m_bannerLow = "b-0";
    ids.m_bannerMedium = "b-1";
    ids.m_bannerHigh = "b-2";
    ids.m_interLow = "i-0";
    ids.m_interMedium = "i-1";
    ids.m_interHigh = "i-2";
    ids.m_rewardLow = "r";
    core->m_isTest = false;
    core->m_isUseBanners = on.banners;
    core->m_isUseInters = on.inters;
    core->m_isUseReward = on.reward;
    core->m_developerName = "Frizzle Studio";
    core->m_urlSite = "https://frizzle.example";
  }
  ~Sdk() {
    ::KiroSDKOnlyAdmob::Platforms::mi_platformSupport.reset();
    KSupport::m_isDisableAds = false;
    KSupport::m_bannerHeight = 0.0f;
  }
  // init() hands out a callback that captures this, and core and net are raw pointers, so a copy
  // would share another object's world.
  Sdk(const Sdk&) = delete;
  Sdk& operator=(const Sdk&) = delete;

  // Kept out of the constructor so that a test can set fields such as m_showInterPeriod before the
  // core starts.
  void init() {
    core->Init([this](int a) { quitAnswers.push_back(a); });
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(kDt);
  }
  // Adding a half rounds to the nearest frame: 2.2 seconds is 132 frames even if the float
  // division lands just under 132.
  void seconds(float s) { frames(static_cast<int>(s / kDt + 0.5f)); }

  // "op unit" of every ad line of a kind ("load b-2", "event:loaded b-1", "show b-1").
  std::vector<std::string> ads(const std::string& kind) const {
    std::vector<std::string> out;
    for (const auto& l : rec.lines) {
      if (l["ev"] != "ad" || l["kind"] != kind) continue;
      std::string op = l["op"].get<std::string>();
      if (l.contains("event")) op += ":" + l["event"].get<std::string>();
      out.push_back(op + " " + l["unit"].get<std::string>());
    }
    return out;
  }
  int count_ads(const std::string& kind, const std::string& what) const {
    int n = 0;
    for (const auto& s : ads(kind)) n += s == what ? 1 : 0;
    return n;
  }
  std::vector<std::string> warnings() const {
    std::vector<std::string> out;
    for (const auto& l : rec.lines)
      if (l["ev"] == "log" && l["level"] == "warning") out.push_back(l["text"].get<std::string>());
    return out;
  }
  // The native support object's calls, as "method arg arg ...".
  std::vector<std::string> native_calls() const {
    std::vector<std::string> out;
    if (!native.object) return out;
    for (const auto& c : native.object->calls) {
      std::string s = c.method;
      for (const auto& a : c.args) {
        const auto j = eng::native_to_json(a);
        s += ' ';
        // Strings go in bare and other values as JSON, so a text argument carries no quotes.
        s += j.is_string() ? j.get<std::string>() : j.dump();
      }
      out.push_back(s);
    }
    return out;
  }
  // Each event becomes its name followed by ":value" for each string parameter; parameters of
  // other types are left out.
  std::vector<std::string> analytics() const {
    std::vector<std::string> out;
    for (const auto& l : rec.lines) {
      if (l["ev"] != "analytics") continue;
      std::string s = l["name"].get<std::string>();
      if (l.contains("params"))
        for (const auto& p : l["params"])
          if (p["value"].is_string()) s += ":" + p["value"].get<std::string>();
      out.push_back(s);
    }
    return out;
  }
  std::vector<std::string> urls() const {
    std::vector<std::string> out;
    for (const auto& l : rec.lines)
      if (l["ev"] == "url") out.push_back(l["address"].get<std::string>());
    return out;
  }
};

// A config in which each unit answers from its script (then fills).
inline eng::ads::AdNetworkConfig scripted(
    std::vector<std::pair<std::string, std::vector<std::string>>> units, AdKind kind, float delay = 0.5f,
    float stay = 3.0f) {
  eng::ads::AdNetworkConfig c;
  for (eng::ads::AdKindConfig* k : {&c.banner, &c.interstitial, &c.rewarded}) {
    // Equal bounds leave one possible answer time, so tests can count on when a load finishes.
    k->byDefault.delay = k->byDefault.delayMax = delay;
    k->byDefault.stay = stay;
    k->byDefault.refresh = 0.0f;
  }
  for (auto& [unit, script] : units) {
    // Starts from the kind's defaults, so the loop above has to run first; a unit listed twice
    // keeps its last script.
    eng::ads::AdAnswer a = c.of(kind).byDefault;
    a.script = script;
    c.of(kind).units[unit] = a;
  }
  return c;
}

}  // namespace mediation_test
