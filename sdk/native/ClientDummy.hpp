#pragma once
// The stand-by client: nothing reaches a native side; its ad-unit data is
// the object's AdUnitsAndroid.
#include "sdk/native/ClientSilent.hpp"

namespace DazuVazovi::Platforms::Dummy {

class ClientDummy : public Main::ClientSilent {
 public:
  float BannerGetHeight() override { return 0.089f; }
  Main::AdUnitData* GetAdUnitData(eng::GameObject& _gameObject) override;
};

}  // namespace DazuVazovi::Platforms::Dummy
