#include "sdk/mediation/AdmobIdiOS.hpp"

namespace KiroSDKOnlyAdmob::iOS {

// In test mode the medium and high units are empty: each ad kind reaches
// its sample unit once the two empty ones have failed.
AdmobPlatform* AdmobIdiOS::Init(bool _isTest) {
  if (_isTest) {
    SetAdmobAppID(kTestAppID);
    SetAdmobBannersID(kTestBanner, "", "");
    SetAdmobIntersID(kTestInter, "", "");
    SetAdmobRewardID(kTestReward);
  }
  return this;
}

}  // namespace KiroSDKOnlyAdmob::iOS
