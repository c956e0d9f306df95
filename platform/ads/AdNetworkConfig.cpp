/*
 * Turns JSON text into the ad network's settings and picks the answer that applies to a unit. load
 * reads a file and gives its text to parse, which sends each ad kind's block to read_kind, and
 * that builds the single answers with read_answer. The helpers report a problem by throwing Bad,
 * which parse catches and turns into its error text, so the caller gets a complete config or none.
 * Unknown setting names are refused, so a misspelt one cannot quietly leave a default in place.
 */
#include "platform/ads/AdNetworkConfig.hpp"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/base/FileText.hpp"

namespace eng::ads {

namespace {

using nlohmann::json;

// Carries the error text from any depth of the readers to the catch in parse; it does not leave
// this file.
struct Bad {
  std::string what;
};

bool known_answer(const std::string& a) {
  return a == "fill" || a == "random" || a == kNoFill || a == kNetworkError || a == kInvalidRequest ||
         a == kInternalError;
}

// Accepts 0 and `most` themselves. The message prints the limit cut to a whole number, so limits
// should be whole seconds.
float read_seconds(const json& v, const std::string& where, float most) {
  if (!v.is_number()) throw Bad{where + " must be a number of seconds"};
  const double s = v.get<double>();
  if (!std::isfinite(s) || s < 0.0 || s > most) throw Bad{where + " must be from 0 to " + std::to_string(static_cast<int>(most)) + " seconds"};
  return static_cast<float>(s);
}

std::string read_answer_text(const json& v, const std::string& where) {
  if (!v.is_string() || !known_answer(v.get<std::string>()))
    throw Bad{where + " must be \"fill\", \"random\", \"No Fill\", \"Network Error\", \"Invalid Request\" or \"Internal Error\""};
  return v.get<std::string>();
}

// `a` arrives by value holding the starting values, and only the keys present in `j` overwrite it.
// `where` is the path to this block, used in error texts.
AdAnswer read_answer(const json& j, const std::string& where, AdAnswer a) {
  if (!j.is_object()) throw Bad{where + " must be an object"};
  bool haveMax = false;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& k = it.key();
    const json& v = it.value();
    const std::string at = where + "." + k;
    if (k == "answer") {
      a.answer = read_answer_text(v, at);
    } else if (k == "fill_rate") {
      if (!v.is_number() || !(v.get<double>() >= 0.0 && v.get<double>() <= 1.0)) throw Bad{at + " must be from 0 to 1"};
      a.fillRate = static_cast<float>(v.get<double>());
    } else if (k == "script") {
      if (!v.is_array()) throw Bad{at + " must be a list of answers"};
      // A given script replaces the inherited one instead of adding to it; an empty list removes
      // it.
      a.script.clear();
      for (std::size_t i = 0; i < v.size(); ++i) a.script.push_back(read_answer_text(v[i], at + "[" + std::to_string(i) + "]"));
    } else if (k == "delay") {
      a.delay = read_seconds(v, at, 3600.0f);
    } else if (k == "delay_max") {
      a.delayMax = read_seconds(v, at, 3600.0f);
      haveMax = true;
    } else if (k == "stay") {
      a.stay = read_seconds(v, at, 3600.0f);
    } else if (k == "watched") {
      if (!v.is_boolean()) throw Bad{at + " must be true or false"};
      a.watched = v.get<bool>();
    } else if (k == "refresh") {
      a.refresh = read_seconds(v, at, 86400.0f);
    } else if (k == "close_wait") {
      a.closeWait = read_seconds(v, at, 3600.0f);
    } else {
      throw Bad{"unknown key " + eng::json_quoted(at)};
    }
  }
  // Without its own delay_max the block gets a fixed delay. With a starting pair of 1 and 1,
  // {"delay": 5} gives 5 and 5; keeping the old maximum of 1 would fail the next check.
  if (!haveMax) a.delayMax = a.delay;
  // Checked after the loop because the result must not depend on which key comes first.
  // {"delay_max": 0.5} alone fails against a starting delay of 1.
  if (a.delayMax < a.delay) throw Bad{where + ".delay_max must not be less than delay"};
  return a;
}

void read_kind(const json& j, const std::string& where, AdKindConfig& k) {
  if (!j.is_object()) throw Bad{where + " must be an object"};
  // The default first: levels and units start from it.
  if (auto d = j.find("default"); d != j.end()) k.byDefault = read_answer(*d, where + ".default", k.byDefault);
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    // Already read above.
    if (key == "default") continue;
    if (key == "low" || key == "medium" || key == "high") {
      k.levels[key] = read_answer(it.value(), where + "." + key, k.byDefault);
    } else if (key == "units") {
      // Unit entries start from the kind's default, not from the unit's price level: if "high"
      // sets a delay of 3 and the default has 1, a "high" unit listed here without a delay gets 1.
      if (!it.value().is_object()) throw Bad{where + ".units must be an object of unit ids"};
      for (auto u = it.value().begin(); u != it.value().end(); ++u)
        k.units[u.key()] = read_answer(u.value(), where + ".units[" + eng::json_quoted(u.key()) + "]", k.byDefault);
    } else {
      throw Bad{"unknown key " + eng::json_quoted(where + "." + key)};
    }
  }
}

}  // namespace

