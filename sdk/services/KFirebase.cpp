/*
 * Sends fixed start-up events and small click and show events straight to Analytics, keeping no
 * state between calls.
 */
#include "sdk/services/KFirebase.hpp"

#include <cstdint>

#include "platform/native/Analytics.hpp"

using eng::Analytics;

void KFirebase::Init() {
  Analytics::LogEvent(Analytics::kEventLogin);
  // Single-precision values widened to double, as the events have always carried them.
  Analytics::LogEvent("progress", "percent", static_cast<double>(0.4f));
  // The braces fix the integer width: the score goes out as 32 bits, the level below as 64.
  Analytics::LogEvent(Analytics::kEventPostScore, Analytics::kParameterScore, std::int32_t{42});
  Analytics::LogEvent(Analytics::kEventJoinGroup, Analytics::kParameterGroupId, "spoon_welders");
  // One event with three parameters of different types; 3.14f widens to about 3.1400001, not 3.14.
  Analytics::LogEvent(Analytics::kEventLevelUp, {
                                                    {Analytics::kParameterLevel, std::int64_t{5}},
                                                    {Analytics::kParameterCharacter, std::string("mrspoon")},
                                                    {"hit_accuracy", static_cast<double>(3.14f)},
                                                });
}

void KFirebase::BannerClick() { Analytics::LogEvent("BannerClick", "ckick", std::int32_t{1}); }

void KFirebase::InterClick() { Analytics::LogEvent("InterClick", "ckick", std::int32_t{1}); }

// The result travels as text, not as a boolean; the view borrows _result, which lives until this
// call returns.
void KFirebase::InterShow(std::string _result) { Analytics::LogEvent("InterShow", "show", std::string_view(_result)); }
