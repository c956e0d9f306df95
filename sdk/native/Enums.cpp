/*
 * Gives the text name of an ad kind, network or price level, with the overload chosen by the enum
 * type. A value that matches no enumerator, which a cast from an integer can produce, leaves the
 * switch and comes back as its decimal number.
 */
#include "sdk/native/Enums.hpp"

namespace DazuVazovi::Main {

namespace {
template <class E>
std::string number(E v) {
  // The cast gives to_string an integer to print: if 42 has no enumerator, the result is "42".
  return std::to_string(static_cast<std::int32_t>(v));
}
}  // namespace

std::string Enums::Name(EAdUnitType _value) {
  // There is no default label, so a compiler that checks enum switches can warn when an enumerator
  // is added without a case.
  switch (_value) {
    case EAdUnitType::_BANNER: return "_BANNER";
    case EAdUnitType::_INTERSTITIAL: return "_INTERSTITIAL";
    case EAdUnitType::_REWARD: return "_REWARD";
    case EAdUnitType::_ERROR: return "_ERROR";
  }
  return number(_value);
}

std::string Enums::Name(EAdNetworkType _value) {
  switch (_value) {
    case EAdNetworkType::_CROSS_PROMOTION: return "_CROSS_PROMOTION";
    case EAdNetworkType::_EXCHANGE: return "_EXCHANGE";
    case EAdNetworkType::_KIRO_ADVERTISING: return "_KIRO_ADVERTISING";
    case EAdNetworkType::_ADMOB: return "_ADMOB";
    case EAdNetworkType::_FACEBOOK: return "_FACEBOOK";
    case EAdNetworkType::_GAME_ID: return "_GAME_ID";
    case EAdNetworkType::_ERROR: return "_ERROR";
  }
  return number(_value);
}

std::string Enums::Name(EAdUnitPrice _value) {
  switch (_value) {
    case EAdUnitPrice::_LOW: return "_LOW";
    case EAdUnitPrice::_MEDIUM: return "_MEDIUM";
    case EAdUnitPrice::_HIGH: return "_HIGH";
  }
  return number(_value);
}

}  // namespace DazuVazovi::Main
