#pragma once
// How the local ad network answers, read from a small JSON file:
//
//   {
//     "seed": 7,
//     "banner":       {"default": ANSWER, "high": ANSWER, "medium": ANSWER, "low": ANSWER,
//                      "units": {"<ad unit id>": ANSWER}},
//     "interstitial": { ... the same ... },
//     "rewarded":     { ... the same ... },
//     "levels": {"<ad unit id>": "high" | "medium" | "low"}
//   }
//
// An ANSWER (every key optional):
//   "answer":     "fill", one of the failure texts ("No Fill", "Network Error",
//                 "Invalid Request", "Internal Error"), or "random"
//   "fill_rate":  with "random": the chance of a fill; failures are drawn from the four texts
//   "script":     answers for the next loads of that unit, in order, before "answer" applies
//   "delay", "delay_max": seconds from a load to its answer (drawn between the two)
//   "stay":       seconds a shown interstitial or video stays before a headless run closes it
//   "watched":    a headless video is watched to its end (reward, then close)
//   "refresh":    seconds between refreshes of a shown banner (0: never)
//   "close_wait": seconds before the close button of a full-screen ad appears
//
// A unit's answer is found by its id in "units", then by its price level
// ("levels" names it) and then "default". Every value not given keeps the
// default: fill after one second.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace eng::ads {

enum class AdKind { Banner, Interstitial, Rewarded };
const char* kind_name(AdKind kind);

// The failure texts of the mobile-ads layer.
inline constexpr const char* kNoFill = "No Fill";
inline constexpr const char* kNetworkError = "Network Error";
inline constexpr const char* kInvalidRequest = "Invalid Request";
inline constexpr const char* kInternalError = "Internal Error";

struct AdAnswer {
  // "fill", a failure text or "random".
  std::string answer = "fill";
  float fillRate = 1.0f;
  std::vector<std::string> script;
  float delay = 1.0f;
  float delayMax = 1.0f;
  float stay = 5.0f;
  bool watched = true;
  float refresh = 30.0f;
  float closeWait = 2.0f;
};

// The answers for one ad kind.
struct AdKindConfig {
  AdAnswer byDefault;
  std::map<std::string, AdAnswer, std::less<>> levels;  // "low", "medium", "high"
  std::map<std::string, AdAnswer, std::less<>> units;
};

struct AdNetworkConfig {
  std::uint32_t seed = 1;
  AdKindConfig banner, interstitial, rewarded;
  std::map<std::string, std::string, std::less<>> unitLevels;

  AdKindConfig& of(AdKind kind);
  const AdKindConfig& of(AdKind kind) const;
  // The answer that applies to `unit` of `kind`.
  const AdAnswer& answer_for(AdKind kind, const std::string& unit) const;

  // Parses the JSON text; on a problem returns nothing and sets `error` to
  // one line naming what is wrong.
  static std::optional<AdNetworkConfig> parse(const std::string& text, std::string& error);
  // Reads and parses a file of at most kMaxInputBytes; `error` starts with
  // the file's name, and texts from the file in it are quoted as JSON.
  // `text` (when given) receives the file's text.
  static std::optional<AdNetworkConfig> load(const std::string& path, std::string& error, std::string* text = nullptr);
};

}  // namespace eng::ads