const char* kind_name(AdKind kind) {
  switch (kind) {
    case AdKind::Banner: return "banner";
    case AdKind::Interstitial: return "interstitial";
    case AdKind::Rewarded: return "rewarded";
  }
  return "?";
}

AdKindConfig& AdNetworkConfig::of(AdKind kind) {
  switch (kind) {
    case AdKind::Banner: return banner;
    case AdKind::Interstitial: return interstitial;
    // Left to the return below, so every path yields a valid reference.
    case AdKind::Rewarded: break;
  }
  return rewarded;
}

// The cast is sound because the other overload only selects a member and changes nothing.
const AdKindConfig& AdNetworkConfig::of(AdKind kind) const { return const_cast<AdNetworkConfig*>(this)->of(kind); }

// A unit whose level has no entry under this kind falls through to the default. The reference
// points into this config, so it must not outlive it.
const AdAnswer& AdNetworkConfig::answer_for(AdKind kind, const std::string& unit) const {
  const AdKindConfig& k = of(kind);
  if (auto u = k.units.find(unit); u != k.units.end()) return u->second;
  if (auto l = unitLevels.find(unit); l != unitLevels.end())
    if (auto a = k.levels.find(l->second); a != k.levels.end()) return a->second;
  return k.byDefault;
}

std::optional<AdNetworkConfig> AdNetworkConfig::parse(const std::string& text, std::string& error) {
  AdNetworkConfig c;
  try {
    json j;
    try {
      j = json::parse(text);
    } catch (const json::exception& e) {
      throw Bad{"not JSON (" + eng::printable(e.what()) + ")"};
    }
    if (!j.is_object()) throw Bad{"expected a JSON object"};
    for (auto it = j.begin(); it != j.end(); ++it) {
      const std::string& k = it.key();
      const json& v = it.value();
      if (k == "seed") {
        // Read as 64 bits before the range check, since 4294967296 would wrap to 0 in 32 bits.
        // Negative numbers and fractions are not unsigned and fail first.
        if (!v.is_number_unsigned() || v.get<std::uint64_t>() > 0xffffffffu) throw Bad{"seed must be a whole number from 0"};
        c.seed = v.get<std::uint32_t>();
      } else if (k == "banner") {
        read_kind(v, k, c.banner);
      } else if (k == "interstitial") {
        read_kind(v, k, c.interstitial);
      } else if (k == "rewarded") {
        read_kind(v, k, c.rewarded);
      } else if (k == "levels") {
        if (!v.is_object()) throw Bad{"levels must be an object of unit ids"};
        for (auto u = v.begin(); u != v.end(); ++u) {
          const json& l = u.value();
          if (!l.is_string() || (l != "low" && l != "medium" && l != "high"))
            throw Bad{"levels[" + eng::json_quoted(u.key()) + "] must be \"low\", \"medium\" or \"high\""};
          c.unitLevels[u.key()] = l.get<std::string>();
        }
      } else {
        throw Bad{"unknown key " + eng::json_quoted(k)};
      }
    }
  } catch (const Bad& b) {
    error = b.what;
    return std::nullopt;
  }
  return c;
}

std::optional<AdNetworkConfig> AdNetworkConfig::load(const std::string& path, std::string& error, std::string* textOut) {
  std::string text, why;
  if (const eng::FileRead r = eng::read_file_text(path, eng::kMaxInputBytes, text, why); r != eng::FileRead::Ok) {
    error = r == eng::FileRead::TooBig ? why : path + ": cannot read the ad network file";
    return std::nullopt;
  }
  auto c = parse(text, error);
  if (!c) error = path + ": " + error;
  // The caller's text is written only on success; after a failure it keeps its old value.
  if (c && textOut) *textOut = std::move(text);
  return c;
}

}  // namespace eng::ads
