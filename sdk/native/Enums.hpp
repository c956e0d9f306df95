#pragma once
// The full native SDK's codes: ad kinds, networks and price levels, and the
// banner's placement. Codes the native side sends that are not members of
// their enum print as their number.
#include <cstdint>
#include <string>

namespace DazuVazovi::Main {

enum class BannerGravity : std::int32_t { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5 };

class Enums {
 public:
  enum class EAdUnitType : std::int32_t { _BANNER = 0, _INTERSTITIAL = 1, _REWARD = 2, _ERROR = -99 };
  enum class EAdNetworkType : std::int32_t {
    _CROSS_PROMOTION = 0,
    _EXCHANGE = 1,
    _KIRO_ADVERTISING = 2,
    _ADMOB = 3,
    _FACEBOOK = 4,
    _GAME_ID = 5,
    _ERROR = -99
  };
  enum class EAdUnitPrice : std::int32_t { _LOW = 0, _MEDIUM = 1, _HIGH = 2 };

  // The member's name ("_BANNER", "_ADMOB", "_HIGH"), or the number.
  static std::string Name(EAdUnitType _value);
  static std::string Name(EAdNetworkType _value);
  static std::string Name(EAdUnitPrice _value);
};

}  // namespace DazuVazovi::Main
