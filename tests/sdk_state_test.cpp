#include <gtest/gtest.h>

#include <vector>

#include "sdk/services/KSupport.hpp"

namespace {

class KSupportState : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    KSupport::mDel_onBannerHeight = nullptr;
    KSupport::m_bannerHeight = 0.0f;
    KSupport::mDel_onDisableAds = nullptr;
    KSupport::m_isDisableAds = false;
  }
};

TEST_F(KSupportState, HeightIsZeroBeforeAnyReport) { EXPECT_EQ(KSupport::GetBannerHeight(), 0.0f); }

TEST_F(KSupportState, AReportWithoutListenerOnlyStoresTheHeight) {
  KSupport::SetBannerHeight(0.25f);
  EXPECT_FLOAT_EQ(KSupport::GetBannerHeight(), 0.25f);
  EXPECT_FALSE(KSupport::mDel_onBannerHeight);
}

TEST_F(KSupportState, TheHeightListenerIsCalledOnceWithTheStoredValue) {
  std::vector<float> heard;
  KSupport::mDel_onBannerHeight = [&](float h) { heard.push_back(h); };
  KSupport::SetBannerHeight(0.15f);
  KSupport::SetBannerHeight(0.3f);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_FLOAT_EQ(heard[0], 0.15f);
  EXPECT_FLOAT_EQ(KSupport::GetBannerHeight(), 0.3f);
  EXPECT_FALSE(KSupport::mDel_onBannerHeight);
}

TEST_F(KSupportState, AListenerMaySetItselfAgainForTheNextReport) {
  std::vector<float> heard;
  std::function<void(float)> listener = [&](float h) {
    heard.push_back(h);
    if (heard.size() < 2) KSupport::mDel_onBannerHeight = listener;
  };
  KSupport::mDel_onBannerHeight = listener;
  KSupport::SetBannerHeight(0.1f);
  KSupport::SetBannerHeight(0.2f);
  KSupport::SetBannerHeight(0.4f);
  EXPECT_EQ(heard, (std::vector<float>{0.1f, 0.2f}));
}

TEST_F(KSupportState, AdsAreOnAtStart) {
  EXPECT_FALSE(KSupport::m_isDisableAds);
  EXPECT_FALSE(KSupport::mDel_onDisableAds);
}

}  // namespace
