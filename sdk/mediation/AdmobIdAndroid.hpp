/*
 * Keeps the sample identifiers as compile-time constants beside the authored strings inherited
 * from AdmobPlatform, with Init as the switch between them.
 */
#pragma once
// The Android identifiers; in test mode the network's published Android samples.
#include "platform/core/Component.hpp"
#include "sdk/mediation/AdmobPlatform.hpp"

namespace KiroSDKOnlyAdmob::Android {

class AdmobIdAndroid : public AdmobPlatform {
  ENG_COMPONENT(AdmobIdAndroid)
 public:
  // AdMob writes an application identifier with ~ and an ad unit with /.
  static constexpr const char* kTestAppID = "ca-app-pub-3940256099942544~3347511713";
  static constexpr const char* kTestBanner = "ca-app-pub-3940256099942544/6300978111";
  static constexpr const char* kTestInter = "ca-app-pub-3940256099942544/1033173712";
  static constexpr const char* kTestReward = "ca-app-pub-3940256099942544/5224354917";

  AdmobPlatform* Init(bool _isTest) override;
};

}  // namespace KiroSDKOnlyAdmob::Android
