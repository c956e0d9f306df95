/*
 * Finds the stand-by client's ad-unit data by looking up the Android component on the given
 * object.
 */
#include "sdk/native/ClientDummy.hpp"

#include "platform/core/GameObject.hpp"
#include "sdk/native/AdUnitsAndroid.hpp"

namespace DazuVazovi::Platforms::Dummy {

Main::AdUnitData* ClientDummy::GetAdUnitData(eng::GameObject& _gameObject) { return _gameObject.get<Main::AdUnitsAndroid>(); }

}  // namespace DazuVazovi::Platforms::Dummy
