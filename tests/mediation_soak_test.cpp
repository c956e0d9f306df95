// An hour of play time at a fixed frame time over a network that fills and
// fails at random, with shows asked for every few seconds: every rewarded
// request is answered exactly once, every interstitial shown is closed, no
// unit has more than one ad object alive and nothing piles up.
#include <gtest/gtest.h>

#include <map>

#include "platform/base/Random.hpp"
#include "tests/mediation_fixture.hpp"

using namespace mediation_test;

TEST(MediationSoak, AnHourOfRandomFillsAndFailures) {
  eng::ads::AdNetworkConfig c;
  c.seed = 11;
  for (eng::ads::AdKindConfig* k : {&c.banner, &c.interstitial, &c.rewarded}) {
    k->byDefault.answer = "random";
    k->byDefault.fillRate = 0.6f;
    k->byDefault.delay = 0.2f;
    k->byDefault.delayMax = 3.0f;
    k->byDefault.stay = 4.0f;
    k->byDefault.refresh = 20.0f;
  }
  Sdk sdk(c);
  sdk.core->m_showInterPeriod = 10.0f;
  sdk.core->m_showRewardPeriod = 8.0f;
  sdk.init();
  sdk.rec.lines.reserve(1 << 16);

  eng::Random dice(3);
  std::map<int, int> answers;  // request number -> answers heard
  int requests = 0, intersShown = 0, intersEver = 0, rewardedTrue = 0, worstLive = 0;
  std::size_t mostPending = 0;
  const int framesPerSecond = 60;
  const int hour = 3600 * framesPerSecond;
  for (int f = 1; f <= hour + 200 * framesPerSecond; ++f) {
    sdk.world.step(kDt);
    const bool asking = f <= hour;
    if (asking && f % (3 * framesPerSecond) == 0 && sdk.core->InterstitialShow()) {
      ++intersShown;
      ++intersEver;
    }
    if (asking && f % (5 * framesPerSecond) == 0 && !sdk.net->showing()) {
      const int n = ++requests;
      answers[n] = 0;
      sdk.core->RewardShow(n % 2 == 0, OnRewardedNotifier([&answers, &rewardedTrue, n](bool r, std::string k, std::string) {
                             EXPECT_EQ(k, std::to_string(n));
                             ++answers[n];
                             rewardedTrue += r ? 1 : 0;
                           }),
                           std::to_string(n), "v");
    }
    if (asking && f % (7 * framesPerSecond) == 0) {
      if (dice.range(0, 2) == 0)
        sdk.core->BannerHide();
      else
        sdk.core->BannerShow();
    }
    if (asking && f % (11 * framesPerSecond) == 0 && sdk.net->showing() && dice.range(0, 3) == 0) sdk.net->script("close");
    if (f % framesPerSecond == 0) {
      for (AdKind k : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded})
        worstLive = std::max(worstLive, sdk.net->most_live_per_unit(k));
      mostPending = std::max(mostPending, sdk.net->pending());
      // The record of what happened is counted, then let go.
      for (const auto& l : sdk.rec.lines)
        if (l["ev"] == "ad" && l["kind"] == "interstitial" && l["op"] == "event" && l["event"] == "closed") --intersShown;
      sdk.rec.lines.clear();
    }
  }
  EXPECT_GT(requests, 400);
  EXPECT_GT(intersEver, 100);
  EXPECT_GT(rewardedTrue, 50);
  for (const auto& [n, heard] : answers) EXPECT_EQ(heard, 1) << "rewarded request " << n;
  EXPECT_EQ(intersShown, 0);  // every interstitial shown was closed
  EXPECT_LE(worstLive, 1);
  EXPECT_LE(mostPending, 8u);
  EXPECT_EQ(sdk.net->showing(), nullptr);
}
