#pragma once
// The iOS client: native calls do nothing here; native iOS code delivers its
// answers through the static entry points to the current iOS client. Its
// ad-unit data is the object's AdUnitsiOS.
#include <string>

#include "sdk/native/ClientSilent.hpp"

namespace DazuVazovi::Platforms::iOS {

class ClientiOS : public Main::ClientSilent {
 public:
  ClientiOS();
  ~ClientiOS() override;
  ClientiOS(const ClientiOS&) = delete;
  ClientiOS& operator=(const ClientiOS&) = delete;

  // The client native iOS code answers to (the last one made, while it lives).
  static ClientiOS* mc_current;
  static void OnGetInstanceNative();
  static void OnPopupsShowNative(int _butClick);
  static void OnAppTryQuitNative(int _answer);
  // Rewards are not delivered this way.
  static void OnRewardedNative(int _adNetworkType, int _adUnitPrice, bool _isRewardedComplite, std::string _key,
                               std::string _value);

  Main::AdUnitData* GetAdUnitData(eng::GameObject& _gameObject) override;
};

}  // namespace DazuVazovi::Platforms::iOS
