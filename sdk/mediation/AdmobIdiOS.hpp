#pragma once
// The iOS identifiers; in test mode the network's published iOS samples.
#include "platform/core/Component.hpp"
#include "sdk/mediation/AdmobPlatform.hpp"

namespace KiroSDKOnlyAdmob::iOS {

class AdmobIdiOS : public AdmobPlatform {
  ENG_COMPONENT(AdmobIdiOS)
 public:
  static constexpr const char* kTestAppID = "ca-app-pub-3940256099942544~1458002511";
  static constexpr const char* kTestBanner = "ca-app-pub-3940256099942544/2934735716";
  static constexpr const char* kTestInter = "ca-app-pub-3940256099942544/4411468910";
  static constexpr const char* kTestReward = "ca-app-pub-3940256099942544/1712485313";

  AdmobPlatform* Init(bool _isTest) override;
};

}  // namespace KiroSDKOnlyAdmob::iOS
