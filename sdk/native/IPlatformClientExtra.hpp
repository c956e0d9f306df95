#pragma once
// The client's answers to the scene side and its ad-unit data lookup.
#include "sdk/native/Enums.hpp"

namespace eng {
class GameObject;
}

namespace DazuVazovi::Main {

class AdUnitData;
class Notifier;

class IPlatformClientExtra {
 public:
  virtual ~IPlatformClientExtra() = default;

  // The platform's ad-unit component on the object, or null.
  virtual AdUnitData* GetAdUnitData(eng::GameObject& _gameObject) = 0;
  // Connects a notifier component to the native side (nothing on the
  // stand-by clients).
  virtual void AddNotifier(Notifier& _notifier, Enums::EAdUnitType _adUnitType) = 0;
  // The native side is ready, a pop-up or the quit dialog answered.
  virtual void OnGetInstance() = 0;
  virtual void OnPopupsShow(int _butClick) = 0;
  virtual void OnAppTryQuit(int _answer) = 0;
};

}  // namespace DazuVazovi::Main
